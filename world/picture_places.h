// The pictures the telephone and the terminal load, and the rectangles they
// copy out of them.
#pragma once

#include "platform/buffers.h"

namespace zalt {

constexpr const char* CONTROL_PICTURE = "grafik\\display.lbm";
constexpr const char* PHONE_BOOK_PICTURE = "grafik\\telebuch.lbm";

// The number pad in the control picture, shown over the inventory window.
constexpr BlitRect PAD_PICTURE{36, 76, 88, 54, 217, 143};
// The phone-book page: the top of its picture, over the room view.
constexpr BlitRect PHONE_BOOK_PAGE{0, 0, 320, 128, 0, 0};

// loadPicture into the backgroundBuffer; a picture that cannot be read leaves
// the buffer as it was.
void loadIntoBackground(const char* name);

}  // namespace zalt
