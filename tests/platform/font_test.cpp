// The font sheet, glyph widths, and text with its line controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_fixture.h"
#include "state/pc_text.h"

namespace zalt::testing {
namespace {

// Builds a small font from a sheet drawn by the test and checks the widths, cursor moves and
// pixels it gives. ink marks glyph columns on the sheet, buildFont turns them into glyphTable and
// glyphWidths, and textWidth, drawChar and drawText work from those global tables. All inking has
// to come before buildFont, which uses the ink up. SetUp needs initDisplay because text is drawn
// on the draw page, which starts black.
class FontTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        initDisplay();
    }

    // Inks column `column` of the glyph of `code` on the sheet, rows given as bits (bit 7 top).
    void ink(std::uint8_t code, int column, unsigned rows) {
        // The sheet holds 40 cells of 8 x 8 in a row: 'A' is glyph 33 at (264, 0), code 129 is
        // glyph 97 at (136, 16). Codes below 32 would give a cell outside the sheet.
        const int glyph = code - 32;
        for (int row = 0; row < 8; ++row) {
            if (rows & (0x80u >> row))
                sheet.at(8 * (glyph % 40) + column, 8 * (glyph / 40) + row) = FONT_INK;
        }
    }
    // A: five columns, B: six, ü: three, the space: one stray column.
    void buildTestFont() {
        for (int column = 0; column < 5; ++column) ink('A', column, 0x3C);
        for (int column = 0; column < 6; ++column) ink('B', column, 0x81);
        for (int column = 0; column < 3; ++column) ink(129, column, 0xFF);
        // Ink in the space must not change its fixed width of 7.
        ink(' ', 1, 0x01);
        buildFont(sheet);
    }
    static int inkedPixels() {
        int count = 0;
        // Counts only text in colour 255, so callers set that colour first.
        for (int i = 0; i < PAGE_BYTES; ++i) count += drawPagePixels()[i] == 255;
        return count;
    }

    PictureBuffer sheet;
};

struct WidthCase {
    const char* what;
    std::uint8_t code;
    std::vector<int> inkedColumns;
    int width;
};

class GlyphWidthTest : public FontTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(GlyphWidthTest, WidthReachesTheLastInkedColumn) {
    const WidthCase c = GetParam();
    // 0x10 is row 3 alone; one pixel is enough to ink a column.
    for (int column : c.inkedColumns) ink(c.code, column, 0x10);
    // Another colour in the cell is background, not ink.
    sheet.at(8 * ((c.code - 32) % 40) + 7, 8 * ((c.code - 32) / 40)) = 6;
    buildFont(sheet);
    EXPECT_EQ(glyphWidths[c.code - 32], c.width);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphWidthTest,
                         ::testing::Values(WidthCase{"empty", 'x', {}, 0},
                                           WidthCase{"first_column", 'x', {0}, 1},
                                           WidthCase{"gap_before_column_3", 'x', {3}, 4},
                                           WidthCase{"all_eight", 'x', {0, 7}, 8},
                                           WidthCase{"space_is_seven_empty", ' ', {}, 7},
                                           WidthCase{"space_is_seven_full", ' ', {0, 7}, 7},
                                           WidthCase{"last_glyph", 159, {2}, 3},
                                           WidthCase{"o_umlaut_upper", 153, {4}, 5}),
                         [](const ::testing::TestParamInfo<WidthCase>& param) {
                             return std::string(param.param.what);
                         });

TEST_F(FontTest, SheetInkIsReadOnceAndMarked) {
    ink('A', 2, 0x80);
    buildFont(sheet);
    EXPECT_EQ(glyphTable['A' - 32][2], 0x80);
    // buildFont leaves colour 1 where it read ink; 8 * 33 + 2 = 266 is column 2 of 'A'.
    EXPECT_EQ(sheet.at(8 * 33 + 2, 0), 1);
    buildFont(sheet);  // the sheet's ink is gone now
    EXPECT_EQ(glyphWidths['A' - 32], 0);
}

TEST_F(FontTest, WidthsAndAdvanceAgree) {
    buildTestFont();
    // Each glyph takes its width plus one column of space: A with 5 + 1 and B with 6 + 1 make 13,
    // the space takes 7 + 1.
    EXPECT_EQ(textWidth("AB"), 13);
    EXPECT_EQ(textWidth(PC("Aü")), 6 + 4);
    EXPECT_EQ(textWidth(" "), 8);
    EXPECT_EQ(textWidth(""), 0);
    EXPECT_EQ(textWidth("A\nB\r"), 13);
    EXPECT_EQ(textWidth("z"), 1);  // an empty glyph counts 1 here ...
    setTextPos(10, 20);
    drawText(PC("ABü z"));
    EXPECT_EQ(textState.cursorX, 10 + 13 + 4 + 8);  // ... but does not advance the cursor
}

TEST_F(FontTest, GlyphsAreDrawnInTheInkOverTheBackground) {
    buildTestFont();
    setTextColour(255);
    setTextPos(100, 50);
    drawChar('A');
    // 0x3C has bits 5 to 2 set, which are rows 2 to 5 counted from the top: 4 rows in 5 columns.
    EXPECT_EQ(inkedPixels(), 5 * 4);
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 8; ++row) {
            const bool inked = row >= 2 && row <= 5;
            ASSERT_EQ(drawPixel(100 + column, 50 + row), inked ? 255 : 0) << column << "," << row;
        }
    }
}

struct LineCase {
    const char* what;
    const char* text;
    std::int16_t endX;
    std::int16_t endY;
};

class LineControlTest : public FontTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineControlTest, MovesTheCursor) {
    const LineCase c = GetParam();
    buildTestFont();
    setTextPos(10, 30);
    drawText(c.text);
    EXPECT_EQ(textState.cursorX, c.endX);
    EXPECT_EQ(textState.cursorY, c.endY);
}

// From (10, 30) A advances to 16. The line feed goes back to 10 and B ends at 17, whereas the
// carriage return goes on from 16 and ends at 23; both go down 8 rows.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineControlTest,
    ::testing::Values(LineCase{"line_feed_returns_to_line_start", "A\nB", 17, 38},
                      LineCase{"carriage_return_keeps_x", "A\rB", 23, 38},
                      LineCase{"other_controls_do_nothing", "A\tB\x01", 23, 30},
                      LineCase{"empty", "", 10, 30}, LineCase{"absent", nullptr, 10, 30}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.what); });

TEST_F(FontTest, LineFeedDrawsTheNextCharacterAtTheLineStart) {
    buildTestFont();
    setTextColour(255);
    setTextPos(10, 30);
    drawText("A\nB");
    EXPECT_EQ(drawPixel(10, 38), 255);  // B's top row
    EXPECT_EQ(drawPixel(14, 32), 255);  // A, its last column
    // B has moved the cursor to (17, 38); newLine goes back to the line start and 8 rows down.
    newLine();
    EXPECT_EQ(textState.cursorX, 10);
    EXPECT_EQ(textState.cursorY, 46);
}

TEST_F(FontTest, CodesBeyondTheFontDrawNothing) {
    buildTestFont();
    setTextColour(255);
    setTextPos(10, 30);
    // The font covers codes 32 to 159. 200 and 31 lie on either side of it and must not index the
    // tables.
    drawChar(200);
    drawChar(31);
    EXPECT_EQ(inkedPixels(), 0);
    EXPECT_EQ(textState.cursorX, 10);
    EXPECT_EQ(textWidth("\xC8"), 0);
}

}  // namespace
}  // namespace zalt::testing
