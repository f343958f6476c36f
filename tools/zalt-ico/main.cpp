// zalt-ico OUT.ico IN.png...: one Windows icon file holding the given PNG
// pictures (each square, 1 to 256 pixels), each as it is: Windows draws a
// PNG inside an icon at every size, so every pixel stays as it was drawn.
// The pictures are outside input: each must be a PNG with a sound header.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, the header chunk's length and type, its width and height.
constexpr std::size_t HEADER_BYTES = 8 + 8 + 8;
constexpr std::size_t ICON_LIMIT = 256;
constexpr std::size_t DIRECTORY_BYTES = 6;
constexpr std::size_t ENTRY_BYTES = 16;

struct Picture {
    std::string path;
    std::vector<unsigned char> bytes;
    std::uint32_t size = 0;
};

std::uint32_t bigEndian(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) << 24 | static_cast<std::uint32_t>(at[1]) << 16 |
           static_cast<std::uint32_t>(at[2]) << 8 | at[3];
}

void put16(std::vector<unsigned char>& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Empty on success, else why the picture cannot go into the icon.
std::string readPicture(Picture& picture) {
    std::FILE* in = std::fopen(picture.path.c_str(), "rb");
    if (in == nullptr) return "cannot be read";
    unsigned char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        picture.bytes.insert(picture.bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) return "cannot be read";
    const std::vector<unsigned char>& b = picture.bytes;
    if (b.size() < HEADER_BYTES) return "is too short for a PNG";
    for (std::size_t i = 0; i < sizeof PNG_SIGNATURE; ++i) {
        if (b[i] != PNG_SIGNATURE[i]) return "is not a PNG";
    }
    if (bigEndian(&b[8]) != 13 || std::string(b.begin() + 12, b.begin() + 16) != "IHDR")
        return "has no PNG header";
    const std::uint32_t width = bigEndian(&b[16]);
    const std::uint32_t height = bigEndian(&b[20]);
    if (width != height || width == 0 || width > ICON_LIMIT)
        return "is not square of 1 to 256 pixels";
    picture.size = width;
    return "";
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
        picture.path = argv[i];
        if (const std::string why = readPicture(picture); !why.empty()) {
            std::fprintf(stderr, "zalt-ico: %s %s\n", argv[i], why.c_str());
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
        put32(out, static_cast<std::uint32_t>(picture.bytes.size()));
        put32(out, static_cast<std::uint32_t>(offset));
        offset += picture.bytes.size();
    }
    for (const Picture& picture : pictures)
        out.insert(out.end(), picture.bytes.begin(), picture.bytes.end());
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) {
        std::fprintf(stderr, "zalt-ico: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
