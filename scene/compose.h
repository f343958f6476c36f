#pragma once

#include <cstdint>

namespace zalt {

struct ScaledBlitRect {
    std::int16_t sx, sy, sw, sh;
    std::int16_t dx, dy, dw, dh;
    std::int16_t mirror;  // -1 mirrored
};

void composeScene();
void drawHero();
void scaledBlit(const ScaledBlitRect& rect);

}  // namespace zalt
