// The desktop icon: pixel art held to the master palette, scaled in whole steps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/temp_dir.h"
#include "tools/art/icon.h"

namespace zalt::art {
namespace {

namespace fs = std::filesystem;

// Draws tiny SVG icons into a temporary folder and checks what renderIcon and iconAtSize make of
// them. SetUp loads the real master palette, a test writes a drawing and hands its path to
// renderIcon, which fills an IndexedImage or returns an error text. The scaling test builds its
// images by hand, so it depends on no SVG rendering.
class Icon : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = folder.path();
        ASSERT_FALSE(dir.empty());
        ASSERT_EQ(readGpl(std::string(ZALT_SOURCE_DIR) + "/assets/palette.gpl", colours), "");
    }

    // A 4 x 4 icon with the given body; master colours 255 (white) and 1 (near black).
    std::string write(const std::string& body, const char* size = "width=\"4\" height=\"4\"") {
        // Every call overwrites the same file, so a drawing has to be rendered before the next one
        // is written. The stream is a temporary, closed at the end of its statement, so the text
        // is on disk when the path is returned.
        const std::string path = (dir / "icon.svg").string();
        std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" " << size
                            << " viewBox=\"0 0 4 4\">" << body << "</svg>";
        return path;
    }

    zalt::testing::TempFolder folder;
    fs::path dir;
    Colours colours{};
};

TEST_F(Icon, PixelArtInThePaletteBecomesItsIndices) {
    IndexedImage art;
    ASSERT_EQ(renderIcon(write("<rect width=\"2\" height=\"4\" fill=\"#ffffff\"/>"
                               "<rect x=\"2\" width=\"1\" height=\"1\" fill=\"#040404\"/>"),
                         colours, art),
              "");
    EXPECT_EQ(art.width, 4);
    EXPECT_EQ(art.at(0, 3), 255);
    EXPECT_EQ(art.at(2, 0), 1);
    EXPECT_EQ(art.at(3, 3), 0);  // see-through
}

TEST_F(Icon, WhatIsNotPixelArtInThePaletteIsRefused) {
    struct Case {
        const char* what;
        std::string body;
        const char* size;
        const char* error;
    };
    // The soft edge runs from x 1.5 to 2.5 and so half covers pixels 1 and 2; the error names the
    // first, (1, 0). The last two cases have an empty body, so nothing but the size can be the
    // reason for refusal.
    const Case cases[] = {
        {"a colour outside the palette", "<rect width=\"1\" height=\"1\" fill=\"#ff00fe\"/>",
         "width=\"4\" height=\"4\"", "a colour that is not in the palette at (0, 0)"},
        {"a soft edge", "<rect x=\"1.5\" width=\"1\" height=\"1\" fill=\"#ffffff\"/>",
         "width=\"4\" height=\"4\"", "a half see-through pixel at (1, 0)"},
        {"a picture that is not square", "", "width=\"4\" height=\"3\"",
         "an icon is a square of whole pixels"},
        {"a picture too large for an icon", "", "width=\"300\" height=\"300\"",
         "an icon is a square of whole pixels"},
    };
    for (const Case& c : cases) {
        IndexedImage art;
        const std::string error = renderIcon(write(c.body, c.size), colours, art);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    IndexedImage art;
    EXPECT_NE(renderIcon((dir / "missing.svg").string(), colours, art), "");
}

TEST_F(Icon, ASizeTakesTheLargestWholeScaleCentred) {
    IndexedImage art;
    art.width = art.height = 2;
    art.pixels = {1, 2, 3, 4};
    // Scale 4 / 2 = 2: every pixel becomes a 2 x 2 block and no border is left.
    const IndexedImage doubled = iconAtSize(art, 4);
    EXPECT_EQ(doubled.pixels,
              (std::vector<std::uint8_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
    // The small drawing in the 22-pixel icon: once, in the middle.
    IndexedImage small;
    small.width = small.height = 16;
    small.pixels.assign(256, 7);
    small.at(0, 0) = 1;
    small.at(15, 15) = 4;
    // 22 / 16 gives a whole scale of 1 and leaves 6 pixels, 3 on each side. The drawing therefore
    // covers 3 to 18 in both directions, and the marked corners land on (3, 3) and (18, 18) with
    // index 0 around them.
    const IndexedImage bordered = iconAtSize(small, 22);
    EXPECT_EQ(bordered.at(2, 2), 0);
    EXPECT_EQ(bordered.at(3, 3), 1);
    EXPECT_EQ(bordered.at(18, 18), 4);
    EXPECT_EQ(bordered.at(19, 19), 0);
    EXPECT_EQ(bordered.at(10, 21), 0);
}

}  // namespace
}  // namespace zalt::art
