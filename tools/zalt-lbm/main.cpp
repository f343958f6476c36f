// zalt-lbm: the game's pictures, seen through the game's own decoder.
//
//   zalt-lbm topng IN.lbm OUT.png
//       the picture at its own size as an 8-bit indexed PNG with its colour map.
//   zalt-lbm sheet NAME OUT.png [GRAFIK]
//       grafik/NAME.lbm at three times its size, with every rectangle the
//       program copies out of it outlined and labelled, and what it never
//       copies dimmed; GRAFIK is the picture directory (default ./grafik).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/buffers.h"
#include "platform/file_block.h"
#include "platform/picture.h"
#include "tools/art/image.h"
#include "tools/art/manifest.h"

using namespace zalt::art;

namespace {

// Labels in a 3 x 5 pixel alphabet: each glyph is 5 rows of 3 bits.
struct TinyGlyph {
    // label looks characters up by c, so the order of the table does not matter.
    char c;
    // Top row first; bit 4 is the left column and bit 1 the right one, so a 6 lights the left and
    // middle pixels and a 2 just the middle one.
    std::uint8_t rows[5];
};
// Holds lower-case letters, digits, slash and hyphen. A character without an entry shows as a
// blank cell in a label, so a new kind of label text may need a glyph here.
constexpr TinyGlyph TINY[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'a', {2, 5, 7, 5, 5}}, {'b', {6, 5, 6, 5, 6}},
    {'c', {3, 4, 4, 4, 3}}, {'d', {6, 5, 5, 5, 6}}, {'e', {7, 4, 6, 4, 7}}, {'f', {7, 4, 6, 4, 4}},
    {'g', {3, 4, 5, 5, 3}}, {'h', {5, 5, 7, 5, 5}}, {'i', {7, 2, 2, 2, 7}}, {'j', {1, 1, 1, 5, 2}},
    {'k', {5, 5, 6, 5, 5}}, {'l', {4, 4, 4, 4, 7}}, {'m', {5, 7, 7, 5, 5}}, {'n', {6, 5, 5, 5, 5}},
    {'o', {2, 5, 5, 5, 2}}, {'p', {6, 5, 6, 4, 4}}, {'q', {2, 5, 5, 6, 3}}, {'r', {6, 5, 6, 5, 5}},
    {'s', {3, 4, 2, 1, 6}}, {'t', {7, 2, 2, 2, 2}}, {'u', {5, 5, 5, 5, 7}}, {'v', {5, 5, 5, 5, 2}},
    {'w', {5, 5, 7, 7, 5}}, {'x', {5, 5, 2, 5, 5}}, {'y', {5, 5, 2, 2, 2}}, {'z', {7, 1, 2, 4, 7}},
    {'/', {1, 1, 2, 4, 4}}, {'-', {0, 0, 7, 0, 0}},
};

// False if the file cannot be opened or a read fails part way; bytes may then hold the part read
// so far. An empty file counts as read and gives no bytes.
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    bytes.clear();
    std::uint8_t chunk[65536];
    // fread returns 0 both at the end of the file and on an error, which is why ferror has to be
    // asked afterwards, before the file is closed.
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// Reads and decodes like the game: at most the first 100000 bytes.
bool load(const std::string& path, zalt::PictureBuffer& picture, int& width, int& height,
          std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readFile(path, bytes)) {
        error = "cannot read " + path;
        return false;
    }
    if (bytes.size() > zalt::PICTURE_FILE_LIMIT) bytes.resize(zalt::PICTURE_FILE_LIMIT);
    // Decoding also fills the global paletteTable, which shownColours reads later.
    if (!zalt::decodePicture(bytes.data(), static_cast<std::uint32_t>(bytes.size()), picture)) {
        error = path + " is not a picture the game can read";
        return false;
    }
    // The header gives the size; the decoder has accepted it, so it is there.
    width = 320;
    height = 200;
    // The search starts behind the 12 bytes of FORM, length and type, and goes by twos because IFF
    // chunks begin at even offsets. The bound keeps the read of byte at + 11 inside the file. If
    // no BMHD turns up, 320 x 200 stands.
    for (std::size_t at = 12; at + 12 <= bytes.size(); at += 2)
        if (bytes[at] == 'B' && bytes[at + 1] == 'M' && bytes[at + 2] == 'H' &&
            bytes[at + 3] == 'D') {
            // The chunk's data begin 8 bytes after its name, with width and height as big-endian
            // words: the bytes 1 and 64 give 1 * 256 + 64 = 320.
            width = bytes[at + 8] << 8 | bytes[at + 9];
            height = bytes[at + 10] << 8 | bytes[at + 11];
            break;
        }
    return true;
}

// Gives the colours of the picture decoded last, since paletteTable is shared by all decodes; call
// it only after load has succeeded. The table holds three components per colour, each the file's
// colour byte shifted right by two, so they must be widened again for a PNG.
Colours shownColours() {
    Colours colours{};
    for (std::size_t i = 0; i < 256; ++i)
        colours[i] = Rgb{widen(zalt::paletteTable[3 * i]), widen(zalt::paletteTable[3 * i + 1]),
                         widen(zalt::paletteTable[3 * i + 2])};
    return colours;
}

// The colour numbers are copied unchanged, so two entries that look alike stay distinct in the
// PNG.
int topng(const std::string& in, const std::string& out) {
    static zalt::PictureBuffer picture;
    int width = 0, height = 0;
    std::string error;
    if (!load(in, picture, width, height, error)) {
        std::fprintf(stderr, "zalt-lbm: %s\n", error.c_str());
        return 1;
    }
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width * height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.at(x, y) = picture.at(x, y);
    if (!writeIndexedPng(out, image, shownColours())) {
        std::fprintf(stderr, "zalt-lbm: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

constexpr int SCALE = 3;

// Pixels outside the image are skipped, so callers may pass rectangles that run over an edge, as
// labels near the border do. A width or height of 0 draws nothing.
void fill(RgbImage& image, int x, int y, int w, int h, Rgb colour) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (xx >= 0 && yy >= 0 && xx < image.width && yy < image.height)
                image.at(xx, yy) = colour;
}

// Draws a black box first so that the text reads on any art. A character takes 4 label pixels, 3
// for the glyph and 1 for the gap, which makes 8 output pixels; "ab" gets a box of 2 * 8 + 2 = 18
// by 14.
void label(RgbImage& image, int x, int y, const std::string& text, Rgb ink) {
    const int size = 2;  // output pixels per label pixel
    fill(image, x, y, static_cast<int>(text.size()) * 4 * size + size, 7 * size, Rgb{0, 0, 0});
    int cx = x + size;
    for (char c : text) {
        for (const TinyGlyph& g : TINY) {
            if (g.c != c) continue;
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 3; ++column)
                    if (g.rows[row] & (4 >> column))
                        fill(image, cx + column * size, y + size + row * size, size, size, ink);
        }
        // Advances even when no glyph matched, so the text keeps the width its box was made for.
        cx += 4 * size;
    }
}

int sheet(const std::string& name, const std::string& out, const std::string& grafik) {
    const Manifest& m = manifest();
    if (m.picture(name) == nullptr) {
        std::fprintf(stderr, "zalt-lbm: the game has no picture %s\n", name.c_str());
        return 1;
    }
    static zalt::PictureBuffer picture;
    int width = 0, height = 0;
    std::string error;
    if (!load((std::filesystem::path(grafik) / (name + ".lbm")).string(), picture, width, height,
              error)) {
        std::fprintf(stderr, "zalt-lbm: %s\n", error.c_str());
        return 1;
    }
    const Colours colours = shownColours();
    const auto rects = m.rectsOf(name);
    // One flag per picture pixel, set if at least one rectangle covers it; nested rectangles
    // simply set it again.
    std::vector<bool> used(static_cast<std::size_t>(width * height), false);
    for (std::size_t i : rects) {
        const ManifestRect& r = m.rects[i];
        for (int y = r.rect.y; y < r.rect.y + r.rect.height && y < height; ++y)
            for (int x = r.rect.x; x < r.rect.x + r.rect.width && x < width; ++x)
                used[static_cast<std::size_t>(y * width + x)] = true;
    }
    RgbImage image{width * SCALE, height * SCALE, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb c = colours[picture.at(x, y)];
            // A third of the brightness plus a bluish lift: white becomes (109, 109, 125) and
            // black (24, 24, 40), so uncopied art stays recognisable and no sum can overflow a
            // byte.
            if (!used[static_cast<std::size_t>(y * width + x)])
                c = Rgb{static_cast<std::uint8_t>(c.r / 3 + 24),
                        static_cast<std::uint8_t>(c.g / 3 + 24),
                        static_cast<std::uint8_t>(c.b / 3 + 40)};
            fill(image, x * SCALE, y * SCALE, SCALE, SCALE, c);
        }
    const Rgb outlines[] = {{255, 230, 0}, {0, 230, 255}, {255, 60, 220}, {120, 255, 60}};
    int n = 0;
    for (std::size_t i : rects) {
        const ManifestRect& r = m.rects[i];
        // Rectangles inside another take the last two colours, the others the first two. n counts
        // both kinds, so two of the same kind listed one after the other differ: the first,
        // without a parent, gets entry 0, and a nested one at n = 2 gets entry 2.
        const Rgb colour = outlines[(r.parent >= 0 ? 2 : 0) + (n++ % 2)];
        const int x0 = r.rect.x * SCALE, y0 = r.rect.y * SCALE;
        const int w = r.rect.width * SCALE, h = r.rect.height * SCALE;
        // The four lines lie inside the rectangle, so neighbours do not paint over each other's
        // outline, and at three times the size even a rectangle one pixel wide keeps its middle
        // column visible.
        fill(image, x0, y0, w, 1, colour);
        fill(image, x0, y0 + h - 1, w, 1, colour);
        fill(image, x0, y0, 1, h, colour);
        fill(image, x0 + w - 1, y0, 1, h, colour);
        // A label too big for its rectangle goes just below it, off the art.
        const int labelWidth = static_cast<int>(r.label.size()) * 8 + 2;
        // The width matches the box that label draws. A rectangle 6 picture pixels high is 18 here
        // and gets its label below; one of 7 is 21 and can hold the 14 rows inside its outline.
        const bool outside = h < 20 || w < labelWidth;
        label(image, x0 + (outside ? 0 : 1), outside ? y0 + h + 1 : y0 + 1, r.label, colour);
    }
    if (!writeRgbPng(out, image)) {
        std::fprintf(stderr, "zalt-lbm: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// Exit code 2 means a wrong call, 1 a failure that has been reported, 0 success. Without arguments
// the command is empty and falls through to the usage text.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "topng" && argc == 4) return topng(argv[2], argv[3]);
    if (command == "sheet" && (argc == 4 || argc == 5))
        return sheet(argv[2], argv[3], argc == 5 ? argv[4] : "grafik");
    std::fprintf(stderr,
                 "usage: zalt-lbm topng IN.lbm OUT.png\n"
                 "       zalt-lbm sheet NAME OUT.png [GRAFIK]\n");
    return 2;
}
