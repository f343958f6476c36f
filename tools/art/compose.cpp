/*
 * Builds an indexed picture and its colours from an art source and the manifest. Source::open
 * loads the document, compose reads the palette, lays down the base and copies the layer cuts over
 * it, and layer keeps the quantized results for later calls. Errors travel as text, with an empty
 * string for success, while pixels left out of a cut only lead to warnings.
 */
#include "tools/art/compose.h"

#include <filesystem>
#include <set>

#include "tools/art/font_art.h"

namespace zalt::art {

// A picture marked for its own palette still gets the shared one when no such file exists. For a
// source a/b.svg the own file is a/b.gpl.
std::string palettePathOf(const std::string& assetsDir, const Picture& picture) {
    if (picture.ownPalette) {
        std::filesystem::path own = std::filesystem::path(assetsDir) / picture.source;
        own.replace_extension(".gpl");
        if (std::filesystem::exists(own)) return own.string();
    }
    return (std::filesystem::path(assetsDir) / "palette.gpl").string();
}

// A source without the .svg extension opens with svg_ null; compose then accepts it only for the
// Font base. On failure the result is null.
std::unique_ptr<Source> Source::open(const std::string& assetsDir, const std::string& source,
                                     std::string& error) {
    std::unique_ptr<Source> s(new Source());
    s->assetsDir_ = assetsDir;
    s->source_ = source;
    const std::string path = (std::filesystem::path(assetsDir) / source).string();
    if (!std::filesystem::exists(path)) {
        error = path + " does not exist";
        return nullptr;
    }
    if (std::filesystem::path(source).extension() == ".svg") {
        s->svg_ = SvgDocument::load(path, error);
        if (s->svg_ == nullptr) return nullptr;
    }
    return s;
}

// An empty id stands for the whole document. The caller must have made sure that svg_ is set.
const IndexedImage& Source::layer(const std::string& id, PaletteMatcher& matcher,
                                  const std::string& palette) {
    // The palette belongs in the key because the same layer gets other indices under other
    // colours.
    const std::string key = palette + "#" + id;
    auto found = quantized_.find(key);
    if (found != quantized_.end()) return found->second;
    const RgbaImage rendered = id.empty() ? svg_->renderDocument() : svg_->renderLayer(id);
    const std::vector<bool> dither =
        id.empty() ? svg_->documentDitherMask(rendered) : svg_->ditherMask(id, rendered);
    // compose holds references to two results at once, so quantized_ must be a container that does
    // not move its elements on insertion.
    return quantized_.emplace(key, quantize(rendered, dither, matcher)).first->second;
}

std::string Source::compose(const Picture& picture, const Manifest& manifest, Composed& out) {
    const std::string palettePath = palettePathOf(assetsDir_, picture);
    // Comes before the base is chosen, so a font picture gets its colours too, and the matcher
    // below needs them.
    if (std::string error = readGpl(palettePath, out.colours); !error.empty()) return error;
    out.image = IndexedImage{};
    out.warnings.clear();

    if (picture.base == Base::Font) {
        return readFontArt((std::filesystem::path(assetsDir_) / source_).string(), out.image);
    }
    if (svg_ == nullptr) return source_ + " is not an SVG file";
    PaletteMatcher matcher(out.colours);

    // Missing layers are gathered rather than returned at once, so one error can name several.
    std::vector<std::string> missing;
    if (picture.base == Base::Document) out.image = layer("", matcher, palettePath);
    if (picture.base == Base::Layer) {
        if (!svg_->hasLayer("background"))
            missing.push_back("background");
        else
            out.image = layer("background", matcher, palettePath);
    }

    // Where cuts share target pixels, the later rectangle in this order wins.
    for (std::size_t i : manifest.rectsOf(picture.name)) {
        const ManifestRect& r = manifest.rects[i];
        if (r.layer.empty()) continue;
        if (!svg_->hasLayer(r.layer)) {
            missing.push_back(r.layer);
            continue;
        }
        if (r.overBackground && !svg_->hasLayer("background")) {
            missing.push_back("background (under " + r.layer + ")");
            continue;
        }
        const IndexedImage& art = layer(r.layer, matcher, palettePath);
        const IndexedImage* under =
            r.overBackground ? &layer("background", matcher, palettePath) : nullptr;
        int outside = 0;
        for (int y = 0; y < CANVAS_HEIGHT; ++y)
            for (int x = 0; x < CANVAS_WIDTH; ++x) {
                // The cut starts at r.source in the layer but takes its size from r.rect, so it is
                // never scaled.
                const bool inCut = x >= r.source.x && x < r.source.x + r.rect.width &&
                                   y >= r.source.y && y < r.source.y + r.rect.height;
                if (!inCut) {
                    if (art.at(x, y) != 0) ++outside;
                    continue;
                }
                std::uint8_t pixel = art.at(x, y);
                // Colour 0 lets the background through, read at the layer's own position, not at
                // the target.
                if (pixel == 0 && under != nullptr) pixel = under->at(x, y);
                // With source (100, 50) and target (0, 20), pixel (103, 52) lands on (3, 22). A
                // remaining 0 is written too and replaces what the base had there.
                out.image.at(r.rect.x + x - r.source.x, r.rect.y + y - r.source.y) = pixel;
            }
        if (outside > 0)
            out.warnings.push_back("layer " + r.layer + " has " + std::to_string(outside) +
                                   " pixels outside its rectangle (" + std::to_string(r.source.x) +
                                   ", " + std::to_string(r.source.y) + ") " +
                                   std::to_string(r.rect.width) + "x" +
                                   std::to_string(r.rect.height) + "; they are left out");
    }
    if (!missing.empty()) {
        std::string error = source_ + " lacks the layers of " + picture.name + ":";
        for (const std::string& m : missing) error += " " + m;
        return error;
    }
    return "";
}

// Looks at every picture made from this source, since a layer that one picture ignores may serve
// another.
std::vector<std::string> Source::unusedLayers(const Manifest& manifest) const {
    if (svg_ == nullptr) return {};
    std::set<std::string> used;
    for (const Picture* p : manifest.picturesFrom(source_)) {
        if (p->base == Base::Layer) used.insert("background");
        for (std::size_t i : manifest.rectsOf(p->name)) {
            used.insert(manifest.rects[i].layer);
            if (manifest.rects[i].overBackground) used.insert("background");
        }
    }
    std::vector<std::string> unused;
    for (const std::string& id : svg_->layerIds())
        if (!used.contains(id)) unused.push_back(id);
    return unused;
}

}  // namespace zalt::art
