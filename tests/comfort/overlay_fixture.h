// What the overlay tests share: the rooms a player walks in, a font of known
// widths, the pointer put where a test wants it, and the clean game every
// test starts and ends with.
#pragma once

#include <cstdint>

#include "comfort/presentation.h"
#include "platform/font.h"
#include "platform/input.h"
#include "state/state_block.h"

namespace zalt::comfort::testing {

// The rooms with hotspots to point at (not the title, the start dialog or
// the sequences).
constexpr std::int16_t PLAYABLE_ROOMS[] = {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Every glyph five columns of ink: names have the widths of a real font.
inline void fixtureFont() {
    for (int g = 0; g < GLYPH_COUNT; ++g) {
        glyphWidths[g] = 5;
        for (int c = 0; c < 8; ++c) glyphTable[g][c] = 0xFF;
    }
}

inline void pointAt(int x, int y) {
    pointer.pointerX = static_cast<std::int16_t>(x);
    pointer.pointerY = static_cast<std::int16_t>(y);
}

// A new game's block, the pointer at rest, no overlay state, no text, the fixture font.
inline void cleanOverlayState() {
    resetStateBlock();
    resetPointer();
    resetPresentation();
    resetText();
    fixtureFont();
}

}  // namespace zalt::comfort::testing
