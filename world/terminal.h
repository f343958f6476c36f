// The videotext terminal upstairs: a main page and the airline, railway and
// flower pages, chosen by digits on the number pad.
#pragma once

#include <array>
#include <cstdint>

#include "state/object_names.h"
#include "state/verb_handler_table.h"

namespace zalt {

// The title and four entry lines of a page.
using MenuTexts = std::array<const char*, 5>;

// Blanks the room view and writes the page on both display pages.
void drawMenuPage(const MenuTexts& texts);

void computerTerminal(std::int16_t hotspot);

inline constexpr std::array<VerbBinding, 1> TERMINAL_BINDINGS{{
    {HOTSPOT_COMPUTER, SLOT_BENUTZE, &computerTerminal},
}};

}  // namespace zalt
