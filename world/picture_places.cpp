#include "world/picture_places.h"

#include "platform/picture.h"

namespace zalt {

void loadIntoBackground(const char* name) {
    if (buffers.backgroundBuffer != nullptr) loadPicture(name, *buffers.backgroundBuffer);
}

}  // namespace zalt
