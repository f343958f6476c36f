// The font's text art and the sheet the game builds its glyphs from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixtures/temp_dir.h"
#include "platform/font.h"
#include "tools/art/font_art.h"

namespace zalt::art {
namespace {

std::string parse(const std::string& text, IndexedImage& sheet) {
    const testing::TempFolder folder;
    if (folder.path().empty()) return "no temporary folder";
    const auto path = folder.path() / "font.txt";
    std::ofstream(path) << text;
    return readFontArt(path.string(), sheet);
}

TEST(FontArt, GlyphsLandInTheirCellsInTheInkColour) {
    IndexedImage sheet;
    ASSERT_EQ(parse("; comment\nglyph 65\n.#\n##\n\nglyph 154\n#\n", sheet), "");
    EXPECT_EQ(sheet.at(264 + 1, 0), FONT_INK);  // "A" at (264, 0)
    EXPECT_EQ(sheet.at(264, 0), 0);
    EXPECT_EQ(sheet.at(264, 1), FONT_INK);
    EXPECT_EQ(sheet.at(16, 24), FONT_INK);  // "Ü" at (16, 24)
}

TEST(FontArt, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c :
         {Case{"#.#\n", ":1: a row of ink outside a glyph"},
          Case{"glyph 31\n", ":1: character codes run from 32 to 159"},
          Case{"glyph 65\n\nglyph 65\n", ":3: glyph 65 is drawn twice"},
          Case{"glyph 65\n#########\n", ":2: a glyph is at most 8 columns wide"},
          Case{"glyph 65\n#\n#\n#\n#\n#\n#\n#\n#\n#\n", ":10: a glyph has at most 8 rows"},
          Case{"glyph 65\n#x\n", ":2: rows hold only"}}) {
        IndexedImage sheet;
        const std::string error = parse(c.text, sheet);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(FontArt, TheGamesFontReadsWellOnTheTicker) {
    IndexedImage sheet;
    ASSERT_EQ(readFontArt(std::string(ZALT_SOURCE_DIR) + "/assets/font/font.txt", sheet), "");
    PictureBuffer buffer;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) buffer.at(x, y) = sheet.at(x, y);
    buildFont(buffer);
    // Letters advance by 2 to 6 pixels, so long texts stay even and compact;
    // "m" and "w" may take one more.
    for (int code = 33; code <= 126; ++code) {
        const int width = glyphWidths[code - 32];
        EXPECT_GE(width, 1) << char(code);
        EXPECT_LE(width, (code == 'm' || code == 'w' || code == 'M' || code == 'W') ? 6 : 5)
            << char(code);
    }
    EXPECT_EQ(glyphWidths[0], 7);
    for (int umlaut : {129, 132, 142, 148, 153, 154})
        EXPECT_GT(glyphWidths[umlaut - 32], 2) << umlaut;
    // The title pages start at x 80 and are never clipped: the longest credit line fits.
    EXPECT_LE(80 + textWidth("hergestellt mit finanzieller"), 320);
}

}  // namespace
}  // namespace zalt::art
