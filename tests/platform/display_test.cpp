// The pages and the pointer overlay of presentFrame.
#include <gtest/gtest.h>

#include <vector>

#include "platform_fixture.h"

namespace zalt::testing {
namespace {

// The tests paint a computed picture on the draw page, place the pointer, present, and then
// compare whole pages with the same computation. The picture depends on the frame number, so a
// page also tells which frame it holds, and a pointer pixel left behind shows up as a difference.
class DisplayTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        initDisplay();
        // The keyboard pointer: nothing moves it unless a test says so.
        pointer.mousePresent = 0;
    }

    // A picture that differs in every frame and never uses the pointer's colours.
    static std::uint8_t pattern(int frame, int x, int y) {
        // The values run from 1 to 250, clear of the black 0 and the pointer's 255. One frame on
        // adds 17 modulo 250, so every pixel changes between neighbouring frames: (0, 0) is 1 in
        // frame 0 and 18 in frame 1.
        return static_cast<std::uint8_t>(1 + (x + 3 * y + 17 * frame) % 250);
    }
    static void paintFrame(int frame) {
        paintDrawPage([frame](int x, int y) { return pattern(frame, x, y); });
    }
    static bool pointerCovers(int px, int py, int x, int y) {
        const int column = px - x;
        const int row = py - y;
        if (column < 0 || column >= POINTER_WIDTH || row < 0 || row >= POINTER_HEIGHT) return false;
        // The image is stored column by column, and a zero byte lets the picture through. With the
        // pointer at x = -3, screen column 0 shows image column 3.
        return POINTER_IMAGE[static_cast<std::size_t>(column * POINTER_HEIGHT + row)] != 0;
    }
    // The first pixel where a page differs from the frame's picture with the
    // pointer at (x, y) (none for x = -100); -1 if it does not differ.
    static int firstDifference(const std::uint8_t* page, int frame, int x, int y) {
        for (int i = 0; i < PAGE_BYTES; ++i) {
            // Pages are stored row by row, unlike the pointer image: byte 645 is x = 5, y = 2.
            const int px = i % 320;
            const int py = i / 320;
            const std::uint8_t expected =
                pointerCovers(px, py, x, y) ? 255 : pattern(frame, px, py);
            if (page[i] != expected) return i;
        }
        return -1;
    }
    static void putPointer(int x, int y) {
        pointer.pointerX = static_cast<std::int16_t>(x);
        pointer.pointerY = static_cast<std::int16_t>(y);
    }
};

TEST_F(DisplayTest, StartsBlackDrawingOnPageAWhilePageBIsShown) {
    EXPECT_EQ(display.drawPage, 0);
    EXPECT_EQ(display.shownPage, 1);
    for (int i = 0; i < PAGE_BYTES; ++i) {
        // The OR is 0 only when all three bytes are 0.
        ASSERT_EQ(display.pages[0][static_cast<std::size_t>(i)] |
                      display.pages[1][static_cast<std::size_t>(i)] |
                      display.background[static_cast<std::size_t>(i)],
                  0);
    }
    for (int i = 0; i < PALETTE_BYTES; ++i) ASSERT_EQ(displayPalette()[i], 0);
    EXPECT_EQ(machine.lastPage(), shownPagePixels());
}

TEST_F(DisplayTest, FlippingAlternatesThePagesAndShowsTheDrawPage) {
    flipPages();
    EXPECT_EQ(machine.lastPage(), display.pages[0].data());
    EXPECT_EQ(drawPagePixels(), display.pages[1].data());
    flipPages();
    EXPECT_EQ(machine.lastPage(), display.pages[1].data());
    EXPECT_EQ(drawPagePixels(), display.pages[0].data());
}

// initPointer is not called here, so no pointer may be drawn, yet the button and the position must
// still be carried over for the next frame.
TEST_F(DisplayTest, InactiveOverlayOnlyFlipsAndLatches) {
    paintFrame(1);
    putPointer(100, 50);
    pointer.leftDown = 1;
    presentFrame();
    EXPECT_EQ(firstDifference(shownPagePixels(), 1, -100, 0), -1);
    EXPECT_EQ(pointer.prevLeftDown, 1);
    EXPECT_EQ(pointerOverlay.previousX, 100);
}

struct PointerCase {
    int x;
    int y;
    // How many of the image's 16 columns lie on the screen: 320 - 305 = 15 at the right edge, 16 -
    // 3 = 13 at x = -3.
    int columnsOnScreen;
};

class PointerClipTest : public DisplayTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerClipTest, DrawsTheClippedImageOverThePicture) {
    const PointerCase c = GetParam();
    initPointer();
    paintFrame(1);
    putPointer(c.x, c.y);
    presentFrame();
    EXPECT_EQ(firstDifference(shownPagePixels(), 1, c.x, c.y), -1);
    // This count does not rely on pointerCovers. The picture never holds 255, so a column with a
    // single such pixel belongs to the pointer.
    int columns = 0;
    for (int x = 0; x < 320; ++x) {
        for (int y = 0; y < 200; ++y) {
            if (shownPixel(x, y) == 255) {
                ++columns;
                break;
            }
        }
    }
    EXPECT_EQ(columns, c.columnsOnScreen);
}

// At y = 192 only the top 200 - 192 = 8 rows fit, and all 16 columns must still show.
INSTANTIATE_TEST_SUITE_P(Positions, PointerClipTest,
                         ::testing::Values(PointerCase{0, 0, 16}, PointerCase{304, 100, 16},
                                           PointerCase{305, 100, 15}, PointerCase{319, 100, 1},
                                           PointerCase{-3, 40, 13}, PointerCase{150, 192, 16}));

// Each present leaves on the draw page exactly the frame before, without its
// pointer, wherever the pointer was on either frame.
TEST_F(DisplayTest, DrawPageHoldsThePreviousFrameWithoutItsPointer) {
    struct Position {
        int x;
        int y;
    };
    const std::vector<Position> path = {{-3, 10},   {319, 192}, {305, 0}, {100, 100},
                                        {-15, 192}, {0, 0},     {316, 57}};
    paintFrame(0);  // the page shown when the overlay starts
    flipPages();
    initPointer();
    // Frames count from 1 because frame 0 is already on the shown page; the first present brings
    // it back as the draw page.
    for (int frame = 1; frame <= static_cast<int>(path.size()); ++frame) {
        const Position at = path[static_cast<std::size_t>(frame - 1)];
        paintFrame(frame);
        putPointer(at.x, at.y);
        presentFrame();
        SCOPED_TRACE(frame);
        ASSERT_EQ(firstDifference(shownPagePixels(), frame, at.x, at.y), -1);
        // The first present restores nothing: the other page is left as it was.
        ASSERT_EQ(firstDifference(drawPagePixels(), frame - 1, -100, 0), -1);
    }
}

// If the second call started the overlay afresh, the next present would restore nothing, and the
// pointer of frame 1 would still be on the draw page when frame 2 is checked.
TEST_F(DisplayTest, SecondInitPointerKeepsTheRunningOverlay) {
    initPointer();
    paintFrame(1);
    putPointer(40, 40);
    presentFrame();
    initPointer();
    for (int frame = 2; frame <= 4; ++frame) {
        paintFrame(frame);
        putPointer(40 + 9 * frame, 40);
        presentFrame();
        ASSERT_EQ(firstDifference(drawPagePixels(), frame - 1, -100, 0), -1) << frame;
    }
}

TEST_F(DisplayTest, StopPointerLeavesBothPagesWithoutPointer) {
    initPointer();
    for (int frame = 1; frame <= 3; ++frame) {
        paintFrame(frame);
        putPointer(20 * frame, 30);
        presentFrame();
    }
    stopPointer();
    EXPECT_EQ(pointerOverlay.active, 0);
    // Before the stop, frame 3 was shown and frame 2 was on the draw page. Afterwards they have
    // changed places, so both the restored page and the flip are checked.
    EXPECT_EQ(firstDifference(shownPagePixels(), 2, -100, 0), -1);
    EXPECT_EQ(firstDifference(drawPagePixels(), 3, -100, 0), -1);
}

}  // namespace
}  // namespace zalt::testing
