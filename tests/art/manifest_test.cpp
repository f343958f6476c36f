// The manifest against the world data: every piece the game can draw is in
// it once, nothing it never draws is, and no two rectangles collide.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "state/world_data.h"
#include "tools/art/checks.h"
#include "tools/art/manifest.h"

namespace zalt::art {
namespace {

const ManifestRect* findLabel(const Manifest& m, const std::string& sheet,
                              const std::string& label) {
    for (const ManifestRect& r : m.rects)
        if (r.sheet == sheet && r.label == label) return &r;
    return nullptr;
}

TEST(Manifest, TheGamesManifestHasNoProblems) {
    for (const std::string& p : manifestProblems(manifest())) ADD_FAILURE() << p;
}

TEST(Manifest, EveryDrawablePieceOfEveryRoomIsPackedWhereTheWorldDataSays) {
    const Manifest& m = manifest();
    const StateBlock& world = initialStateBlock();
    std::set<int> listed;
    for (const ManifestRect& r : m.rects)
        if (r.layer.rfind("piece-", 0) == 0 && r.layer != "piece-82-new") {
            const int h = std::stoi(r.layer.substr(6));
            const Hotspot& hotspot = world.hotspots[static_cast<std::size_t>(h)];
            EXPECT_EQ(r.rect,
                      (SheetRect{hotspot.pieceX, hotspot.pieceY, hotspot.width, hotspot.height}))
                << h;
            EXPECT_EQ(r.source.x, hotspot.x);
            EXPECT_EQ(r.source.y, hotspot.y);
            listed.insert(h);
        }
    // Shared rectangles are listed under their first user.
    for (int h : {53, 58, 63, 71, 82, 110, 119, 132, 134, 160})
        EXPECT_TRUE(listed.contains(h)) << h;
    // Mask 0 and the two pieces whose things never get a state are never drawn.
    for (int h : {67, 79, 108, 114, 151, 152, 153, 161, 162, 164})
        EXPECT_FALSE(listed.contains(h)) << h;
    EXPECT_NE(findLabel(m, "eink2_o", "132/162"), nullptr);
    EXPECT_NE(findLabel(m, "eink2_o", "134/164"), nullptr);
    EXPECT_NE(findLabel(m, "comput_o", "110/bird0"), nullptr);
}

TEST(Manifest, InterfaceRectanglesComeFromTheHotspotsAndTheFrameTables) {
    const Manifest& m = manifest();
    // Button 0 on the panel, the start dialog's right button, the pad's clear key.
    EXPECT_EQ(findLabel(m, "display", "30")->rect, (SheetRect{16, 16, 30, 15}));
    const ManifestRect* pad = findLabel(m, "display", "pad");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->rect, NUMBER_PAD_RECT);
    EXPECT_EQ(findLabel(m, "display", "11")->rect, (SheetRect{43, 116, 23, 11}));
    EXPECT_EQ(findLabel(m, "display", "bar")->rect, (SheetRect{223, 116, 60, 11}));
    int heroFrames = 0;
    for (const ManifestRect& r : m.rects) heroFrames += (r.sheet == "held" || r.sheet == "held_s");
    EXPECT_EQ(heroFrames, 48);
    EXPECT_EQ(findLabel(m, "fahrrada", "b4"), nullptr);  // never shown
    EXPECT_EQ(findLabel(m, "anwalt_a", "head9")->rect, (SheetRect{141, 50, 47, 50}));
    EXPECT_EQ(findLabel(m, "auto", "car3")->rect, (SheetRect{240, 144, 61, 32}));
}

TEST(Manifest, RoomPicturesComeFromTheRoomTable) {
    const Manifest& m = manifest();
    for (const char* name :
         {"haus",     "haus_o",   "anwalt",   "anwalt_a", "wohnzimm", "wohnzi_o", "garten",
          "garten_o", "kueche",   "kueche_o", "keller",   "keller_o", "computer", "comput_o",
          "imbiss",   "imbiss_o", "einkauf1", "eink1_o",  "einkauf2", "eink2_o",  "goebel",
          "goebel_o", "inge",     "inge_o",   "auto"})
        EXPECT_NE(m.picture(name), nullptr) << name;
    EXPECT_EQ(m.picture("wohnzi_o")->source, "rooms/wohnzimm.svg");
    EXPECT_EQ(m.picture("auto")->base, Base::Layer);
    EXPECT_EQ(m.pictures.size(), 36u);
    EXPECT_EQ(pictureNameOfFile("grafik\\haus_o.lbm"), "haus_o");
    EXPECT_EQ(pictureNameOfFile("haus_o.lbm"), "");
}

TEST(Manifest, CollisionsInADamagedWorldAreReported) {
    StateBlock world = initialStateBlock();
    // Piece 54 moved onto piece 53 in haus_o, piece 56 pushed off the sheet.
    world.hotspots[54].pieceY = 30;
    world.hotspots[56].pieceX = 310;
    // Two users of one rectangle drawn at different places.
    world.hotspots[162].x = 10;
    const std::vector<std::string> problems = manifestProblems(buildManifest(world));
    auto mentions = [&](const std::string& a, const std::string& b) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(a) != std::string::npos && p.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(mentions("haus_o 53", "overlaps haus_o 54"));
    EXPECT_TRUE(mentions("haus_o 56", "outside its sheet"));
    EXPECT_TRUE(mentions("132", "different places"));
    EXPECT_EQ(problems.size(), 3u);
}

}  // namespace
}  // namespace zalt::art
