// The pictures the telephone and the terminal load.
#pragma once

#include "platform/buffers.h"

namespace zalt {

constexpr const char* CONTROL_PICTURE = "grafik\\display.lbm";
constexpr const char* PHONE_BOOK_PICTURE = "grafik\\telebuch.lbm";

// loadPicture into the backgroundBuffer; a picture that cannot be read leaves
// the buffer as it was.
void loadIntoBackground(const char* name);

}  // namespace zalt
