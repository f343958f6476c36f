// What every animated sequence in a room does once per presented frame: the
// clean room view back from the background page, the room's pieces and the
// hero, the sequence's own pictures over them, and the frame shown.
#pragma once

#include <cstdint>

#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "scene/compose.h"
#include "scene/frame_tables.h"

namespace zalt {

template <typename Extras>
void animationStep(Extras drawOwnPictures) {
    restoreRect(0, 0, SCREEN_WIDTH, ROOM_VIEW_HEIGHT);
    composeScene();
    drawOwnPictures();
    presentFrame();
}

// One picture of a sheet at a screen position, colour 0 left out and clipped
// at the screen's edges.
inline void drawTransparent(const PictureBuffer& sheet, const SheetRect& frame, ScreenPoint at) {
    BlitRect rect = blitFrom(frame, at);
    blitTransparent(sheet, rect);
}

inline void drawOpaque(const PictureBuffer& sheet, const SheetRect& frame, ScreenPoint at) {
    blitOpaque(sheet, blitFrom(frame, at));
}

inline ScreenPoint at(int x, int y) {
    return ScreenPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace zalt
