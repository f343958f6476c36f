// Source art as the artists leave it: hidden layers, dithered parts, a piece
// cut from where it is drawn and packed where the overlay keeps it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fixtures/temp_dir.h"
#include "tools/art/compose.h"
#include "tools/art/svg_document.h"

namespace zalt::art {
namespace {

// Writes small SVG scenes into a temporary asset folder and follows them from loading to the
// finished sheet. The first tests use SvgDocument alone: finding layers, rendering them and
// working out which pixels to dither. The piece test goes through Source, which composes a sheet
// from a hand-made manifest and reports warnings and unused layers. SetUp has to run first,
// because it lays out the folder the way the real assets are laid out.
class SvgSource : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = folder.path();
        ASSERT_FALSE(dir.empty());
        // An output stream creates no folders, so without this write() could not create
        // rooms/t.svg.
        std::filesystem::create_directories(dir / "rooms");
        std::filesystem::copy_file(std::filesystem::path(ZALT_SOURCE_DIR) / "assets/palette.gpl",
                                   dir / "palette.gpl");
    }

    // The viewBox stays 320 x 200 whatever size is passed, so a test can change the canvas size
    // alone.
    void write(const std::string& name, const std::string& body,
               const char* size = "width=\"320\" height=\"200\"") {
        std::ofstream(dir / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" " << size
                                  << " viewBox=\"0 0 320 200\">" << body << "</svg>";
    }

    zalt::testing::TempFolder folder;
    std::filesystem::path dir;
};

TEST_F(SvgSource, HiddenLayersAreRenderedWhenAskedForByName) {
    write("rooms/t.svg",
          "<g id=\"background\"><rect width=\"320\" height=\"200\" fill=\"#4a7cc4\"/></g>"
          "<g id=\"piece-58\" style=\"display:none\"><rect x=\"10\" y=\"10\" width=\"4\" "
          "height=\"4\" fill=\"#e82c14\"/></g>");
    std::string error;
    auto svg = SvgDocument::load((dir / "rooms/t.svg").string(), error);
    ASSERT_NE(svg, nullptr) << error;
    const RgbaImage piece = svg->renderLayer("piece-58");
    // The square covers 10 to 13 in both directions: (11, 11) is inside and opaque, (20, 20) is
    // outside and stays zero although the background would cover it. So the layer is rendered by
    // itself.
    EXPECT_EQ(piece.at(11, 11) >> 24, 255u);
    EXPECT_EQ(piece.at(20, 20), 0u);
    // The document as drawn keeps it hidden.
    const RgbaImage whole = svg->renderDocument();
    // Both pixels show the background colour; were the piece visible, (11, 11) would differ.
    EXPECT_EQ(whole.at(11, 11), whole.at(20, 20));
}

TEST_F(SvgSource, AnInkscapeLayerIsFoundByItsLabel) {
    // The id is "layer3", so a lookup by id alone would not find "piece-63".
    write("rooms/t.svg",
          "<g xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" id=\"layer3\" "
          "inkscape:groupmode=\"layer\" inkscape:label=\"piece-63\">"
          "<rect x=\"10\" y=\"10\" width=\"4\" height=\"4\" fill=\"#e82c14\"/></g>");
    std::string error;
    auto svg = SvgDocument::load((dir / "rooms/t.svg").string(), error);
    ASSERT_NE(svg, nullptr) << error;
    ASSERT_TRUE(svg->hasLayer("piece-63"));
    EXPECT_EQ(svg->renderLayer("piece-63").at(11, 11) >> 24, 255u);
}

TEST_F(SvgSource, OnlyVisibleMarkedPartsAreDithered) {
    // A gradient sky marked for dithering, half covered by an unmarked wall.
    write("rooms/t.svg",
          "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#4a7cc4\"/>"
          "<stop offset=\"1\" stop-color=\"#e8f6ff\"/></linearGradient></defs>"
          "<g id=\"background\"><rect data-dither=\"ordered\" width=\"320\" height=\"200\" "
          "fill=\"url(#g)\"/>"
          "<rect y=\"100\" width=\"320\" height=\"100\" fill=\"#8e3a24\"/></g>");
    std::string error;
    auto svg = SvgDocument::load((dir / "rooms/t.svg").string(), error);
    ASSERT_NE(svg, nullptr) << error;
    const RgbaImage rendered = svg->renderLayer("background");
    // The mask has one entry per pixel, row by row, at y * 320 + x. Both samples lie inside the
    // marked rectangle, but the one in row 150 is hidden by the wall painted over it, so being
    // marked is not enough.
    const std::vector<bool> mask = svg->ditherMask("background", rendered);
    ASSERT_EQ(mask.size(), rendered.pixels.size());
    EXPECT_TRUE(mask[static_cast<std::size_t>(50 * 320 + 160)]);
    EXPECT_FALSE(mask[static_cast<std::size_t>(150 * 320 + 160)]);
}

TEST_F(SvgSource, ACanvasOfAnotherSizeIsRefused) {
    write("rooms/t.svg", "<g id=\"background\"/>", "width=\"320\" height=\"128\"");
    std::string error;
    EXPECT_EQ(SvgDocument::load((dir / "rooms/t.svg").string(), error), nullptr);
    EXPECT_NE(error.find("320 x 200"), std::string::npos) << error;
}

TEST_F(SvgSource, APieceIsCutWhereItIsDrawnAndPackedWhereTheOverlayKeepsIt) {
    write("rooms/t.svg",
          "<g id=\"background\"><rect width=\"320\" height=\"200\" fill=\"#4a7cc4\"/></g>"
          "<g id=\"piece-58\"><rect x=\"198\" y=\"71\" width=\"16\" height=\"2\" fill=\"#e82c14\"/>"
          "<rect x=\"0\" y=\"0\" width=\"2\" height=\"2\" fill=\"#e82c14\"/></g>");
    Manifest m;
    m.pictures.push_back(Picture{"t_o", "rooms/t.svg", Base::None});
    // The piece moves from (198, 71) to (154, 29), 44 to the left and 42 up. The layer also holds
    // a 2 x 2 square at the origin, outside the source rectangle, to provoke the warning.
    m.rects.push_back(
        ManifestRect{"t_o", SheetRect{154, 29, 16, 2}, "58", "piece-58", ScreenPoint{198, 71}});
    std::string error;
    auto source = Source::open(dir.string(), "rooms/t.svg", error);
    ASSERT_NE(source, nullptr) << error;
    Composed out;
    ASSERT_EQ(source->compose(m.pictures[0], m, out), "");
    EXPECT_EQ(out.image.at(154, 29), 33);
    // The last pixel of the 16 x 2 rectangle, 154 + 15 and 29 + 1, so the whole extent is checked
    // and not just its corner.
    EXPECT_EQ(out.image.at(169, 30), 33);
    EXPECT_EQ(out.image.at(153, 29), 0);
    EXPECT_EQ(out.image.at(198, 71), 0);  // nothing stays where it was drawn
    ASSERT_EQ(out.warnings.size(), 1u);   // the stray square outside the rectangle
    // With Base::None and a single rectangle for piece-58, nothing in this manifest asks for the
    // background layer.
    EXPECT_EQ(source->unusedLayers(m), std::vector<std::string>{"background"});

    // A piece the file does not draw is an error that names the layer.
    m.rects.push_back(
        ManifestRect{"t_o", SheetRect{0, 0, 4, 4}, "59", "piece-59", ScreenPoint{0, 0}});
    // The manifest is passed to each call, so the source that is already open sees the added
    // rectangle without being loaded again.
    const std::string missing = source->compose(m.pictures[0], m, out);
    EXPECT_NE(missing.find("piece-59"), std::string::npos) << missing;
}

}  // namespace
}  // namespace zalt::art
