// zalt-ico OUT.ico IN.png...: one Windows icon file holding the given
// pictures (each square, 1 to 256 pixels). The small ones go in as 32-bit
// bitmaps with their alpha, which every part of Windows draws; the 256-pixel
// one as a PNG in red, green, blue and alpha, as Windows wants that size.
// The pictures are outside input: libpng reads them and refuses a bad one.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t ICON_LIMIT = 256;
constexpr std::size_t DIRECTORY_BYTES = 6;
constexpr std::size_t ENTRY_BYTES = 16;
constexpr std::uint32_t BITMAP_HEADER_BYTES = 40;

struct Picture {
    std::uint32_t size = 0;
    std::vector<unsigned char> bgra;   // row by row from the top
    std::vector<unsigned char> entry;  // as it goes into the icon file
};

void put16(std::vector<unsigned char>& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Empty on success, else why the picture cannot go into the icon.
std::string readPicture(const char* path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0) return image.message;
    if (image.width != image.height || image.width == 0 || image.width > ICON_LIMIT) {
        png_image_free(&image);
        return "is not square of 1 to 256 pixels";
    }
    image.format = PNG_FORMAT_BGRA;
    picture.size = image.width;
    picture.bgra.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.bgra.data(), 0, nullptr) == 0)
        return image.message;
    return "";
}

// A bitmap entry: the header, the pixels from the bottom row up, and the
// mask (all drawn: the alpha says what shows).
void bitmapEntry(Picture& picture) {
    const std::uint32_t side = picture.size;
    const std::uint32_t maskRow = (side + 31) / 32 * 4;
    std::vector<unsigned char>& out = picture.entry;
    put32(out, BITMAP_HEADER_BYTES);
    put32(out, side);
    put32(out, side * 2);  // the pixels and the mask
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);  // not compressed
    put32(out, side * side * 4 + maskRow * side);
    for (int unused = 0; unused < 4; ++unused) put32(out, 0);
    for (std::uint32_t y = side; y-- > 0;) {
        const auto row = picture.bgra.begin() + static_cast<std::ptrdiff_t>(y * side * 4);
        out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(side * 4));
    }
    out.insert(out.end(), static_cast<std::size_t>(maskRow) * side, 0);
}

bool pngEntry(Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.size;
    image.height = picture.size;
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, picture.bgra.data(), 0, nullptr) == 0)
        return false;
    picture.entry.resize(size);
    return png_image_write_to_memory(&image, picture.entry.data(), &size, 0, picture.bgra.data(), 0,
                                     nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zalt-ico OUT.ico IN.png...\n");
        return 2;
    }
    std::vector<Picture> pictures;
    for (int i = 2; i < argc; ++i) {
        Picture picture;
        if (const std::string why = readPicture(argv[i], picture); !why.empty()) {
            std::fprintf(stderr, "zalt-ico: %s: %s\n", argv[i], why.c_str());
            return 1;
        }
        if (picture.size < ICON_LIMIT) {
            bitmapEntry(picture);
        } else if (!pngEntry(picture)) {
            std::fprintf(stderr, "zalt-ico: %s: cannot make its PNG\n", argv[i]);
            return 1;
        }
        pictures.push_back(std::move(picture));
    }
    std::vector<unsigned char> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon, not a cursor
    put16(out, static_cast<std::uint32_t>(pictures.size()));
    std::size_t offset = DIRECTORY_BYTES + ENTRY_BYTES * pictures.size();
    for (const Picture& picture : pictures) {
        // 256 is written as 0.
        const auto side = static_cast<unsigned char>(picture.size & 0xFF);
        out.push_back(side);
        out.push_back(side);
        out.push_back(0);  // no palette
        out.push_back(0);
        put16(out, 1);   // planes
        put16(out, 32);  // bits per pixel
        put32(out, static_cast<std::uint32_t>(picture.entry.size()));
        put32(out, static_cast<std::uint32_t>(offset));
        offset += picture.entry.size();
    }
    for (const Picture& picture : pictures)
        out.insert(out.end(), picture.entry.begin(), picture.entry.end());
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) {
        std::fprintf(stderr, "zalt-ico: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
