// The three pages, the pointer overlay and the end of every frame.
#pragma once

#include <cstdint>

namespace zalt {

void initDisplay();
void flipPages();
void waitRetrace();
int saveVideoMode();
void restoreVideoMode(int mode);
void initPointer();
void presentFrame();
void latchInput();
void stopPointer();

// The pages as 320 x 200 pixels, row by row.
std::uint8_t* drawPagePixels();
const std::uint8_t* shownPagePixels();
std::uint8_t* backgroundPagePixels();

}  // namespace zalt
