// The three pages, the pointer overlay and the end of every frame.
#pragma once

#include <array>
#include <cstdint>

#include "host/screen.h"

namespace zalt {

constexpr int PAGE_BYTES = SCREEN_PIXELS;
constexpr int POINTER_WIDTH = 16;
constexpr int POINTER_HEIGHT = 8;
constexpr std::uint16_t POINTER_SLOT_BYTES = 128;  // one slot: 8 rows of at most 5 groups

// The pages and the pointer save area. Page A is pages[0], page B pages[1];
// drawPage and shownPage are always one 0 and the other 1.
struct Display {
    // Out of line, so the 193 KB of the one display object are zeros in the
    // program file and the two numbers below are set as the program starts.
    Display();

    std::array<std::array<std::uint8_t, PAGE_BYTES>, 2> pages{};
    std::array<std::uint8_t, PAGE_BYTES> background{};
    // Two slots, each 8 rows of up to five 4-pixel groups, rows packed.
    std::array<std::uint8_t, 2 * 4 * POINTER_SLOT_BYTES> pointerSaveArea{};
    int drawPage = 0;
    int shownPage = 1;
};
extern Display display;

// The pointer overlay of presentFrame.
struct PointerOverlay {
    std::uint8_t drawnThisFrame = 0;
    std::uint8_t drawnPreviousFrame = 0;
    std::uint8_t active = 0;
    std::int16_t previousX = 0;
    std::int16_t previousY = 0;
    std::uint16_t thisSlot = 0;     // 0 or 128
    std::uint16_t otherSlot = 128;  // 128 or 0
};
extern PointerOverlay pointerOverlay;

// 16 columns of 8 rows, column by column, top row first: 255 drawn, 0 clear.
extern const std::array<std::uint8_t, POINTER_WIDTH * POINTER_HEIGHT> POINTER_IMAGE;

// Back to the state of a program that has not yet set up its display
// (pages, save area, overlay; the palette has resetPalette).
void resetDisplay();

void initDisplay();
void flipPages();
void waitRetrace();
void initPointer();
void presentFrame();
void latchInput();
void stopPointer();

// The pages as 320 x 200 pixels, row by row.
std::uint8_t* drawPagePixels();
const std::uint8_t* shownPagePixels();
std::uint8_t* backgroundPagePixels();

}  // namespace zalt
