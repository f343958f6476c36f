// The palette is written right after a retrace has begun, so the host shows
// the new colours from the next frame on, as the DAC would.
#include "platform/palette.h"

#include <array>

#include "platform/dac.h"
#include "platform/display.h"

namespace zalt {

namespace {

std::array<std::uint8_t, PALETTE_BYTES> fadeTable{};

// One fade step: every component scaled by level / 128, rounded down.
void loadFadeStep(const std::uint8_t* table, int level) {
    for (std::size_t j = 0; j < fadeTable.size(); ++j) {
        fadeTable[j] = static_cast<std::uint8_t>((level * table[j]) / FADE_LEVELS);
    }
    loadPalette(fadeTable.data());
}

}  // namespace

void resetPalette() {
    blackDacColours();
    fadeTable.fill(0);
}

void blackPalette() {
    waitRetrace();
    blackDacColours();
}

void loadPalette(const std::uint8_t* table) {
    waitRetrace();
    setDacColours(table);
}

void fadeIn(const std::uint8_t* table) {
    for (int level = 0; level <= FADE_LEVELS; ++level) loadFadeStep(table, level);
}

void fadeOut(const std::uint8_t* table) {
    for (int level = FADE_LEVELS; level >= 0; --level) loadFadeStep(table, level);
}

}  // namespace zalt
