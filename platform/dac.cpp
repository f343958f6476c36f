/*
 * Keeps one 768-byte colour table that is overwritten in place, so a pointer from displayPalette
 * stays valid and shows later changes.
 */
#include "platform/dac.h"

#include <array>
#include <cstring>

namespace zalt {

namespace {

std::array<std::uint8_t, PALETTE_BYTES> dacColours{};

}  // namespace

const std::uint8_t* displayPalette() {
    return dacColours.data();
}

void setDacColours(const std::uint8_t* table) {
    std::memcpy(dacColours.data(), table, dacColours.size());
}

void blackDacColours() {
    dacColours.fill(0);
}

}  // namespace zalt
