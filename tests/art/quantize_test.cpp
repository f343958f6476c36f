// Mapping rendered colours onto the master palette.
#include <gtest/gtest.h>

#include <map>

#include "tools/art/image.h"
#include "tools/art/quantize.h"

namespace zalt::art {
namespace {

Colours masterPalette() {
    Colours colours{};
    const std::string error =
        readGpl(std::string(ZALT_SOURCE_DIR) + "/assets/palette.gpl", colours);
    EXPECT_EQ(error, "");
    return colours;
}

std::uint32_t argb(Rgb c, std::uint32_t alpha = 255) {
    auto premultiplied = [alpha](std::uint8_t v) { return (std::uint32_t{v} * alpha + 127) / 255; };
    return alpha << 24 | premultiplied(c.r) << 16 | premultiplied(c.g) << 8 | premultiplied(c.b);
}

TEST(Quantize, PaletteColoursMapToThemselvesAndNothingDrawnBecomesTheHole) {
    const Colours colours = masterPalette();
    PaletteMatcher matcher(colours);
    for (int i = 1; i < 256; ++i) {
        // Entries the palette holds twice may map to either copy.
        const std::uint8_t got = matcher.nearest(colours[static_cast<std::size_t>(i)]);
        EXPECT_EQ(colours[got], colours[static_cast<std::size_t>(i)]) << "entry " << i;
    }
    // Opaque black is drawn, so it takes a dark colour other than the hole.
    const std::uint8_t black = matcher.nearest(Rgb{0, 0, 0});
    EXPECT_NE(black, 0);
    EXPECT_LT(colours[black].r + colours[black].g + colours[black].b, 30);
}

TEST(Quantize, CoverBelowHalfIsTransparent) {
    const Colours colours = masterPalette();
    PaletteMatcher matcher(colours);
    RgbaImage image;
    const Rgb red = colours[33];
    image.pixels[0] = argb(red, 127);
    image.pixels[1] = argb(red, 128);
    image.pixels[2] = argb(red, 255);
    const IndexedImage out = quantize(image, {}, matcher);
    EXPECT_EQ(out.pixels[0], 0);
    EXPECT_EQ(out.pixels[1], 33);
    EXPECT_EQ(out.pixels[2], 33);
    EXPECT_EQ(out.pixels[3], 0);  // nothing drawn at all
}

TEST(Quantize, OrderedDitheringMixesTheTwoNeighboursInProportion) {
    const Colours colours = masterPalette();
    PaletteMatcher matcher(colours);
    // Halfway between two steps of the sky ramp.
    const Rgb a = colours[178], b = colours[179];
    const Rgb between{static_cast<std::uint8_t>((a.r + b.r) / 2),
                      static_cast<std::uint8_t>((a.g + b.g) / 2),
                      static_cast<std::uint8_t>((a.b + b.b) / 2)};
    RgbaImage image;
    std::fill(image.pixels.begin(), image.pixels.end(), argb(between));
    const std::vector<bool> everywhere(image.pixels.size(), true);
    const IndexedImage dithered = quantize(image, everywhere, matcher);
    std::map<std::uint8_t, int> counts;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ++counts[dithered.at(x, y)];
    ASSERT_EQ(counts.size(), 2u) << "a mix of exactly two colours";
    for (const auto& [index, count] : counts) {
        EXPECT_TRUE(colours[index] == a || colours[index] == b) << int(index);
        EXPECT_NEAR(count, 32, 12);
    }
    // Without the mark the same colour is one flat colour.
    const IndexedImage flat = quantize(image, {}, matcher);
    EXPECT_EQ(flat.at(0, 0), flat.at(1, 0));
    EXPECT_EQ(flat.at(0, 0), flat.at(0, 1));
}

}  // namespace
}  // namespace zalt::art
