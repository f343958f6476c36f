// Walking: where the hero may stand, the way he takes to an object, and the
// walk cut short by the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/walk.h"
#include "scene_fixture.h"
#include "state/object_names.h"
#include "state/world_data.h"

namespace zalt::testing {
namespace {

struct Place {
    std::int16_t x, y, facing;
    bool operator==(const Place&) const = default;
};

void PrintTo(const Place& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << " facing " << p.facing << ")";
}

// A path of steps from a start, `count` steps of (dx, dy) facing one way.
struct Leg {
    int count;
    int dx, dy;
    std::int16_t facing;
};
std::vector<Place> path(Place from, std::initializer_list<Leg> legs) {
    std::vector<Place> out;
    for (const Leg& leg : legs) {
        for (int n = 0; n < leg.count; ++n) {
            from = {static_cast<std::int16_t>(from.x + leg.dx),
                    static_cast<std::int16_t>(from.y + leg.dy), leg.facing};
            out.push_back(from);
        }
    }
    return out;
}

class WalkTest : public SceneTest {
  protected:
    // Hotspot 61 (the garden way in front of the villa) is the walk target.

    void SetUp() override {
        SceneTest::SetUp();
        machine.mouseButtonCount = 2;
        initMouse();
        paint(heroSheet(), [](int, int) { return 9; });
        machine.onFrame = [this](std::uint64_t, const std::uint8_t*, const std::uint8_t*) {
            trace.push_back({stateBlock.heroX, stateBlock.heroY, stateBlock.heroFacing});
            steps.push_back(stateBlock.heroStep);
            if (trace.size() == interruptAt) interrupt();
        };
    }

    // The floor of a room of the world, as entering it lays it out.
    static void enterFloorOf(std::int16_t room) {
        stateBlock.currentRoom = room;
        stateBlock.heroVisible = 1;
        stateBlock.perspectiveBase = stateBlock.rooms[static_cast<std::size_t>(room)].perspective;
        int column = 0;
        for (const WalkPair& pair :
             walkTableForKey(stateBlock.rooms[static_cast<std::size_t>(room)].walkTable)) {
            for (int n = 0; n < pair.count && column < 320; ++n)
                walkColumns[column++] = pair.minimumY;
        }
        ASSERT_EQ(column, 320);
    }
    static void openFloor(std::int16_t minimumY) {
        std::fill(std::begin(walkColumns), std::end(walkColumns), minimumY);
    }
    static void startAt(std::int16_t x, std::int16_t y) {
        stateBlock.heroX = x;
        stateBlock.heroY = y;
    }
    static void targetAt(std::int16_t x, std::int16_t y) {
        stateBlock.hotspots[HOTSPOT_LAUBHAUFEN_HAUS].walkX = x;
        stateBlock.hotspots[HOTSPOT_LAUBHAUFEN_HAUS].walkY = y;
    }
    // The places of the walk's own passes (the two final frames left out).
    std::vector<Place> passes() const { return {trace.begin(), trace.end() - 2}; }

    std::vector<Place> trace;
    std::vector<std::int16_t> steps;
    std::size_t interruptAt = 0;  // after this many frames of the walk
    std::function<void()> interrupt = [this] { pressKey('x', 0x2D); };
};

struct StandCase {
    const char* what;
    std::int16_t x, y;
    bool standable;
};

class StandableTest : public WalkTest, public ::testing::WithParamInterface<StandCase> {};

// Room 3: back edge 110, with the front-door recess (columns 153..197) and a
// path (27..69) reaching up to 96.
TEST_P(StandableTest, FootprintOnTheVillaFront) {
    enterFloorOf(3);
    const StandCase& c = GetParam();
    EXPECT_EQ(isStandable(c.x, c.y), c.standable);
}

INSTANTIATE_TEST_SUITE_P(Room3, StandableTest,
                         ::testing::Values(StandCase{"in_the_recess", 178, 96, true},
                                           StandCase{"one_step_right_of_it", 180, 96, false},
                                           StandCase{"above_the_recess", 178, 95, false},
                                           StandCase{"front_of_the_garden", 180, 110, true},
                                           StandCase{"left_edge", 20, 110, true},
                                           StandCase{"past_the_left_edge", 19, 110, false},
                                           StandCase{"right_edge", 301, 127, true},
                                           StandCase{"past_the_right_edge", 302, 127, false},
                                           StandCase{"below_the_room_view", 178, 128, false}),
                         [](const ::testing::TestParamInfo<StandCase>& param) {
                             return std::string(param.param.what);
                         });

// In front of the villa, from the front door to the garden: two steps right,
// where the recess ends; down one pixel a pass to the garden's edge; then right.
TEST_F(WalkTest, FrontDoorToTheGardenTakes77Passes) {
    enterFloorOf(3);
    startAt(174, 96);
    ASSERT_EQ(stateBlock.hotspots[HOTSPOT_LAUBHAUFEN_HAUS].walkX, 300);
    ASSERT_EQ(stateBlock.hotspots[HOTSPOT_LAUBHAUFEN_HAUS].walkY, 110);
    walkTo(HOTSPOT_LAUBHAUFEN_HAUS);
    EXPECT_EQ(passes(),
              path({174, 96, 0},
                   {{2, 2, 0, FACING_RIGHT}, {14, 0, 1, FACING_TOWARD}, {61, 2, 0, FACING_RIGHT}}));
    EXPECT_EQ(trace.size(), 77u + 2u);
    const Place arrived{300, 110, stateBlock.hotspots[HOTSPOT_LAUBHAUFEN_HAUS].walkFacing};
    EXPECT_EQ(trace.back(), arrived);
}

TEST_F(WalkTest, AcrossFirstThenDown) {
    enterFloorOf(3);
    openFloor(90);
    startAt(100, 100);
    targetAt(140, 110);
    walkTo(HOTSPOT_LAUBHAUFEN_HAUS);
    EXPECT_EQ(passes(), path({100, 100, 0}, {{20, 2, 0, FACING_RIGHT}, {10, 0, 1, FACING_TOWARD}}));
}

TEST_F(WalkTest, LeftAndUp) {
    enterFloorOf(3);
    openFloor(90);
    startAt(140, 110);
    targetAt(100, 100);
    walkTo(HOTSPOT_LAUBHAUFEN_HAUS);
    EXPECT_EQ(passes(), path({140, 110, 0}, {{20, -2, 0, FACING_LEFT}, {10, 0, -1, FACING_AWAY}}));
}

// Already there: still one pass, the cycle moves on once (and wraps), three frames.
TEST_F(WalkTest, WalkToWhereHeStandsRunsOnePass) {
    enterFloorOf(3);
    startAt(300, 110);
    stateBlock.heroStep = 23;
    walkTo(HOTSPOT_LAUBHAUFEN_HAUS);
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(stateBlock.heroStep, 0);
}

struct StuckCase {
    const char* what;
    std::int16_t room;
    std::int16_t floor;  // 0: the room's own, else an open floor from this row
    Place start;
    std::int16_t targetX, targetY;
    Place rest;
};

class StuckTest : public WalkTest, public ::testing::WithParamInterface<StuckCase> {};

// Where the target cannot be reached, the hero goes as far as the floor lets
// him, steps down to its front, and treads on the spot until the player
// presses something; then he is put on the target.
TEST_P(StuckTest, TreadsOnTheSpotUntilAKey) {
    const StuckCase& c = GetParam();
    enterFloorOf(c.room);
    if (c.floor != 0) openFloor(c.floor);
    startAt(c.start.x, c.start.y);
    targetAt(c.targetX, c.targetY);
    interruptAt = 300;
    walkTo(HOTSPOT_LAUBHAUFEN_HAUS);

    ASSERT_EQ(trace.size(), 302u);
    std::int16_t widest = 0;
    for (const Place& p : trace) {
        if (p.x != c.targetX) widest = std::max(widest, p.x);
    }
    EXPECT_EQ(widest, c.rest.x);
    for (std::size_t f = 200; f < 300; ++f) {
        ASSERT_EQ(trace[f], c.rest) << "frame " << f + 1;
        ASSERT_EQ(steps[f], (steps[f - 1] + 1) % 24) << "the cycle stands still at frame " << f + 1;
    }
    const Place arrived{c.targetX, c.targetY,
                        stateBlock.hotspots[HOTSPOT_LAUBHAUFEN_HAUS].walkFacing};
    EXPECT_EQ(trace.back(), arrived);
    EXPECT_EQ(machine.keysWaiting(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, StuckTest,
    ::testing::Values(
        // Columns from 232 on are closed in room 9: heroX never passes 212 from an even start.
        StuckCase{
            "room_9_closed_right_side", 9, 0, {172, 115, 0}, 240, 110, {212, 127, FACING_TOWARD}},
        // An odd target x is never met: he walks on past it to the screen's edge.
        StuckCase{"odd_target_x", 3, 90, {100, 100, 0}, 141, 100, {300, 127, FACING_TOWARD}}),
    [](const ::testing::TestParamInfo<StuckCase>& param) { return std::string(param.param.what); });

struct InterruptCase {
    const char* what;
    bool key;
    bool left;
    bool right;
};

class InterruptTest : public WalkTest, public ::testing::WithParamInterface<InterruptCase> {};

// A key or a click during the walk ends it at once: the hero stands on the
// target in its facing on both pages, and the press is used up.
TEST_P(InterruptTest, EndsTheWalkOnTheTarget) {
    const InterruptCase& c = GetParam();
    enterFloorOf(3);
    paintBackgroundPage([](int, int) { return 10; });
    startAt(174, 96);
    interruptAt = 5;
    interrupt = [this, c] {
        if (c.key) pressKey(' ', 0x39);
        machine.mouse.left = c.left;
        machine.mouse.right = c.right;
    };
    walkTo(HOTSPOT_LAUBHAUFEN_HAUS);

    EXPECT_EQ(trace.size(), 5u + 2u);
    const Place arrived{300, 110, stateBlock.hotspots[HOTSPOT_LAUBHAUFEN_HAUS].walkFacing};
    EXPECT_EQ(trace.back(), arrived);
    EXPECT_EQ(pollInput(), 0);
    EXPECT_EQ(machine.keysWaiting(), 0u);
    for (const int page : {0, 1}) {
        const std::uint8_t* pixels = display.pages[static_cast<std::size_t>(page)].data();
        int left = 320, right = -1, bottom = -1;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (pixels[320 * y + x] == 10) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
        EXPECT_EQ(bottom, 109) << "page " << page;
        EXPECT_EQ((left + right + 1) / 2, 300) << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, InterruptTest,
                         ::testing::Values(InterruptCase{"key", true, false, false},
                                           InterruptCase{"left_click", false, true, false},
                                           InterruptCase{"right_click", false, false, true}),
                         [](const ::testing::TestParamInfo<InterruptCase>& param) {
                             return std::string(param.param.what);
                         });

}  // namespace
}  // namespace zalt::testing
