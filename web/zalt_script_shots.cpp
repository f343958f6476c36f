// zalt-script on Node, which measures the web edition's speed, has no PNG
// library: a shot fails the run rather than silently write nothing.
#include "png_shot.h"

bool writePngShot(const std::string&, const std::uint8_t*) {
    return false;
}
