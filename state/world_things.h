// The numbers of the world's objects that the scripts and the sequences share:
// inventory items, the things they test or change, and the states with a fixed
// meaning.
#pragma once

#include <cstdint>

#include "state/object_names.h"
#include "state/state_block.h"

namespace zalt::world {

// Inventory items (item k is hotspot 14 + k).
constexpr std::int16_t ITEM_NOTE = 0;
constexpr std::int16_t ITEM_CERTIFICATE = 1;
constexpr std::int16_t ITEM_LETTER = 2;
constexpr std::int16_t ITEM_BROCHURE = 3;
constexpr std::int16_t ITEM_BOWL = 4;
constexpr std::int16_t ITEM_PHONE_BOOK = 5;
constexpr std::int16_t ITEM_WHISK = 6;
constexpr std::int16_t ITEM_CREAM = 7;
constexpr std::int16_t ITEM_PEN = 8;
constexpr std::int16_t ITEM_PURSE = 9;
constexpr std::int16_t ITEM_LIGHTER = 10;
constexpr std::int16_t ITEM_PUMP = 11;
constexpr std::int16_t ITEM_STRAWBERRIES = 12;
constexpr std::int16_t ITEM_PAPER = 13;
constexpr std::int16_t ITEM_STAMP = 14;
constexpr std::int16_t ITEM_CAR_KEY = 15;

// The changed forms of two items (their `carried` values).
constexpr std::uint8_t LETTER_WRITTEN = 1;
constexpr std::uint8_t LETTER_STAMPED = 2;
constexpr std::uint8_t BOWL_EMPTY = 1;
constexpr std::uint8_t BOWL_CREAM = 2;
constexpr std::uint8_t BOWL_WHIPPED = 3;

// States with a fixed meaning.
constexpr std::int16_t STATE_CLOSED = 0;
constexpr std::int16_t STATE_OLD = 6;
constexpr std::int16_t STATE_IMPROVED = 7;
constexpr std::int16_t STATE_NEW = 8;
constexpr std::int16_t STATE_SHOWN = 9;
// Two-part states of the bicycle, the oven and the box: 128 added means open
// (unlocked); the low part 1 is empty (a flat tyre), 2 full (pumped up).
constexpr std::int16_t PART_EMPTY = 1;
constexpr std::int16_t PART_FULL = 2;
constexpr std::int16_t EMPTY_CLOSED = PART_EMPTY;
constexpr std::int16_t FULL_CLOSED = PART_FULL;
constexpr std::int16_t EMPTY_OPEN = STATE_OPEN + PART_EMPTY;
constexpr std::int16_t FULL_OPEN = STATE_OPEN + PART_FULL;
constexpr std::int16_t BIRD_ALIVE = 10;
constexpr std::int16_t BIRD_DEAD = 16;
constexpr std::int16_t MAN_HIDDEN = 3;
constexpr std::int16_t MAN_SHOWN = 4;

// Access to the block by the numbers above. The indices come from the world
// data or from a block that passed isPlayableBlock, so they are in range.
inline ThingRecord& thing(std::int16_t index) {
    return stateBlock.things[static_cast<std::size_t>(index)];
}
inline ThingRecord& thingOf(std::int16_t hotspot) {
    return thing(stateBlock.hotspots[static_cast<std::size_t>(hotspot)].thing);
}
inline std::uint8_t& carried(std::int16_t item) {
    return stateBlock.carried[static_cast<std::size_t>(item)];
}

}  // namespace zalt::world

namespace zalt {

// "Öffne/Schliesse" of every door, drawer and window, and of the sequences that
// open one: the thing's state 0 <-> STATE_OPEN, other states stay.
void toggleOpen(std::int16_t hotspot);

}  // namespace zalt
