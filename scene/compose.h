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

// The hero's sheet for his clothes: held_s.lbm while heroDirty, else held.lbm.
void loadHeroSheet();

}  // namespace zalt
