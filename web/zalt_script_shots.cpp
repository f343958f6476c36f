// zalt-script on Node, which measures the web edition's speed, has no PNG
// library: a shot fails the run rather than silently write nothing.
#include "host/screenshot.h"

namespace zalt::host {

bool writeRgbPng(const char*, const std::uint8_t*) {
    return false;
}

}  // namespace zalt::host
