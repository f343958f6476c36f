/*
 * Writes one RGB picture through libpng, row by row, into a file owned by a unique_ptr. The file
 * is opened before setjmp, so each later failure closes it on return.
 */
#include "png_shot.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 200;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool writePngShot(const std::string& file, const std::uint8_t* rgb) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports its errors by jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, WIDTH, HEIGHT, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < HEIGHT; ++y) {
        // A row is 320 * 3 = 960 bytes, so y = 199 starts at byte 191040 and rgb must hold 192000
        // bytes.
        png_write_row(png, rgb + static_cast<std::ptrdiff_t>(y) * WIDTH * 3);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing here catches a late write error, since FileCloser drops the result of fclose.
    return std::fflush(out.get()) == 0;
}
