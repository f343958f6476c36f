// The headless host: frames cost no time, input comes from whoever drives it.
#include "harness/headless.h"

namespace zalt::host {

void HeadlessHost::waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) {
    ++frame;
    shownPage_ = shownPage;
    palette_ = palette;
    presentation().atRetrace();
    if (onFrame) onFrame(frame, shownPage, palette);
}

void HeadlessHost::setMousePosition(std::int16_t x, std::int16_t y) {
    mouse.x = x;
    mouse.y = y;
}

}  // namespace zalt::host
