/*
 * Turns rendered premultiplied pixels into palette indices. quantize drops pixels with alpha under
 * 128, undoes the premultiplication of the others and asks the matcher for an index, either the
 * nearest entry or one of two entries chosen by the pixel's Bayer threshold. The matcher converts
 * its palette to OKLab once, so a lookup converts just the wanted colour and compares squared
 * distances.
 */
#include "tools/art/quantize.h"

#include <cmath>
#include <limits>

namespace zalt::art {
namespace {

// Undoes the sRGB transfer curve, because the OKLab matrices expect linear light.
float linear(std::uint8_t v) {
    const float c = static_cast<float>(v) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float distance2(const Lab& p, const Lab& q) {
    const float dL = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
    return dL * dL + da * da + db * db;
}

constexpr int BAYER8[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
};

}  // namespace

Lab toOklab(Rgb colour) {
    const float r = linear(colour.r), g = linear(colour.g), b = linear(colour.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return Lab{0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
               1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
               0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

PaletteMatcher::PaletteMatcher(const Colours& colours) {
    for (std::size_t i = 0; i < 256; ++i) labs_[i] = toOklab(colours[i]);
}

// Starts at 1 so that the hole is never chosen; a skip of -1 excludes nothing, and on equal
// distances the lower index wins.
std::uint8_t PaletteMatcher::nearestLab(const Lab& lab, int skip) const {
    float best = std::numeric_limits<float>::max();
    int bestIndex = 1;
    for (int i = 1; i < 256; ++i) {
        if (i == skip) continue;
        const float d = distance2(lab, labs_[static_cast<std::size_t>(i)]);
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    return static_cast<std::uint8_t>(bestIndex);
}

std::uint8_t PaletteMatcher::nearest(Rgb colour) {
    // The cache is keyed by the packed colour and stays valid because labs_ does not change after
    // construction.
    const std::uint32_t key =
        (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;
    const std::uint8_t index = nearestLab(toOklab(colour), -1);
    cache_.emplace(key, index);
    return index;
}

std::uint8_t PaletteMatcher::dithered(Rgb colour, float threshold) {
    const Lab target = toOklab(colour);
    const std::uint8_t first = nearest(colour);
    const Lab& p = labs_[first];
    // The partner lies on the other side of the target: nearest to the target
    // pushed past it by the first colour's error.
    const Lab beyond{2 * target.L - p.L, 2 * target.a - p.a, 2 * target.b - p.b};
    const std::uint8_t second = nearestLab(beyond, first);
    const Lab& q = labs_[second];
    const float span = distance2(p, q);
    // Two entries with the same colour would make the division below divide by zero.
    if (span <= 0.0f) return first;
    // How far along p -> q the target lies; that share of pixels takes q.
    const float share = ((target.L - p.L) * (q.L - p.L) + (target.a - p.a) * (q.a - p.a) +
                         (target.b - p.b) * (q.b - p.b)) /
                        span;
    if (share <= 0.0f) return first;
    // Only mix neighbours: a partner much farther than the target's own error
    // would speckle instead of blend.
    if (distance2(target, q) > 4.0f * distance2(target, p) + 0.0025f) return first;
    // Since p is the nearest entry, share is at most about one half. With L values p 0.50, target
    // 0.52 and q 0.56 and equal a and b, share is 0.02 * 0.06 / 0.0036, a third, so 21 of the 64
    // thresholds pick q.
    return threshold < share ? second : first;
}

// The half step keeps results between 0.5 / 64 and 63.5 / 64; pixel (1, 0) gives 32.5 / 64. The
// pattern repeats every 8 pixels both ways.
float bayerThreshold(int x, int y) {
    return (static_cast<float>(BAYER8[y & 7][x & 7]) + 0.5f) / 64.0f;
}

Rgb unpremultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 0) return Rgb{};
    auto channel = [a](std::uint32_t v) {
        // Rounds to nearest: alpha 128 and channel 64 give (16320 + 64) / 128 = 128. The clamp
        // matters only if a channel exceeds its alpha.
        const std::uint32_t c = (v * 255 + a / 2) / a;
        return static_cast<std::uint8_t>(c > 255 ? 255 : c);
    };
    return Rgb{channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF), channel(argb & 0xFF)};
}

IndexedImage quantize(const RgbaImage& image, const std::vector<bool>& dither,
                      PaletteMatcher& matcher) {
    IndexedImage out;
    out.width = image.width;
    out.height = image.height;
    out.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * image.width + x);
            const std::uint32_t pixel = image.pixels[i];
            // Skipped pixels keep the 0 from assign.
            if (alphaOf(pixel) < 128) continue;
            const Rgb colour = unpremultiply(pixel);
            out.pixels[i] = (!dither.empty() && dither[i])
                                ? matcher.dithered(colour, bayerThreshold(x, y))
                                : matcher.nearest(colour);
        }
    }
    return out;
}

}  // namespace zalt::art
