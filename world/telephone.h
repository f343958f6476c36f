// The number pad over the inventory window, the telephone upstairs with its
// five parties, the bicycle's combination lock and the phone-book page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/object_names.h"
#include "state/verb_handler_table.h"

namespace zalt {

// The line the pad shows while the player types: the prompt " : ", at most six
// digits and the terminating zero. The digits stay readable after the entry
// has ended, until the next entry starts.
constexpr std::size_t NUMBER_PROMPT_LENGTH = 3;
constexpr std::size_t NUMBER_DIGITS_MAX = 6;
extern char dialledNumber[NUMBER_PROMPT_LENGTH + NUMBER_DIGITS_MAX + 1];

// The digits of the last entry, without the prompt.
const char* dialledDigits();

// Exactly the same characters up to and including the terminating zero.
bool sameNumber(const char* a, const char* b);

// An empty number behind the prompt, as before the first entry.
void resetDialledNumber();

// Shows the pad (from "grafik\display.lbm", which the caller has loaded into
// the backgroundBuffer) and lets the player type until the end key.
void enterNumber();

void bicycleLock(std::int16_t hotspot);
void telephone(std::int16_t hotspot);
void phoneBook(std::int16_t hotspot);

inline constexpr std::array<VerbBinding, 3> TELEPHONE_BINDINGS{{
    {HOTSPOT_INVENTAR_TELEFONBUCH, SLOT_LIES, &phoneBook},
    {HOTSPOT_FAHRRAD_HAUS, SLOT_OEFFNE, &bicycleLock},
    {HOTSPOT_TELEFON, SLOT_BENUTZE, &telephone},
}};

}  // namespace zalt
