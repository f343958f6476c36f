/*
 * Renders an icon's SVG through librsvg onto a cairo surface, maps the pixels to palette indices
 * and then compares each opaque pixel with the palette colour it was given, so a near match is
 * refused. A second step enlarges the indexed art without blending.
 */
#include "tools/art/icon.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>

#include "tools/art/quantize.h"

namespace zalt::art {
namespace {

// Icons are small; a larger drawing is a mistake, not an icon.
constexpr int LARGEST_ART = 256;

}  // namespace

std::string renderIcon(const std::string& svgPath, const Colours& colours, IndexedImage& out) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(svgPath.c_str(), &gerror);
    if (handle == nullptr) {
        // The message belongs to gerror, so it is copied into the string before gerror is freed.
        std::string error =
            svgPath + ": " + (gerror != nullptr ? gerror->message : "librsvg cannot read it");
        if (gerror != nullptr) g_error_free(gerror);
        return error;
    }
    gdouble width = 0, height = 0;
    const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // The casts drop fractions and the comparison finds them: 16.5 becomes 16 and is refused.
    if (!sized || w != width || h != height || w != h || w < 1 || w > LARGEST_ART) {
        g_object_unref(handle);
        return svgPath +
               ": an icon is a square of whole pixels (width and height alike, at most 256)";
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, width, height};
    // A failed drawing is reported only further down, after the context, surface and handle have
    // been released.
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    if (gerror != nullptr) g_error_free(gerror);
    // cairo may hold drawing back, so it must be flushed before its memory is read directly.
    cairo_surface_flush(surface);
    RgbaImage rendered;
    rendered.width = w;
    rendered.height = h;
    rendered.pixels.assign(static_cast<std::size_t>(w * h), 0);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        // Rows lie stride bytes apart, which may be more than 4 * w, so they are copied one at a
        // time.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        std::copy(row, row + w, rendered.pixels.begin() + static_cast<std::ptrdiff_t>(y * w));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!drawn) return svgPath + ": librsvg cannot draw it";

    PaletteMatcher matcher(colours);
    out = quantize(rendered, {}, matcher);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t pixel = rendered.at(x, y);
            const std::uint8_t alpha = alphaOf(pixel);
            const std::string where = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (alpha != 0 && alpha != 255) return svgPath + ": a half see-through pixel" + where;
            if (alpha == 255 && colours[out.at(x, y)] != unpremultiply(pixel))
                return svgPath + ": a colour that is not in the palette" + where;
        }
    }
    return "";
}

IndexedImage iconAtSize(const IndexedImage& art, int size) {
    IndexedImage icon;
    icon.width = size;
    icon.height = size;
    icon.pixels.assign(static_cast<std::size_t>(size * size), 0);
    // Whole division gives 16 x 16 art at size 48 a scale of 3, and 32 x 32 art a scale of 1 with
    // a margin of 8. Art larger than size also gets 1; left and top turn negative and its middle
    // is cut out.
    const int scale = std::max(1, std::min(size / art.width, size / art.height));
    const int left = (size - art.width * scale) / 2, top = (size - art.height * scale) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Division rounds toward zero, so at scale 3 the pixel just left of the art gives -1 /
            // 3 = 0. Without the tests on left and top, the first column and row would spread into
            // the margin.
            const int ax = (x - left) / scale, ay = (y - top) / scale;
            if (x >= left && y >= top && ax < art.width && ay < art.height)
                icon.at(x, y) = art.at(ax, ay);
        }
    return icon;
}

}  // namespace zalt::art
