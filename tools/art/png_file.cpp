/*
 * Writes indexed and RGB images as 8-bit PNG files through libpng. The public functions differ in
 * colour type, palette and see-through flag, and each hands writePng a small lambda that finds the
 * start of row y in its pixel array. A file that cannot be opened or a libpng error comes back as
 * false.
 */
#include <png.h>

#include <cstdio>
#include <memory>

#include "tools/art/image.h"

namespace zalt::art {
namespace {

// One PNG of 8-bit samples; `row` gives the bytes of each row.
template <typename Row>
bool writePng(const std::string& path, int width, int height, int colourType,
              const Colours* palette, Row row, bool zeroSeeThrough = false) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error jumps back to this setjmp, which then returns nonzero, so the write struct is
    // freed here and the unique_ptr closes the file. It must stand before the first call that
    // writes.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (palette != nullptr) {
        png_color entries[256];
        for (std::size_t i = 0; i < 256; ++i)
            entries[i] = png_color{(*palette)[i].r, (*palette)[i].g, (*palette)[i].b};
        png_set_PLTE(png, info, entries, 256);
        if (zeroSeeThrough) {
            // One alpha value covers entry 0 alone; PNG treats palette entries without a value as
            // opaque.
            png_byte alpha = 0;
            png_set_tRNS(png, info, &alpha, 1, nullptr);
        }
    }
    // Palette and transparency must be set by now, since this call writes them ahead of the rows.
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, row(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writeIndexedPng(const std::string& path, const IndexedImage& image, const Colours& colours) {
    return writePng(path, image.width, image.height, PNG_COLOR_TYPE_PALETTE, &colours, [&](int y) {
        return &image.pixels[static_cast<std::size_t>(y * image.width)];
    });
}

bool writeIndexedPngSeeThrough(const std::string& path, const IndexedImage& image,
                               const Colours& colours) {
    return writePng(
        path, image.width, image.height, PNG_COLOR_TYPE_PALETTE, &colours,
        [&](int y) { return &image.pixels[static_cast<std::size_t>(y * image.width)]; }, true);
}

// Rows are passed as raw bytes, so Rgb must stay exactly three bytes in the order r, g, b.
bool writeRgbPng(const std::string& path, const RgbImage& image) {
    return writePng(path, image.width, image.height, PNG_COLOR_TYPE_RGB, nullptr, [&](int y) {
        return reinterpret_cast<png_const_bytep>(
            &image.pixels[static_cast<std::size_t>(y * image.width)]);
    });
}

}  // namespace zalt::art
