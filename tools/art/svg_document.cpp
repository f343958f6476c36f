/*
 * Parses an SVG with libxml2, indexes its elements by id and renders them through librsvg and
 * cairo. load builds two handles from the same tree: one before hidden layers are shown, used for
 * the whole document, and one after, used for single layers. The order matters because each handle
 * is made from a dump of the tree at that moment, so new ids must be written into it first. The
 * dither masks compare a finished render with separate renders of the marked elements, made from
 * the matching handle.
 */
#include "tools/art/svg_document.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <map>
#include <set>

namespace zalt::art {
namespace {

const xmlChar* xc(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

std::string attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, xc(name));
    if (value == nullptr) return "";
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// Removes display:none from the style and the display attribute.
void unhide(xmlNode* node) {
    std::string style = attribute(node, "style");
    bool changed = false;
    for (const char* hidden : {"display:none", "display: none"}) {
        // The replacement contains neither searched text, so the search runs out; "display:
        // none;fill:red" becomes "display:inline;fill:red".
        for (std::size_t at = style.find(hidden); at != std::string::npos;
             at = style.find(hidden)) {
            style.replace(at, std::string(hidden).size(), "display:inline");
            changed = true;
        }
    }
    if (changed) xmlSetProp(node, xc("style"), xc(style.c_str()));
    if (attribute(node, "display") == "none") xmlSetProp(node, xc("display"), xc("inline"));
}

// Serialises the tree and parses the result again, so later edits to doc do not reach the handle.
// On failure it returns null and sets error without the path, which load puts in front.
RsvgHandle* handleFrom(xmlDoc* doc, std::string& error) {
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc, &memory, &size);
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(memory, static_cast<gsize>(size), &gerror);
    xmlFree(memory);
    if (handle == nullptr) {
        error = gerror != nullptr ? gerror->message : "librsvg cannot read it";
        if (gerror != nullptr) g_error_free(gerror);
    }
    return handle;
}

// An empty id draws the whole picture; otherwise the element is drawn at its own place on the
// canvas, so pixel positions agree between renders of different elements.
RgbaImage render(RsvgHandle* handle, const std::string& id) {
    RgbaImage image;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CANVAS_WIDTH, CANVAS_HEIGHT);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
    const std::string ref = "#" + id;
    GError* gerror = nullptr;
    if (!rsvg_handle_render_layer(handle, cr, id.empty() ? nullptr : ref.c_str(), &viewport,
                                  &gerror) &&
        gerror != nullptr)
        g_error_free(gerror);
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < CANVAS_HEIGHT; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < CANVAS_WIDTH; ++x)
            image.pixels[static_cast<std::size_t>(y * CANVAS_WIDTH + x)] = row[x];
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return image;
}

// Compares the four bytes separately, alpha included, with a tolerance of 3: 0x80 matches 0x83 but
// not 0x84.
bool samePixel(std::uint32_t p, std::uint32_t q) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((p >> shift) & 0xFF),
                  b = static_cast<int>((q >> shift) & 0xFF);
        if (std::abs(a - b) > 3) return false;
    }
    return true;
}

bool isAncestorOrSelf(xmlNode* ancestor, xmlNode* node) {
    for (; node != nullptr; node = node->parent)
        if (node == ancestor) return true;
    return false;
}

}  // namespace

bool isLayerId(const std::string& id) {
    return id == "background" || id.rfind("piece-", 0) == 0 || id.rfind("frame-", 0) == 0;
}

struct SvgDocument::Impl {
    xmlDoc* doc = nullptr;
    std::map<std::string, xmlNode*> ids;
    std::vector<std::string> dithered;  // ids of the elements marked for dithering
    RsvgHandle* asDrawn = nullptr;      // visibility as the artist left it
    RsvgHandle* layers = nullptr;       // every layer shown

    ~Impl() {
        if (asDrawn != nullptr) g_object_unref(asDrawn);
        if (layers != nullptr) g_object_unref(layers);
        if (doc != nullptr) xmlFreeDoc(doc);
    }

    // Inkscape names a new layer "layer1" and keeps the name in its label; a
    // layer labelled "piece-58" counts as piece-58 when no element has that id.
    void adoptLabels(const std::vector<std::pair<std::string, xmlNode*>>& labelled) {
        // Runs after the full walk, so a real id anywhere in the file wins over a label. Changing
        // the attribute too lets librsvg find the layer by that name; of two equal labels the
        // first in document order is taken.
        for (const auto& [label, node] : labelled) {
            if (ids.contains(label)) continue;
            xmlSetProp(node, xc("id"), xc(label.c_str()));
            ids.emplace(label, node);
        }
    }

    // Takes siblings in the loop and children by recursion; unnamed is shared by reference so that
    // the numbers in generated ids do not repeat across the tree.
    void collect(xmlNode* node, int& unnamed,
                 std::vector<std::pair<std::string, xmlNode*>>& labelled) {
        for (; node != nullptr; node = node->next) {
            if (node->type != XML_ELEMENT_NODE) continue;
            if (xmlChar* label = xmlGetNsProp(node, xc("label"),
                                              xc("http://www.inkscape.org/namespaces/inkscape"))) {
                const std::string text(reinterpret_cast<const char*>(label));
                xmlFree(label);
                if (isLayerId(text)) labelled.emplace_back(text, node);
            }
            std::string id = attribute(node, "id");
            if (attribute(node, "data-dither") == "ordered") {
                // Rendering an element alone needs an id to refer to.
                if (id.empty()) {
                    id = "zalt-dither-" + std::to_string(unnamed++);
                    xmlSetProp(node, xc("id"), xc(id.c_str()));
                }
                dithered.push_back(id);
            }
            if (!id.empty()) ids.emplace(id, node);
            collect(node->children, unnamed, labelled);
        }
    }

    // Marks pixels of rendered that have alpha of at least 128 and that a marked element accounts
    // for. A null layer means the whole document. The result stays empty when no marked element
    // concerns the layer, which quantize takes as no dithering.
    std::vector<bool> mask(RsvgHandle* handle, xmlNode* layer, const RgbaImage& rendered) const {
        std::vector<bool> marks;
        for (const std::string& id : dithered) {
            xmlNode* node = ids.at(id);
            // A mark on the layer or on one of its ancestors covers all of it, so no separate
            // render is needed. A mark inside the layer needs one, and marks elsewhere are
            // skipped.
            const bool wholeLayer = layer != nullptr && isAncestorOrSelf(node, layer);
            if (!wholeLayer && layer != nullptr && !isAncestorOrSelf(layer, node)) continue;
            if (marks.empty()) marks.assign(rendered.pixels.size(), false);
            const RgbaImage part = wholeLayer ? RgbaImage{} : render(handle, id);
            for (std::size_t i = 0; i < rendered.pixels.size(); ++i) {
                if (alphaOf(rendered.pixels[i]) < 128) continue;
                // Where something else was painted over the element, the pixel stays unmarked if
                // its final colour differs from the element's own render by more than the
                // tolerance.
                if (wholeLayer || samePixel(rendered.pixels[i], part.pixels[i])) marks[i] = true;
            }
        }
        return marks;
    }

    static std::uint8_t alphaOf(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); }
};

std::unique_ptr<SvgDocument> SvgDocument::load(const std::string& path, std::string& error) {
    std::unique_ptr<SvgDocument> document(new SvgDocument());
    document->impl_ = std::make_unique<Impl>();
    Impl& impl = *document->impl_;
    impl.doc = xmlReadFile(path.c_str(), nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
    if (impl.doc == nullptr) {
        error = path + ": not a readable SVG (XML) file";
        return nullptr;
    }
    int unnamed = 0;
    std::vector<std::pair<std::string, xmlNode*>> labelled;
    impl.collect(xmlDocGetRootElement(impl.doc), unnamed, labelled);
    impl.adoptLabels(labelled);
    // Must come after the ids are set and before unhide changes the tree.
    impl.asDrawn = handleFrom(impl.doc, error);
    if (impl.asDrawn == nullptr) {
        error = path + ": " + error;
        return nullptr;
    }
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(impl.asDrawn, &width, &height) ||
        width != CANVAS_WIDTH || height != CANVAS_HEIGHT) {
        error = path + ": the canvas must be 320 x 200 pixels (width=\"320\" height=\"200\")";
        return nullptr;
    }
    // In SVG, display:none on a group hides everything inside it, so the ancestors of a layer are
    // shown as well, up to the root element.
    for (auto& [id, node] : impl.ids)
        if (isLayerId(id))
            for (xmlNode* up = node; up != nullptr && up->type == XML_ELEMENT_NODE; up = up->parent)
                unhide(up);
    impl.layers = handleFrom(impl.doc, error);
    if (impl.layers == nullptr) {
        error = path + ": " + error;
        return nullptr;
    }
    return document;
}

SvgDocument::~SvgDocument() = default;

bool SvgDocument::hasLayer(const std::string& id) const {
    return impl_->ids.contains(id);
}

// Ids come in the map's string order, so piece-10 precedes piece-2.
std::vector<std::string> SvgDocument::layerIds() const {
    std::vector<std::string> out;
    for (const auto& [id, node] : impl_->ids)
        if (isLayerId(id)) out.push_back(id);
    return out;
}

RgbaImage SvgDocument::renderLayer(const std::string& id) const {
    return render(impl_->layers, id);
}

RgbaImage SvgDocument::renderDocument() const {
    return render(impl_->asDrawn, "");
}

// rendered should come from renderLayer with the same id, since marking compares pixel by pixel.
// An unknown id makes at() throw std::out_of_range.
std::vector<bool> SvgDocument::ditherMask(const std::string& id, const RgbaImage& rendered) const {
    return impl_->mask(impl_->layers, impl_->ids.at(id), rendered);
}

std::vector<bool> SvgDocument::documentDitherMask(const RgbaImage& rendered) const {
    return impl_->mask(impl_->asDrawn, nullptr, rendered);
}

}  // namespace zalt::art
