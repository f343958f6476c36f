// The pictures the build put into the game directory, read the way the game
// reads them: they fit, they decode to exactly what the source art makes,
// they carry the master palette and art in every rectangle the program copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/picture.h"
#include "platform/ticker.h"
#include "tools/art/checks.h"
#include "tools/art/compose.h"
#include "tools/art/manifest.h"

namespace zalt::art {
namespace {

namespace fs = std::filesystem;

const fs::path GRAFIK = fs::path(ZALT_GAME_DIR) / "grafik";
const std::string ASSETS = std::string(ZALT_SOURCE_DIR) + "/assets";

std::vector<std::uint8_t> readAll(const fs::path& path) {
    std::vector<std::uint8_t> bytes(fs::file_size(path));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {};
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(got);
    return bytes;
}

std::vector<std::string> builtPictures() {
    std::vector<std::string> names;
    for (const Picture& p : manifest().pictures)
        if (fs::exists(GRAFIK / (p.name + ".lbm"))) names.push_back(p.name);
    return names;
}

TEST(GamePictures, EverySourceInAssetsHasItsPicturesBuilt) {
    for (const Picture& p : manifest().pictures) {
        if (fs::exists(fs::path(ASSETS) / p.source)) {
            EXPECT_TRUE(fs::exists(GRAFIK / (p.name + ".lbm"))) << p.name << " from " << p.source;
        }
    }
    EXPECT_FALSE(builtPictures().empty());
}

class GamePicture : public ::testing::TestWithParam<std::string> {};

TEST_P(GamePicture, FitsDecodesToItsSourceArtAndKeepsTheRules) {
    const std::string name = GetParam();
    const Picture& picture = *manifest().picture(name);
    const std::vector<std::uint8_t> file = readAll(GRAFIK / (name + ".lbm"));
    ASSERT_LE(file.size(), PICTURE_FILE_LIMIT_BYTES);

    static PictureBuffer decoded;
    ASSERT_TRUE(decodePicture(file.data(), static_cast<std::uint32_t>(file.size()), decoded));
    Colours shown{};
    for (std::size_t i = 0; i < 256; ++i)
        shown[i] = Rgb{widen(paletteTable[3 * i]), widen(paletteTable[3 * i + 1]),
                       widen(paletteTable[3 * i + 2])};

    // The same source art, made again, is exactly what the file holds.
    std::string error;
    auto source = Source::open(ASSETS, picture.source, error);
    ASSERT_NE(source, nullptr) << error;
    Composed expected;
    ASSERT_EQ(source->compose(picture, manifest(), expected), "");
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(decoded.at(x, y), expected.image.at(x, y)) << "(" << x << ", " << y << ")";

    // Every picture but the title is shown with any room's palette: one master palette.
    Colours master{};
    ASSERT_EQ(readGpl(ASSETS + "/palette.gpl", master), "");
    if (!picture.ownPalette) {
        for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(shown[i], master[i]) << "colour " << i;
    }
    for (const std::string& p : colourMapProblems(shown)) ADD_FAILURE() << p;

    IndexedImage image;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) image.at(x, y) = decoded.at(x, y);
    for (const std::string& p : emptyRects(manifest(), name, image)) ADD_FAILURE() << p;
}

INSTANTIATE_TEST_SUITE_P(Built, GamePicture, ::testing::ValuesIn(builtPictures()),
                         [](const auto& param) { return param.param; });

TEST(GamePictures, TheMasterPaletteKeepsTheColoursTheProgramDrawsWith) {
    Colours master{};
    ASSERT_EQ(readGpl(ASSETS + "/palette.gpl", master), "");
    for (const std::string& p : colourMapProblems(master)) ADD_FAILURE() << p;
    // Opaque black inside sprites needs a second, near-black entry.
    EXPECT_LT(master[1].r + master[1].g + master[1].b, 24);
    for (std::size_t i = 0; i < 256; ++i) {
        // What the artist picks is what the display shows: 6-bit values, widened.
        EXPECT_EQ(master[i].r, widen(static_cast<std::uint8_t>(master[i].r >> 2))) << i;
        EXPECT_EQ(master[i].b, widen(static_cast<std::uint8_t>(master[i].b >> 2))) << i;
    }
}

}  // namespace
}  // namespace zalt::art

namespace zalt::art {
namespace {

// Where the program paints over the panel with colour 0, the picture holds 0
// too, so the first start dialog already looks as every later frame will.
TEST(GamePictures, ThePanelIsBlackUnderTheTickerAndTheInventoryWindow) {
    const fs::path path = GRAFIK / "display.lbm";
    if (!fs::exists(path)) GTEST_SKIP() << "display.lbm is not drawn yet";
    const std::vector<std::uint8_t> file = readAll(path);
    static PictureBuffer panel;
    ASSERT_TRUE(decodePicture(file.data(), static_cast<std::uint32_t>(file.size()), panel));
    const int top = TICKER_Y - PANEL_BLIT.dy;
    for (int y = top; y < top + 8; ++y)
        for (int x = TICKER_X; x < TICKER_X + TICKER_COLUMNS; ++x)
            ASSERT_EQ(panel.at(x, y), 0) << x << ", " << y;
    for (int y = INVENTORY_WINDOW.y; y < INVENTORY_WINDOW.y + INVENTORY_WINDOW.height; ++y)
        for (int x = INVENTORY_WINDOW.x; x < INVENTORY_WINDOW.x + INVENTORY_WINDOW.width; ++x)
            ASSERT_EQ(panel.at(x, y - PANEL_BLIT.dy), 0) << x << ", " << y;
}

}  // namespace
}  // namespace zalt::art
