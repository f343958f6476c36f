/*
 * Loads a named picture into the background buffer shared by the screens.
 */
#include "world/picture_places.h"

#include "platform/picture.h"

namespace zalt {

void loadIntoBackground(const char* name) {
    loadPicture(name, *buffers.backgroundBuffer);
}

}  // namespace zalt
