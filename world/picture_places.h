// How the telephone and the terminal load their pictures.
#pragma once

#include "platform/buffers.h"

namespace zalt {

// loadPicture into the backgroundBuffer; a picture that cannot be read leaves
// the buffer as it was.
void loadIntoBackground(const char* name);

}  // namespace zalt
