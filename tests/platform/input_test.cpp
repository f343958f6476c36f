// Input codes, the mouse and the arrow-key pointer.
#include <gtest/gtest.h>

#include "platform/hit_test.h"
#include "platform_fixture.h"

namespace zalt::testing {
namespace {

// Feeds keys and mouse states to the machine and checks the codes, pointer positions and hotspots
// that come out. presentFrame reads the mouse or, without one, an arrow key into the global
// pointer; pollInput then turns a fresh button press or a waiting key into one code. A press is
// judged by comparing one present with the one before, so a test has to present after changing a
// button. hitTest works from the same pointer.
class InputTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        initDisplay();
    }
    void startMouse() {
        // initMouse takes the button count from the machine, so it has to be set first; 0 buttons
        // means there is no mouse.
        machine.mouseButtonCount = 2;
        initMouse();
    }
    void startWithoutMouse() {
        machine.mouseButtonCount = 0;
        initMouse();
    }
};

struct PrecedenceCase {
    const char* what;
    bool key;
    bool left;
    bool right;
    std::uint16_t code;
};

class PrecedenceTest : public InputTest, public ::testing::WithParamInterface<PrecedenceCase> {};

// A fresh right press beats a left press, which beats a key; the key is lost.
TEST_P(PrecedenceTest, OneCodePerPollAndTheKeyIsGone) {
    const PrecedenceCase c = GetParam();
    startMouse();
    if (c.key) pressKey('a', 0x1E);
    machine.mouse.left = c.left;
    machine.mouse.right = c.right;
    presentFrame();
    EXPECT_EQ(pollInput(), c.code);
    // When a button wins, the same poll still takes the key out of the buffer, so 'a' cannot turn
    // up later as a stale answer.
    EXPECT_EQ(machine.keysWaiting(), 0u);
    // The button state changes only in presentFrame: key_and_left gives KEY_ENTER twice, while key
    // alone gives 'a' and then 0.
    EXPECT_EQ(pollInput(), c.left || c.right ? c.code : 0);  // same press until the next present
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PrecedenceTest,
    ::testing::Values(PrecedenceCase{"nothing", false, false, false, 0},
                      PrecedenceCase{"key", true, false, false, 'a'},
                      PrecedenceCase{"key_and_left", true, true, false, KEY_ENTER},
                      PrecedenceCase{"key_and_right", true, false, true, KEY_SPACE},
                      PrecedenceCase{"left_and_right", false, true, true, KEY_SPACE},
                      PrecedenceCase{"all", true, true, true, KEY_SPACE}),
    [](const ::testing::TestParamInfo<PrecedenceCase>& param) {
        return std::string(param.param.what);
    });

TEST_F(InputTest, KeysWithoutCharacterGiveTheirScanCode) {
    startMouse();
    pressKey(0, 0x3B);
    pressKey(0, 0x48);
    pressKey(KEY_ESCAPE, 0x01);
    // A key without a character gives 256 + its scan code, here 315, so it cannot collide with a
    // character. Escape has one and gives that, not its scan code.
    EXPECT_EQ(pollInput(), 256 + 0x3B);
    EXPECT_EQ(pollInput(), KEY_UP);
    EXPECT_EQ(pollInput(), KEY_ESCAPE);
    EXPECT_EQ(pollInput(), 0);
}

TEST_F(InputTest, AHeldButtonCountsOnceUntilPressedAgain) {
    startMouse();
    machine.mouse.left = true;
    presentFrame();
    EXPECT_EQ(pollInput(), KEY_ENTER);
    // The button is down in this present and in the one before, so it no longer counts as fresh.
    presentFrame();
    EXPECT_EQ(pollInput(), 0);
    presentFrame();
    EXPECT_EQ(pollInput(), 0);
    machine.mouse.left = false;
    presentFrame();
    EXPECT_EQ(pollInput(), 0);
    machine.mouse.left = true;
    presentFrame();
    EXPECT_EQ(pollInput(), KEY_ENTER);
}

TEST_F(InputTest, MouseIsCentredAndKeptInItsRange) {
    startMouse();
    EXPECT_EQ(pointer.mousePresent, 2);
    presentFrame();
    EXPECT_EQ(pointer.pointerX, 168);
    EXPECT_EQ(pointer.pointerY, 108);
    machine.mouse.x = 400;
    machine.mouse.y = 199;
    presentFrame();
    // The mouse may go to x = 319, beyond the 312 where the arrow keys stop, while y = 199 is held
    // at 192.
    EXPECT_EQ(pointer.pointerX, 319);
    EXPECT_EQ(pointer.pointerY, 192);
}

TEST_F(InputTest, WithoutMouseButtonsNeverCount) {
    startWithoutMouse();
    EXPECT_EQ(pointer.mousePresent, 0);
    machine.mouse.left = true;
    presentFrame();
    EXPECT_EQ(pollInput(), 0);
}

struct ArrowCase {
    const char* what;
    std::int16_t startX;
    std::int16_t startY;
    std::uint8_t scan;
    int presses;
    std::int16_t endX;
    std::int16_t endY;
};

class ArrowTest : public InputTest, public ::testing::WithParamInterface<ArrowCase> {};

// One arrow key per frame moves the pointer by 8 within 0..312 and 0..192;
// every key is taken out of the buffer, also where the pointer cannot move.
TEST_P(ArrowTest, MovesInStepsOfEightAndStopsAtTheEdges) {
    const ArrowCase c = GetParam();
    startWithoutMouse();
    EXPECT_EQ(pointer.pointerX, 160);
    EXPECT_EQ(pointer.pointerY, 96);
    pointer.pointerX = c.startX;
    pointer.pointerY = c.startY;
    for (int i = 0; i < c.presses; ++i) {
        pressKey(0, c.scan);
        presentFrame();
        // presentFrame has already taken the key, so the poll after it finds nothing.
        ASSERT_EQ(machine.keysWaiting(), 0u);
        ASSERT_EQ(pollInput(), 0);
    }
    EXPECT_EQ(pointer.pointerX, c.endX);
    EXPECT_EQ(pointer.pointerY, c.endY);
}

// A step that would leave the range is dropped, not shortened: from 7, 7 - 8 is below 0 and x
// stays 7. From 296 the first two of four presses reach 304 and 312, the others do nothing.
INSTANTIATE_TEST_SUITE_P(
    Moves, ArrowTest,
    ::testing::Values(ArrowCase{"left_four", 160, 96, 0x4B, 4, 128, 96},
                      ArrowCase{"left_at_zero", 0, 96, 0x4B, 1, 0, 96},
                      ArrowCase{"left_from_seven", 7, 96, 0x4B, 1, 7, 96},
                      ArrowCase{"right_stops", 296, 96, 0x4D, 4, 312, 96},
                      ArrowCase{"down_stops", 160, 176, 0x50, 4, 160, 192},
                      ArrowCase{"up_stops", 160, 16, 0x48, 4, 160, 0},
                      ArrowCase{"function_key_eaten", 160, 96, 0x3B, 1, 160, 96}),
    [](const ::testing::TestParamInfo<ArrowCase>& param) { return std::string(param.param.what); });

TEST_F(InputTest, WithoutMouseALetterWaitsForPollInput) {
    startWithoutMouse();
    pressKey('j', 0x24);
    // Unlike an arrow or function key, a key with a character is left in the buffer by
    // presentFrame, here over two presents.
    presentFrame();
    presentFrame();
    EXPECT_EQ(machine.keysWaiting(), 1u);
    EXPECT_EQ(pollInput(), 'j');
}

TEST_F(InputTest, KeyBufferHoldsSixteenKeysInOrder) {
    for (int i = 0; i < 16; ++i) pressKey(static_cast<std::uint8_t>('a' + i));
    // The seventeenth key is refused and overwrites none: the sixteen before it come out as 'a' to
    // 'p'.
    EXPECT_FALSE(machine.pushKey({'z', 0}));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pollInput(), 'a' + i);
    EXPECT_EQ(pollInput(), 0);
}

TEST_F(InputTest, AwaitedDecisionIsTakenOnce) {
    awaitDecision(Decision::startDialog);
    EXPECT_EQ(takeAwaitedDecision(), Decision::startDialog);
    EXPECT_EQ(takeAwaitedDecision(), Decision::none);
}

struct HitCase {
    const char* what;
    std::int16_t x;
    std::int16_t y;
    std::int16_t position;
};

class HitTestTest : public InputTest, public ::testing::WithParamInterface<HitCase> {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        // Four overlapping rectangles from hotspot 60: a hidden one, a
        // decoration, one whose thing is gone, and a plain one under them all.
        const std::int16_t masks[] = {MASK_REMOVED, MASK_DECOR, 1, 1};
        const std::int16_t things[] = {0, 0, 1, 0};
        // The first three rectangles cover x 100 to 119, the fourth x 100 to 139, all of them y 50
        // to 59. So a hit in the shared part shows whether the unclickable ones in front are
        // skipped.
        for (int i = 0; i < 4; ++i) {
            Hotspot& hotspot = stateBlock.hotspots[static_cast<std::size_t>(60 + i)];
            hotspot = Hotspot{};
            hotspot.thing = things[i];
            hotspot.showMask = masks[i];
            hotspot.x = 100;
            hotspot.y = 50;
            hotspot.width = static_cast<std::int16_t>(i == 3 ? 40 : 20);
            hotspot.height = 10;
        }
        stateBlock.things[0].state = 1;
        stateBlock.things[1].state = STATE_GONE;
    }
};

TEST_P(HitTestTest, FirstClickableRectangleHoldingThePointer) {
    const HitCase c = GetParam();
    pointer.pointerX = c.x;
    pointer.pointerY = c.y;
    EXPECT_EQ(hitTest(60, 4), c.position);
    // Leaving out the fourth rectangle leaves no clickable one, so each hit turns into -1.
    EXPECT_EQ(hitTest(60, 3), c.position == 3 ? -1 : c.position);
}

// Right and bottom edges are exclusive: 100 + 40 = 140 and 50 + 10 = 60 are already outside.
INSTANTIATE_TEST_SUITE_P(
    Pointer, HitTestTest,
    ::testing::Values(HitCase{"top_left_corner", 100, 50, 3}, HitCase{"inside", 119, 59, 3},
                      HitCase{"right_edge_excluded", 140, 55, -1},
                      HitCase{"bottom_edge_excluded", 110, 60, -1},
                      HitCase{"left_of_it", 99, 55, -1}, HitCase{"last_column", 139, 55, 3}),
    [](const ::testing::TestParamInfo<HitCase>& param) { return std::string(param.param.what); });

TEST_F(HitTestTest, CountsPositionsFromFirst) {
    stateBlock.hotspots[62].thing = 0;  // the thing is back
    pointer.pointerX = 105;
    pointer.pointerY = 55;
    EXPECT_EQ(hitTest(60, 4), 2);
    // The result counts from the first hotspot asked for: 62 is position 2 from 60, but 0 from 62.
    EXPECT_EQ(hitTest(62, 2), 0);
    EXPECT_EQ(hitTest(63, 1), 0);
    EXPECT_EQ(hitTest(60, 0), -1);
    EXPECT_EQ(hitTest(HOTSPOT_COUNT, 10), -1);  // nothing beyond the last hotspot
}

}  // namespace
}  // namespace zalt::testing
