// Pages as plain 320 x 200 arrays: flipping swaps the roles of the two display
// pages, and the host shows whichever is the shown page at each retrace.
#include "platform/display.h"

#include <algorithm>
#include <cstring>

#include "host/host.h"
#include "platform/dac.h"
#include "platform/input.h"
#include "state/start_value.h"

namespace zalt {

Display::Display() = default;

Display display;
PointerOverlay pointerOverlay;

namespace {

constexpr std::array<std::uint8_t, POINTER_WIDTH * POINTER_HEIGHT> makePointerImage() {
    // A bar along the top row, and below it rows 1 to 7 each with three columns.
    constexpr int rowColumns[POINTER_HEIGHT - 1][3] = {
        {1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {5, 10, 11}, {6, 12, 13}, {7, 14, 15},
    };
    std::array<std::uint8_t, POINTER_WIDTH * POINTER_HEIGHT> image{};
    for (int column = 0; column <= 10; ++column) {
        image[static_cast<std::size_t>(column * POINTER_HEIGHT)] = 255;
    }
    for (int row = 1; row < POINTER_HEIGHT; ++row) {
        for (int column : rowColumns[row - 1]) {
            image[static_cast<std::size_t>(column * POINTER_HEIGHT + row)] = 255;
        }
    }
    return image;
}

// The columns of the 16-pixel pointer that lie on the screen at x.
struct PointerSpan {
    int x = 0;
    int width = 0;
    int imageColumn = 0;
};

PointerSpan clipPointer(int x) {
    if (x < 0) return {0, POINTER_WIDTH + x, -x};
    if (x > SCREEN_WIDTH - POINTER_WIDTH) return {x, SCREEN_WIDTH - x, 0};
    return {x, POINTER_WIDTH, 0};
}

// The whole 4-pixel groups under a clipped pointer span, as a pixel range.
struct GroupSpan {
    int first = 0;
    int pixels = 0;
};

GroupSpan groupsOf(const PointerSpan& span) {
    const int firstGroup = span.x / 4;
    const int lastGroup = (span.x + span.width - 1) / 4;
    return {firstGroup * 4, (lastGroup - firstGroup + 1) * 4};
}

std::uint8_t* slotPixels(std::uint16_t slot) {
    return display.pointerSaveArea.data() + 4 * static_cast<std::size_t>(slot);
}

// The pointer's 8 rows, as whole groups, between a page and a save slot.
void copyPointerGroups(int x, int y, std::uint16_t slot, bool toSlot) {
    const PointerSpan span = clipPointer(x);
    if (span.width <= 0) return;
    const GroupSpan groups = groupsOf(span);
    std::uint8_t* saved = slotPixels(slot);
    std::uint8_t* page = drawPagePixels();
    for (int row = 0; row < POINTER_HEIGHT; ++row) {
        const int pageRow = y + row;
        if (pageRow < 0 || pageRow >= SCREEN_HEIGHT) continue;
        std::uint8_t* onPage = page + SCREEN_WIDTH * pageRow + groups.first;
        std::uint8_t* inSlot = saved + row * groups.pixels;
        if (toSlot) {
            std::memcpy(inSlot, onPage, static_cast<std::size_t>(groups.pixels));
        } else {
            std::memcpy(onPage, inSlot, static_cast<std::size_t>(groups.pixels));
        }
    }
}

void drawPointer(int x, int y) {
    const PointerSpan span = clipPointer(x);
    if (span.width <= 0) return;
    pointerOverlay.drawnThisFrame = 1;
    std::uint8_t* page = drawPagePixels();
    for (int column = 0; column < span.width; ++column) {
        const std::uint8_t* image =
            POINTER_IMAGE.data() + POINTER_HEIGHT * (span.imageColumn + column);
        for (int row = 0; row < POINTER_HEIGHT; ++row) {
            const int pageRow = y + row;
            if (image[row] == 0 || pageRow < 0 || pageRow >= SCREEN_HEIGHT) continue;
            page[SCREEN_WIDTH * pageRow + span.x + column] = image[row];
        }
    }
}

// The new draw page shows the frame before last with its pointer; put back
// what lay under it.
void takePointerOff() {
    if (pointerOverlay.active && pointerOverlay.drawnPreviousFrame) {
        copyPointerGroups(pointerOverlay.previousX, pointerOverlay.previousY,
                          pointerOverlay.otherSlot, false);
    }
}

}  // namespace

const std::array<std::uint8_t, POINTER_WIDTH* POINTER_HEIGHT> POINTER_IMAGE = makePointerImage();

void resetDisplay() {
    display.pages[0].fill(0);
    display.pages[1].fill(0);
    display.background.fill(0);
    display.pointerSaveArea.fill(0);
    display.drawPage = 0;
    display.shownPage = 1;
    restoreStartValue(pointerOverlay);
}

std::uint8_t* drawPagePixels() {
    return display.pages[static_cast<std::size_t>(display.drawPage)].data();
}

const std::uint8_t* shownPagePixels() {
    return display.pages[static_cast<std::size_t>(display.shownPage)].data();
}

std::uint8_t* backgroundPagePixels() {
    return display.background.data();
}

void initDisplay() {
    waitRetrace();  // the palette goes black as the mode is set
    blackDacColours();
    display.shownPage = 0;
    display.drawPage = 1;
    display.pages[0].fill(0);
    display.pages[1].fill(0);
    display.background.fill(0);
    display.pointerSaveArea.fill(0);
    flipPages();
}

void flipPages() {
    std::swap(display.drawPage, display.shownPage);
    waitRetrace();
}

void waitRetrace() {
    host::current().waitRetrace(shownPagePixels(), displayPalette());
}

void initPointer() {
    if (pointerOverlay.active) return;
    pointerOverlay.active = 1;
    pointerOverlay.drawnThisFrame = 0;
    pointerOverlay.drawnPreviousFrame = 0;
    pointerOverlay.thisSlot = 0;
    pointerOverlay.otherSlot = POINTER_SLOT_BYTES;
}

void presentFrame() {
    if (pointerOverlay.active) {
        copyPointerGroups(pointer.pointerX, pointer.pointerY, pointerOverlay.thisSlot, true);
        drawPointer(pointer.pointerX, pointer.pointerY);
    }
    flipPages();
    takePointerOff();
    latchInput();
}

void latchInput() {
    pointer.prevLeftDown = pointer.leftDown;
    pointer.prevRightDown = pointer.rightDown;
    pointerOverlay.previousX = pointer.pointerX;
    pointerOverlay.previousY = pointer.pointerY;
    pointerOverlay.drawnPreviousFrame = pointerOverlay.drawnThisFrame;
    std::swap(pointerOverlay.thisSlot, pointerOverlay.otherSlot);
    updatePointer();
}

void stopPointer() {
    if (!pointerOverlay.active) return;
    flipPages();
    takePointerOff();
    latchInput();
    pointerOverlay.active = 0;
}

}  // namespace zalt
