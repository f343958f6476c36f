// The display palette and the 129-step fades.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform_fixture.h"

namespace zalt::testing {
namespace {

class PaletteTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        machine.onFrame = [this](std::uint64_t, const std::uint8_t*, const std::uint8_t* palette) {
            seen.push_back(palette[0]);
        };
    }
    // The palette shown at each retrace, as the first red component.
    std::vector<std::uint8_t> seen;
};

// Each step is the product rounded down; a step reaches the screen at the next retrace.
TEST_F(PaletteTest, FadeInStepsRoundDown) {
    std::array<std::uint8_t, PALETTE_BYTES> white;
    white.fill(63);
    fadeIn(white.data());
    ASSERT_EQ(seen.size(), 129u);
    seen.push_back(displayPalette()[0]);
    const auto step = [this](int level) { return seen[static_cast<std::size_t>(level) + 1]; };
    EXPECT_EQ(step(0), 0);
    EXPECT_EQ(step(2), 0);
    EXPECT_EQ(step(3), 1);
    EXPECT_EQ(step(64), 31);
    EXPECT_EQ(step(127), 62);
    EXPECT_EQ(step(128), 63);
}

TEST_F(PaletteTest, FadeOutThenInEndsOnTheTable) {
    std::array<std::uint8_t, PALETTE_BYTES> table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint8_t>((i * 37) % 64);
    loadPalette(table.data());
    fadeOut(table.data());
    for (int i = 0; i < PALETTE_BYTES; ++i) ASSERT_EQ(displayPalette()[i], 0);
    fadeIn(table.data());
    for (int i = 0; i < PALETTE_BYTES; ++i)
        ASSERT_EQ(displayPalette()[i], table[static_cast<std::size_t>(i)]);
    EXPECT_EQ(seen.size(), 1u + 129u + 129u);
}

TEST_F(PaletteTest, BlackPaletteAfterItsRetrace) {
    std::array<std::uint8_t, PALETTE_BYTES> table;
    table.fill(40);
    loadPalette(table.data());
    blackPalette();
    EXPECT_EQ(seen, (std::vector<std::uint8_t>{0, 40}));
    for (int i = 0; i < PALETTE_BYTES; ++i) ASSERT_EQ(displayPalette()[i], 0);
}

}  // namespace
}  // namespace zalt::testing
