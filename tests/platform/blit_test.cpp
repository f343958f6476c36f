// Copies, fills and restores on the draw page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform_fixture.h"

namespace zalt::testing {
namespace {

// Starts each test with a draw page of one colour and a source picture that never holds that
// colour, so a changed pixel can be told from an untouched one.
class BlitTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        initDisplay();
        for (int y = 0; y < 200; ++y) {
            // Gives values from 1 to 200: never 0, which a transparent copy would skip, and never
            // BEFORE, which would hide a copied pixel from the count.
            for (int x = 0; x < 320; ++x)
                source.at(x, y) = static_cast<std::uint8_t>(1 + (x * 7 + y) % 200);
        }
        paintDrawPage([](int, int) { return BEFORE; });
    }

    // Pixels of the draw page that are not BEFORE any more.
    static int changedPixels() {
        int changed = 0;
        // The comparison adds 1 for a changed pixel and 0 for any other.
        for (int i = 0; i < PAGE_BYTES; ++i) changed += drawPagePixels()[i] != BEFORE;
        return changed;
    }

    // Must differ from every colour the tests draw, restore or clear to.
    static constexpr std::uint8_t BEFORE = 250;
    PictureBuffer source;
};

// A requested copy and the record that must be left after clipping, both in the order sx, sy,
// width, height, dx, dy.
struct ClipCase {
    const char* what;
    BlitRect request;
    BlitRect clipped;
};

class TransparentClipTest : public BlitTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(TransparentClipTest, StoresTheClippedRecordAndCopiesExactlyIt) {
    const ClipCase c = GetParam();
    BlitRect rect = c.request;
    // The record is clipped in place, so the checks below read the result from rect.
    blitTransparent(source, rect);
    EXPECT_EQ(rect.sx, c.clipped.sx);
    EXPECT_EQ(rect.sy, c.clipped.sy);
    EXPECT_EQ(rect.width, c.clipped.width);
    EXPECT_EQ(rect.height, c.clipped.height);
    EXPECT_EQ(rect.dx, c.clipped.dx);
    EXPECT_EQ(rect.dy, c.clipped.dy);
    // A side clipped to zero or less means no visible pixels; the limit at 0 also keeps two
    // negative sides from giving a positive product.
    const int visible = std::max(0, int{c.clipped.width}) * std::max(0, int{c.clipped.height});
    EXPECT_EQ(changedPixels(), visible);
    if (visible > 0) {
        // The count alone would miss a shifted copy, so the first and the last pixel are compared
        // with their source.
        EXPECT_EQ(drawPixel(rect.dx, rect.dy), source.at(rect.sx, rect.sy));
        EXPECT_EQ(drawPixel(rect.dx + rect.width - 1, rect.dy + rect.height - 1),
                  source.at(rect.sx + rect.width - 1, rect.sy + rect.height - 1));
    }
}

// Cutting at the left or top moves the source along: with dx -10, sx goes from 20 to 30, the width
// from 40 to 30 and dx to 0. Cutting at the right or bottom just shortens: 300 + 40 is 20 over
// 320, so the width becomes 20. A copy wholly outside ends with a width or height of 0.
INSTANTIATE_TEST_SUITE_P(
    Records, TransparentClipTest,
    ::testing::Values(ClipCase{"inside", {5, 6, 10, 12, 100, 50}, {5, 6, 10, 12, 100, 50}},
                      ClipCase{"left overhang", {20, 0, 40, 5, -10, 0}, {30, 0, 30, 5, 0, 0}},
                      ClipCase{"right overhang", {0, 0, 40, 5, 300, 0}, {0, 0, 20, 5, 300, 0}},
                      ClipCase{"bottom overhang", {0, 0, 5, 30, 0, 190}, {0, 0, 5, 10, 0, 190}},
                      ClipCase{"top overhang", {0, 20, 5, 30, 0, -8}, {0, 28, 5, 22, 0, 0}},
                      ClipCase{"off to the right", {0, 0, 10, 10, 320, 0}, {0, 0, 0, 10, 320, 0}},
                      ClipCase{"off the bottom", {0, 0, 10, 10, 0, 200}, {0, 0, 10, 0, 0, 200}},
                      ClipCase{"off to the left", {0, 0, 10, 10, -10, 0}, {10, 0, 0, 10, 0, 0}}),
    [](const ::testing::TestParamInfo<ClipCase>& param) {
        // Test names may hold no spaces, so "left overhang" becomes "left_overhang".
        std::string name = param.param.what;
        for (char& ch : name) ch = ch == ' ' ? '_' : ch;
        return name;
    });

// The copy overhangs on both sides. It would end at -10 + 340 = 330, so 10 columns go from the
// width, while dx stays negative in the record. Screen columns 0 to 309 then show source columns
// 10 to 319, which is 310 pixels in each of the 3 rows.
TEST_F(BlitTest, TransparentCopyWiderThanTheScreenCutsOnlyTheRightAndStaysOnThePage) {
    BlitRect rect{0, 0, 340, 3, -10, 0};
    blitTransparent(source, rect);
    EXPECT_EQ(rect.width, 330);
    EXPECT_EQ(rect.dx, -10);
    EXPECT_EQ(drawPixel(0, 0), source.at(10, 0));
    EXPECT_EQ(drawPixel(309, 2), source.at(319, 2));
    EXPECT_EQ(drawPixel(310, 2), BEFORE);  // nothing is read beyond the source row
    EXPECT_EQ(changedPixels(), 3 * 310);
}

TEST_F(BlitTest, ColourZeroIsTransparent) {
    // The count of 1 relies on a new PictureBuffer being all zero.
    PictureBuffer empty;
    empty.at(3, 1) = 9;
    BlitRect rect{0, 0, 8, 4, 50, 60};
    blitTransparent(empty, rect);
    EXPECT_EQ(changedPixels(), 1);
    EXPECT_EQ(drawPixel(53, 61), 9);
}

TEST_F(BlitTest, OpaqueCopyOfNothingDrawsNothing) {
    for (const BlitRect& rect : {BlitRect{0, 0, 0, 5, 10, 10}, BlitRect{0, 0, 5, 0, 10, 10}}) {
        blitOpaque(source, rect);
    }
    EXPECT_EQ(changedPixels(), 0);
    // A small copy in the bottom left corner shows that the same call does draw when both sides
    // are above zero.
    blitOpaque(source, BlitRect{3, 4, 2, 2, 0, 198});
    EXPECT_EQ(changedPixels(), 4);
    EXPECT_EQ(drawPixel(1, 199), source.at(4, 5));
}

// The ends as passed to drawHLine, in either order, and the first and last column that must be
// filled.
struct LineCase {
    int x1;
    int y;
    int x2;
    int first;
    int last;
};

class HLineTest : public BlitTest, public ::testing::WithParamInterface<LineCase> {};

// The edge masks of a partial group must add up to exactly the span.
TEST_P(HLineTest, FillsExactlyTheSpan) {
    const LineCase c = GetParam();
    setFillColour(33);
    drawHLine(static_cast<std::int16_t>(c.x1), static_cast<std::int16_t>(c.y),
              static_cast<std::int16_t>(c.x2));
    // The count and the check of each column belong together: one rules out pixels outside the
    // span, the other gaps within it.
    EXPECT_EQ(changedPixels(), c.last - c.first + 1);
    for (int x = c.first; x <= c.last; ++x) ASSERT_EQ(drawPixel(x, c.y), 33) << x;
}

// Both ends are included, so 6 to 6 fills one pixel. The spans cover a whole group of four (4 to
// 7), the inside of one (5 to 6), a border between two (3 to 4), full and nearly full rows, and
// ends given in reverse.
INSTANTIATE_TEST_SUITE_P(Spans, HLineTest,
                         ::testing::Values(LineCase{10, 3, 5, 5, 10}, LineCase{4, 0, 7, 4, 7},
                                           LineCase{5, 0, 6, 5, 6}, LineCase{6, 9, 6, 6, 6},
                                           LineCase{3, 199, 4, 3, 4}, LineCase{1, 7, 318, 1, 318},
                                           LineCase{0, 7, 319, 0, 319}, LineCase{9, 7, 8, 8, 9}));

TEST_F(BlitTest, FillRectTakesBothCornersInEitherOrder) {
    setFillColour(4);
    // The rows are given in reverse, and both corners are included: 3 columns by 3 rows make 9
    // pixels.
    fillRect(10, 20, 12, 18);
    EXPECT_EQ(changedPixels(), 9);
    for (int y = 18; y <= 20; ++y) {
        for (int x = 10; x <= 12; ++x) EXPECT_EQ(drawPixel(x, y), 4);
    }
}

// The columns asked for and the first and last column that are really restored.
struct RestoreCase {
    int x;
    int width;
    int first;
    int last;
};

class RestoreTest : public BlitTest, public ::testing::WithParamInterface<RestoreCase> {};

// A restore brings back whole groups of four pixels, never beyond the row.
TEST_P(RestoreTest, WidensToWholeGroups) {
    const RestoreCase c = GetParam();
    // The background gets a colour of its own, so a restored pixel differs from BEFORE.
    for (int i = 0; i < PAGE_BYTES; ++i) backgroundPagePixels()[i] = 7;
    restoreRect(static_cast<std::int16_t>(c.x), 10, static_cast<std::int16_t>(c.width), 3);
    EXPECT_EQ(changedPixels(), 3 * (c.last - c.first + 1));
    for (int y = 10; y < 13; ++y) {
        for (int x = c.first; x <= c.last; ++x) ASSERT_EQ(drawPixel(x, y), 7) << x << "," << y;
    }
}

// The left edge is rounded down and the right edge up to a multiple of four. Columns 3 and 4 lie
// in two groups, so a width of 2 restores 0 to 7; 313 to 319 becomes 312 to 319.
INSTANTIATE_TEST_SUITE_P(Rects, RestoreTest,
                         ::testing::Values(RestoreCase{5, 2, 4, 7}, RestoreCase{4, 4, 4, 7},
                                           RestoreCase{3, 2, 0, 7}, RestoreCase{7, 1, 4, 7},
                                           RestoreCase{316, 4, 316, 319},
                                           RestoreCase{313, 7, 312, 319},
                                           RestoreCase{0, 320, 0, 319}));

// Counts outside 1 to 200 are ignored, not cut to the range: 201 clears nothing at all.
TEST_F(BlitTest, ClearRowsOnlyForOneToTwoHundred) {
    clearRows(0);
    clearRows(201);
    clearRows(-1);
    EXPECT_EQ(changedPixels(), 0);
    clearRows(2);
    // Two rows of 320 pixels; the last pixel of row 1 is black and the first of row 2 is
    // untouched.
    EXPECT_EQ(changedPixels(), 640);
    EXPECT_EQ(drawPixel(319, 1), 0);
    EXPECT_EQ(drawPixel(0, 2), BEFORE);
}

TEST_F(BlitTest, ClearScreensBlacksBothPages) {
    // SetUp painted one page. After the flip the other is the draw page and is painted too, so
    // neither is black by chance before the call.
    flipPages();
    paintDrawPage([](int, int) { return BEFORE; });
    clearScreens();
    for (int i = 0; i < PAGE_BYTES; ++i) {
        // The OR of two pixels is 0 just when both are 0, so one comparison covers both pages.
        ASSERT_EQ(display.pages[0][static_cast<std::size_t>(i)] |
                      display.pages[1][static_cast<std::size_t>(i)],
                  0);
    }
}

}  // namespace
}  // namespace zalt::testing
