// The room view: the scaled copy of the hero, his frames and size, and the
// order of pieces and hero by depth.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "scene/compose.h"
#include "scene/frame_tables.h"
#include "scene_fixture.h"

namespace zalt::testing {
namespace {

// The source elements in the order they come out: element k (counted in the
// order they are visited) comes out `usual` times unless listed otherwise.
std::vector<int> emitted(int source, int usual, const std::map<int, int>& otherwise,
                         bool mirrored) {
    // A visit index is turned into a source element only when it is pushed, so the exceptions stay
    // tied to the visiting order. With source 46 mirrored, a count of 0 for visit 6 leaves out
    // element 45 - 6 = 39.
    std::vector<int> out;
    for (int visit = 0; visit < source; ++visit) {
        const auto found = otherwise.find(visit);
        const int times = found == otherwise.end() ? usual : found->second;
        for (int n = 0; n < times; ++n) out.push_back(mirrored ? source - 1 - visit : visit);
    }
    return out;
}

// The repeats must add up to destination, because the test reads exactly that many pixels and
// compares whole vectors. For 10 to 21, nine elements twice and one three times make 18 + 3 = 21.
struct AxisCase {
    // Becomes the suffix of the test's name, so it must be unique within its suite and hold
    // nothing but letters, digits and underscores.
    const char* what;
    int source;
    int destination;
    bool mirrored;
    int usual;
    // Keyed by visit, not by source element, which is why a mirrored case lists the same keys as
    // its plain twin.
    std::map<int, int> otherwise;
};

// SceneTest already brings gtest's Test base, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ScaledBlitAxisTest : public SceneTest, public ::testing::WithParamInterface<AxisCase> {};

// Columns and rows follow one rule; only the columns are ever mirrored.
TEST_P(ScaledBlitAxisTest, DropsAndRepeatsTheRightElements) {
    const AxisCase& c = GetParam();
    // Row 0 numbers its columns and column 200 numbers its rows, each from 1, because colour 0 is
    // transparent and could not be told from an empty page. The row pattern ends at column 99, so
    // a source longer than 100 would read blanks.
    paint(heroSheet(), [](int x, int y) {
        return y == 0 && x < 100 ? x + 1 : x == 200 ? y + 1 : 0;
    });
    const auto mirror = static_cast<std::int16_t>(c.mirrored ? -1 : 1);
    const auto s = static_cast<std::int16_t>(c.source);
    const auto d = static_cast<std::int16_t>(c.destination);

    // The order is source x, y, width, height, then page x, y, width, height, then the mirror
    // sign. A source one row high, copied one row high, leaves the columns as the sole thing that
    // scales.
    scaledBlit({0, 0, s, 1, 10, 20, d, 1, mirror});
    std::vector<int> columns;
    // Taking 1 off undoes the numbering of the sheet, so a page pixel that was never written reads
    // as -1 and can't pass for element 0.
    for (int x = 10; x < 10 + c.destination; ++x) columns.push_back(drawPixel(x, 20) - 1);
    EXPECT_EQ(columns, emitted(c.source, c.usual, c.otherwise, c.mirrored));
    EXPECT_EQ(drawPixel(10 + c.destination, 20), 0) << "more columns than asked for";

    // Both copies start at (10, 20). Without clearing, a pixel left by the column copy could hide
    // a row that was not drawn.
    fillDrawPage(0);
    // The mirror sign is passed here too, while the expected rows are built unmirrored: a mirrored
    // copy must not turn the picture upside down.
    scaledBlit({200, 0, 1, s, 10, 20, 1, d, mirror});
    std::vector<int> rows;
    for (int y = 20; y < 20 + c.destination; ++y) rows.push_back(drawPixel(10, y) - 1);
    EXPECT_EQ(rows, emitted(c.source, c.usual, c.otherwise, false));
    EXPECT_EQ(drawPixel(10, 20 + c.destination), 0) << "more rows than asked for";
}

// The counts can be checked by hand: 46 to 40 drops six elements of 46, 10 to 20 shows each twice,
// and 10 to 1 shows the first visited one alone. For the mirrored 10 to 1 that is source column 9.
INSTANTIATE_TEST_SUITE_P(
    Examples, ScaledBlitAxisTest,
    ::testing::Values(AxisCase{"shrink_46_to_40",
                               46,
                               40,
                               false,
                               1,
                               {{6, 0}, {13, 0}, {19, 0}, {26, 0}, {32, 0}, {39, 0}}},
                      AxisCase{"double_10_to_20", 10, 20, false, 2, {}},
                      AxisCase{"grow_10_to_21", 10, 21, false, 2, {{5, 3}}},
                      AxisCase{"shrink_10_to_1", 10, 1, false, 0, {{0, 1}}},
                      AxisCase{"same_66_to_66", 66, 66, false, 1, {}},
                      AxisCase{"mirrored_46_to_40",
                               46,
                               40,
                               true,
                               1,
                               {{6, 0}, {13, 0}, {19, 0}, {26, 0}, {32, 0}, {39, 0}}},
                      AxisCase{"mirrored_10_to_21", 10, 21, true, 2, {{5, 3}}},
                      AxisCase{"mirrored_10_to_1", 10, 1, true, 0, {{0, 1}}}),
    [](const ::testing::TestParamInfo<AxisCase>& param) { return std::string(param.param.what); });

// A transparent source pixel leaves the page as it was, and the copy goes on
// one row further down all the same.
TEST_F(SceneTest, TransparentPixelsKeepThePageAndStillTakeTheirRow) {
    // Rows 0, 2 and 4 get colours 1, 3 and 5; rows 1 and 3 are transparent.
    paint(heroSheet(), [](int x, int y) { return x == 0 && y < 5 && y % 2 == 0 ? y + 1 : 0; });
    // A page colour other than 0 shows the difference between a pixel left alone and one
    // overwritten with the transparent colour.
    fillDrawPage(200);
    // Five rows become ten, so each source row takes two page rows. Transparent row 1 covers y 42
    // and 43, and row 2 must still begin at y 44.
    scaledBlit({0, 0, 1, 5, 30, 40, 1, 10, 1});
    std::vector<int> rows;
    for (int y = 40; y < 50; ++y) rows.push_back(drawPixel(30, y));
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 200, 200, 3, 3, 200, 200, 5, 5}));
}

struct EmptyCase {
    const char* what;
    ScaledBlitRect request;
};

class ScaledBlitEmptyTest : public SceneTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(ScaledBlitEmptyTest, DrawsNothing) {
    // With no transparent pixel anywhere in the sheet, a single pixel copied by mistake makes the
    // box non-empty.
    paint(heroSheet(), [](int, int) { return 7; });
    scaledBlit(GetParam().request);
    EXPECT_TRUE(boxNot(0).empty());
}

// Zero and negative sizes must end the copy before anything is written. A source rectangle running
// past the sheet, here x 300 to 339, is refused whole, unlike a destination over the page's edge,
// which is cut. Page x 320 is the first column beyond the page.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaledBlitEmptyTest,
    ::testing::Values(EmptyCase{"source_width_0", {0, 0, 0, 10, 50, 50, 10, 10, 1}},
                      EmptyCase{"source_height_0", {0, 0, 10, 0, 50, 50, 10, 10, 1}},
                      EmptyCase{"width_0", {0, 0, 10, 10, 50, 50, 0, 10, 1}},
                      EmptyCase{"height_0", {0, 0, 10, 10, 50, 50, 10, 0, 1}},
                      EmptyCase{"width_negative", {0, 0, 10, 10, 50, 50, -11, 10, 1}},
                      EmptyCase{"height_negative", {0, 0, 10, 10, 50, 50, 10, -3, 1}},
                      EmptyCase{"source_past_the_sheet", {300, 0, 40, 10, 50, 50, 40, 10, 1}},
                      EmptyCase{"wholly_off_the_page", {0, 0, 10, 10, 320, 50, 10, 10, 1}}),
    [](const ::testing::TestParamInfo<EmptyCase>& param) { return std::string(param.param.what); });

// The page position to which the reference copy is moved; source, size and mirroring stay the
// same.
struct ClipCase {
    const char* what;
    std::int16_t dx, dy;
};

class ScaledBlitClipTest : public SceneTest, public ::testing::WithParamInterface<ClipCase> {};

// Off the page nothing is written, on it exactly what an unclipped copy
// would have put there: no wrap into the next row, no shift.
TEST_P(ScaledBlitClipTest, WritesOnlyThePartOnThePage) {
    // The colours run from 1 to 254, so none is transparent. A step of 7 per column and 3 per row
    // makes a copy that is off by one pixel show up.
    paint(heroSheet(), [](int x, int y) { return 1 + (x * 7 + y * 3) % 254; });
    const ClipCase& c = GetParam();
    // Lies wholly on the page, at x 100 to 144 and y 60 to 109, so its result is unclipped. It
    // grows and mirrors as well, so that clipping is tested together with both.
    const ScaledBlitRect reference{10, 5, 30, 40, 100, 60, 45, 50, -1};
    scaledBlit(reference);
    // A copy of the page, since the same page is cleared and drawn on again below.
    const std::vector<std::uint8_t> whole(drawPagePixels(), drawPagePixels() + PAGE_BYTES);

    fillDrawPage(0);
    ScaledBlitRect moved = reference;
    moved.dx = c.dx;
    moved.dy = c.dy;
    scaledBlit(moved);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            // Maps a page pixel back to its place in the reference copy. With dx -20, page column
            // 0 is reference column 120, so the first 20 columns must be skipped and not squeezed
            // in.
            const int rx = x - c.dx + 100;
            const int ry = y - c.dy + 60;
            const bool inside = rx >= 100 && rx < 145 && ry >= 60 && ry < 110;
            // The index is worked out only when the pixel is inside; elsewhere rx and ry may lie
            // off the page, and the expected colour is the cleared page's 0.
            ASSERT_EQ(drawPixel(x, y), inside ? whole[static_cast<std::size_t>(320 * ry + rx)] : 0)
                << "at " << x << ", " << y;
        }
    }
}

// Each case leaves a part in view: 25 columns at the left, 20 at the right, 20 rows at the top, 30
// at the bottom, and 30 columns by 20 rows in the corner.
INSTANTIATE_TEST_SUITE_P(Edges, ScaledBlitClipTest,
                         ::testing::Values(ClipCase{"left", -20, 60}, ClipCase{"right", 300, 60},
                                           ClipCase{"top", 100, -30}, ClipCase{"bottom", 100, 170},
                                           ClipCase{"corner", 290, 180}),
                         [](const ::testing::TestParamInfo<ClipCase>& param) {
                             return std::string(param.param.what);
                         });

// Pairs a facing and a walking step with the index into HERO_FRAME_RECTS they must select, and
// tells whether that frame is drawn turned round.
struct FrameCase {
    const char* what;
    std::int16_t facing;
    std::int16_t step;
    std::size_t frame;
    bool mirrored;
};

class HeroFrameTest : public SceneTest, public ::testing::WithParamInterface<FrameCase> {};

// At scale 128 the frame is copied one to one, so the page shows exactly the
// sheet's rectangle, turned round where the cycle mirrors it.
TEST_P(HeroFrameTest, DrawsTheCycleFrameAtItsFeet) {
    const FrameCase& c = GetParam();
    const SheetRect& frame = HERO_FRAME_RECTS[c.frame];
    paint(heroSheet(), [](int x, int y) { return 1 + (x * 7 + y * 3) % 254; });
    placeHero(160, 100, 156, c.facing, c.step);  // 156 + 100 - 128 = 128
    drawHero();

    // The box equals the frame's full rectangle because the pattern holds no 0. heroY is the row
    // just below the feet, so heroY 100 ends at row 99, and heroX is the middle: a frame 46 wide
    // starts at 160 - 23 = 137.
    const Box box = boxNot(0);
    EXPECT_EQ(box.width(), frame.width);
    EXPECT_EQ(box.height(), 66);
    EXPECT_EQ(box.left, 160 - frame.width / 2);
    EXPECT_EQ(box.bottom, 99);
    for (int y = 0; y < 66; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // In a mirrored frame 46 wide, screen column 0 shows frame column 45. Rows are never
            // reversed.
            const int sheetX = frame.x + (c.mirrored ? frame.width - 1 - x : x);
            ASSERT_EQ(drawPixel(box.left + x, box.top + y), heroSheet().at(sheetX, frame.y + y))
                << "at " << x << ", " << y;
        }
    }
}

// The expected frames fit two steps to a frame. Left and right share frames 0 to 11, with right
// mirrored: step 5 gives 5 / 2 = 2. Away starts at frame 18 and toward at 12, each with six
// frames, and from step 12 on they repeat mirrored: away at step 23 is 18 + 11 / 2 = 23.
INSTANTIATE_TEST_SUITE_P(
    Cycle, HeroFrameTest,
    ::testing::Values(FrameCase{"left_first", FACING_LEFT, 0, 0, false},
                      FrameCase{"left_last", FACING_LEFT, 23, 11, false},
                      FrameCase{"right_step_5_is_frame_2_mirrored", FACING_RIGHT, 5, 2, true},
                      FrameCase{"away_first", FACING_AWAY, 0, 18, false},
                      FrameCase{"away_step_23_is_frame_23_mirrored", FACING_AWAY, 23, 23, true},
                      FrameCase{"toward_step_13_is_frame_12_mirrored", FACING_TOWARD, 13, 12, true},
                      FrameCase{"toward_step_11", FACING_TOWARD, 11, 17, false}),
    [](const ::testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.what); });

struct SizeCase {
    const char* what;
    std::uint8_t perspective;
    std::int16_t heroY;
    int width;  // 0: nothing drawn
    int height;
};

class HeroSizeTest : public SceneTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HeroSizeTest, ScalesFrameZeroForItsDepth) {
    const SizeCase& c = GetParam();
    paint(heroSheet(), [](int, int) { return 9; });
    placeHero(160, c.heroY, c.perspective);
    drawHero();
    const Box box = boxNot(0);
    EXPECT_EQ(box.width(), c.width);
    EXPECT_EQ(box.height(), c.height);
    // An empty box has no meaningful edges, so the position is checked only where the hero is
    // drawn.
    if (c.width > 0) {
        EXPECT_EQ(box.left, 160 - c.width / 2);
        EXPECT_EQ(box.bottom, c.heroY - 1);
    }
}

// The scale is perspective + heroY - 128, and frame 0 measures 46 by 66 at scale 128, with
// fractions dropped. Scale 94 gives 46 * 94 / 128 = 33 and 66 * 94 / 128 = 48. At scale 2 the
// height would still be 1, but the width is 0 and nothing may be drawn.
INSTANTIATE_TEST_SUITE_P(Scales, HeroSizeTest,
                         ::testing::Values(SizeCase{"indoors_scale_130", 160, 98, 46, 67},
                                           SizeCase{"villa_front_scale_94", 112, 110, 33, 48},
                                           SizeCase{"room_14_front_scale_154", 160, 122, 55, 79},
                                           SizeCase{"scale_2_makes_width_0", 0, 130, 0, 0},
                                           SizeCase{"scale_1_makes_both_0", 0, 129, 0, 0},
                                           SizeCase{"negative_scale", 0, 100, 0, 0}),
                         [](const ::testing::TestParamInfo<SizeCase>& param) {
                             return std::string(param.param.what);
                         });

TEST_F(SceneTest, HeroOnlyWhenVisibleIsOne) {
    paint(heroSheet(), [](int, int) { return 9; });
    for (const int visible : {0, 2, 255}) {
        placeHero(160, 100, 156);
        // Set after placeHero, so the tested value is the one drawHero sees. Any value but 1 hides
        // him, not just 0.
        stateBlock.heroVisible = static_cast<std::uint8_t>(visible);
        drawHero();
        EXPECT_TRUE(boxNot(0).empty()) << visible;
    }
}

// heroX 20 with the widest frame at scale 154 reaches 7 columns past the left
// edge: those are cut, the rest is the hero as he would look further right,
// and nothing wraps round to the right edge.
TEST_F(SceneTest, HeroAtTheLeftEdgeIsCut) {
    paint(heroSheet(), [](int x, int y) { return 1 + (x * 7 + y * 3) % 254; });
    placeHero(120, 122, 160);
    drawHero();
    const std::vector<std::uint8_t> whole(drawPagePixels(), drawPagePixels() + PAGE_BYTES);
    // Frame 0 is 55 wide at this scale, and half of it, rounded down, is 27. This position is 100
    // columns right of the one tested, which explains the + 100 in the comparison.
    ASSERT_EQ(boxNot(0).left, 120 - 27);

    fillDrawPage(0);
    placeHero(20, 122, 160);
    drawHero();
    const Box box = boxNot(0);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.width(), 55 - 7);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < box.width(); ++x) {
            ASSERT_EQ(drawPixel(x, y), whole[static_cast<std::size_t>(320 * y + x + 100)])
                << x << ", " << y;
        }
    }
}

// Feet below the room view (a damaged saved game, a bad arrival point) cut
// the hero at the view's last row: the panel shows nothing of him, and what
// shows above is the hero as he is drawn there.
TEST_F(SceneTest, HeroIsCutAtTheRoomViewsBottom) {
    paint(heroSheet(), [](int x, int y) { return 1 + (x * 7 + y * 3) % 254; });
    // Feet at 127 end at row 126 and are not cut. Feet at 150 give scale 122 and rows 88 to 149,
    // feet at 199 scale 171 and rows 111 to 198; both must stop at row 127.
    for (const std::int16_t feet : {std::int16_t{127}, std::int16_t{150}, std::int16_t{199}}) {
        fillDrawPage(0);
        placeHero(160, feet, 100);
        drawHero();
        const Box box = boxNot(0);
        ASSERT_FALSE(box.empty()) << feet;
        EXPECT_LE(box.bottom, 127) << "feet at " << feet;
        if (feet == 127) continue;
        // The same frame and scale drawn whole, lifted so that it ends in view.
        const std::vector<std::uint8_t> cut(drawPagePixels(), drawPagePixels() + PAGE_BYTES);
        fillDrawPage(0);
        // Raising the perspective by as much as the feet go up keeps the scale: for feet 150 the
        // lift is 23, and 123 + 127 - 128 is again 122.
        const auto lift = static_cast<std::int16_t>(feet - 127);
        placeHero(160, 127, static_cast<std::uint8_t>(100 + lift));
        drawHero();
        // Equal sizes: the scale is perspective + feet - 128 both times.
        const Box whole = boxNot(0);
        ASSERT_EQ(whole.width(), box.width()) << feet;
        for (int y = box.top; y <= 127; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                // Row y of the cut hero matches the row lift higher in the whole one, so row 127
                // with feet at 150 is compared with row 104.
                ASSERT_EQ(cut[static_cast<std::size_t>(320 * y + x)], drawPixel(x, y - lift))
                    << "feet " << feet << " at " << x << ", " << y;
            }
        }
    }
}

// What counts for depth is y + height, the row just below the piece, held against heroY.
struct Piece {
    std::int16_t showMask;
    std::int16_t state;
    std::int16_t y;
    std::int16_t height;
};

// A room of our own: hotspots 53 on of room 4, each a solid block of colour
// 20 + k in the overlay, all covering the probe point.
class ComposeTest : public SceneTest {
  protected:
    // Background, hero, pieces and the panel's 250 all have different colours, so one pixel tells
    // what was drawn last.
    static constexpr std::uint8_t BACKGROUND = 10;
    static constexpr std::uint8_t HERO = 99;
    static constexpr int PROBE_X = 160;
    static constexpr int PROBE_Y = 70;

    void SetUp() override {
        SceneTest::SetUp();
        paintBackgroundPage([](int, int) { return BACKGROUND; });
        // Differs from the background, so that restored rows can be told from rows composeScene
        // left alone.
        fillDrawPage(250);
        paint(heroSheet(), [](int, int) { return HERO; });
        paint(overlay(), [](int x, int) { return 20 + x / 40; });
        stateBlock.currentRoom = 4;
        stateBlock.rooms[4].firstHotspot = 53;
        // Drops the room's own hotspots; the ones a test adds are then the only ones in it.
        stateBlock.rooms[4].hotspotCount = 0;
        placeHero(PROBE_X, 100, 156);  // frame 0 one to one: x 137..182, y 34..99
    }

    // Piece k: the overlay's block k, on screen at x 150..169 from y on.
    static void addPiece(const Piece& piece) {
        // The old count is the new piece's index, so pieces follow each other without a gap from
        // hotspot 53, in the order they are added.
        const int k = stateBlock.rooms[4].hotspotCount++;
        Hotspot& h = stateBlock.hotspots[static_cast<std::size_t>(53 + k)];
        // Every piece gets a thing of its own, because the state that decides whether it shows is
        // kept in the thing and not in the hotspot.
        h.thing = static_cast<std::int16_t>(90 + k);
        h.showMask = piece.showMask;
        // Blocks lie 40 columns apart in the overlay, which matches the 20 + x / 40 painted in
        // SetUp: piece 2 reads from x 80 and is colour 22.
        h.pieceX = static_cast<std::int16_t>(40 * k);
        h.pieceY = 0;
        h.width = 20;
        h.height = piece.height;
        h.x = 150;
        h.y = piece.y;
        stateBlock.things[static_cast<std::size_t>(90 + k)].state = piece.state;
    }
    static std::uint8_t pieceColour(int k) { return static_cast<std::uint8_t>(20 + k); }
};

struct DepthCase {
    const char* what;
    std::vector<Piece> pieces;  // each covers the probe point
    bool heroVisible;
    int onTop;  // -1 the hero, -2 the background, k piece k
};

class DepthTest : public ComposeTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthTest, TheRightOneEndsOnTop) {
    const DepthCase& c = GetParam();
    // The order of adding is the hotspot order and so part of the test; swapping two pieces can
    // change which one ends on top.
    for (const Piece& piece : c.pieces) addPiece(piece);
    stateBlock.heroVisible = c.heroVisible ? 1 : 0;
    composeScene();
    const std::uint8_t expected = c.onTop == -1   ? HERO
                                  : c.onTop == -2 ? BACKGROUND
                                                  : pieceColour(c.onTop);
    EXPECT_EQ(drawPixel(PROBE_X, PROBE_Y), expected);
}

// Every bit is set, so as a mask it shares a bit with any state but 0.
constexpr std::int16_t ALL = -1;

// The feet are at 100. The hero is drawn just before the first hotspot whose bottom is greater
// than 100, or last if there is none. Bottoms 80, 110, 80 give piece 0, hero, piece 1, piece 2, so
// piece 2 covers him although it ends above his feet. A hotspot that is not drawn still fixes his
// place: skipping it would put him last, on top of piece 1.
INSTANTIATE_TEST_SUITE_P(
    Order, DepthTest,
    ::testing::Values(
        DepthCase{"no_hotspots", {}, true, -1},
        DepthCase{"bottom_equal_to_feet_hero_in_front", {{ALL, 1, 40, 60}}, true, -1},
        DepthCase{"bottom_below_feet_hero_behind", {{ALL, 1, 40, 61}}, true, 0},
        DepthCase{"all_above_feet_hero_last", {{ALL, 1, 40, 40}, {ALL, 1, 50, 45}}, true, -1},
        DepthCase{"behind_the_first_low_one_and_all_after",
                  {{ALL, 1, 40, 40}, {ALL, 1, 40, 70}, {ALL, 1, 60, 20}},
                  true,
                  2},
        DepthCase{"in_front_of_earlier_ones", {{ALL, 1, 40, 70}, {ALL, 1, 40, 40}}, true, 1},
        DepthCase{"undrawn_mask_0_still_places_hero", {{0, 1, 40, 61}, {ALL, 1, 40, 40}}, true, 1},
        DepthCase{"undrawn_mask_5_still_places_hero",
                  {{MASK_REMOVED, 1, 40, 61}, {ALL, 1, 40, 40}},
                  true,
                  1},
        DepthCase{"undrawn_state_5_still_places_hero",
                  {{ALL, STATE_GONE, 40, 61}, {ALL, 1, 40, 40}},
                  true,
                  1},
        DepthCase{"hidden_hero_pieces_only", {{ALL, 1, 40, 40}}, false, 0},
        DepthCase{"hidden_hero_no_pieces", {}, false, -2}),
    [](const ::testing::TestParamInfo<DepthCase>& param) { return std::string(param.param.what); });

struct PieceCase {
    const char* what;
    std::int16_t showMask;
    std::int16_t state;
    bool shown;
};

class PieceTest : public ComposeTest, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(PieceTest, ShowsWhenMaskAndStateShareABit) {
    const PieceCase& c = GetParam();
    // The piece ends at 80, above the feet, so a visible hero would be drawn over it and cover the
    // probe point.
    stateBlock.heroVisible = 0;
    addPiece({c.showMask, c.state, 40, 40});
    composeScene();
    EXPECT_EQ(drawPixel(PROBE_X, PROBE_Y), c.shown ? pieceColour(0) : BACKGROUND);
}

// Mask 4 with state 4 shares a bit and shows; 4 with 3 shares none. STATE_GONE and MASK_REMOVED
// override the bit test: each hides the piece even when the other side has all bits set.
INSTANTIATE_TEST_SUITE_P(
    Masks, PieceTest,
    ::testing::Values(PieceCase{"open_door", 128, STATE_OPEN, true},
                      PieceCase{"closed_door", 128, 0, false}, PieceCase{"lying_about", 4, 4, true},
                      PieceCase{"no_common_bit", 4, 3, false}, PieceCase{"all_bits", ALL, 3, true},
                      PieceCase{"all_bits_state_0", ALL, 0, false},
                      PieceCase{"all_bits_state_gone", ALL, STATE_GONE, false},
                      PieceCase{"mask_removed", MASK_REMOVED, ALL, false},
                      PieceCase{"mask_0", 0, ALL, false}, PieceCase{"decor", MASK_DECOR, 1, true}),
    [](const ::testing::TestParamInfo<PieceCase>& param) { return std::string(param.param.what); });

// The room view comes back from the background page; the panel rows are not touched.
TEST_F(ComposeTest, RestoresTheRoomViewOnly) {
    stateBlock.heroVisible = 0;
    composeScene();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(drawPixel(x, y), y < 128 ? BACKGROUND : 250) << x << ", " << y;
    }
}

// A piece that would reach below the room view (a damaged saved game) is cut
// at the view's last row: the panel keeps what it shows, and the part in the
// view is drawn as a whole piece would be.
TEST_F(ComposeTest, PiecesAreCutAtTheRoomViewsBottom) {
    stateBlock.heroVisible = 0;
    struct Case {
        std::int16_t y;
        std::int16_t height;
    };
    // The bottoms are 128, 249, 200, 148 and 190. The first just fits, the second reaches past the
    // page itself, the fourth starts below the view and must leave no trace, and the last is cut
    // at the top as well.
    for (const Case c :
         {Case{40, 88}, Case{73, 176}, Case{120, 80}, Case{128, 20}, Case{-10, 200}}) {
        // Starting the count again makes each piece number 0, so it replaces the one before and
        // keeps the colour of pieceColour(0).
        stateBlock.rooms[4].hotspotCount = 0;
        addPiece({ALL, 1, c.y, c.height});
        fillDrawPage(250);
        composeScene();
        for (int y = 0; y < 200; ++y) {
            const bool inPiece = y >= c.y && y < c.y + c.height;
            for (int x = 0; x < 320; ++x) {
                // The panel is asked about first, because inPiece knows nothing of the view's end
                // and is also true for the rows that must be cut.
                const std::uint8_t expected = y >= 128                         ? 250
                                              : inPiece && x >= 150 && x < 170 ? pieceColour(0)
                                                                               : BACKGROUND;
                ASSERT_EQ(drawPixel(x, y), expected) << "piece at y " << c.y << " height "
                                                     << c.height << ", pixel " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace zalt::testing
