// The pictures the pipeline works with: indexed 320 x 200 canvases and the
// 256-colour maps that go with them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zalt::art {

constexpr int CANVAS_WIDTH = 320;
constexpr int CANVAS_HEIGHT = 200;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// 256 colours with 8-bit components as the display shows them.
using Colours = std::array<Rgb, 256>;

// One palette index per pixel, row by row.
struct IndexedImage {
    int width = CANVAS_WIDTH;
    int height = CANVAS_HEIGHT;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(CANVAS_WIDTH * CANVAS_HEIGHT, 0);

    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Premultiplied 8-bit RGBA, as cairo renders it.
struct RgbaImage {
    int width = CANVAS_WIDTH;
    int height = CANVAS_HEIGHT;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(CANVAS_WIDTH * CANVAS_HEIGHT, 0);

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A 6-bit display component widened to 8 bits, the way the window shows it.
constexpr std::uint8_t widen(std::uint8_t v6) {
    return static_cast<std::uint8_t>((v6 << 2) | (v6 >> 4));
}

// Reads a GIMP palette with exactly 256 entries. An empty result string means
// success; otherwise it says what is wrong.
std::string readGpl(const std::string& path, Colours& colours);

// The colour map as the game's file holds it: 768 bytes, each a 6-bit value
// shifted left by 2, so that the decoder's shift gives it back exactly.
std::array<std::uint8_t, 768> cmapBytes(const Colours& colours);

// Writes an 8-bit indexed PNG; false on any failure.
bool writeIndexedPng(const std::string& path, const IndexedImage& image, const Colours& colours);
// The same with colour 0 see-through (the desktop's icons).
bool writeIndexedPngSeeThrough(const std::string& path, const IndexedImage& image,
                               const Colours& colours);

}  // namespace zalt::art

namespace zalt::art {

// 8-bit RGB, row by row, for drawings that are not game pictures.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

bool writeRgbPng(const std::string& path, const RgbImage& image);

}  // namespace zalt::art
