// The numbers the world scripts share: inventory items, the things they test,
// the states with a fixed meaning, and the progress bits that decide the ending.
// Only .cpp files include this, so the binding headers stay free of names.
#pragma once

#include <cstdint>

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

// Things the scripts test or change.
constexpr std::int16_t THING_CAR_KEY = 1;
constexpr std::int16_t THING_OVEN = 2;
constexpr std::int16_t THING_BOX = 15;
constexpr std::int16_t THING_BICYCLE = 22;
constexpr std::int16_t THING_GARAGE = 31;
constexpr std::int16_t THING_BUS_STOP = 35;
constexpr std::int16_t THING_VILLA = 36;
constexpr std::int16_t THING_HEATING = 39;
constexpr std::int16_t THING_LEAF_HEAP = 53;
constexpr std::int16_t THING_SWITCH = 65;
constexpr std::int16_t THING_LEFT_DRAWER = 68;
constexpr std::int16_t THING_RIGHT_DRAWER = 69;
constexpr std::int16_t THING_KEYBOARD = 79;
constexpr std::int16_t THING_PLATES = 82;
constexpr std::int16_t THING_CERTIFICATE_MAN = 86;
constexpr std::int16_t THING_BIRD = 88;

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

// deedBits: the twelve certificate tasks (bits 1 to 12) and the rail seat.
constexpr std::int16_t DEED_RAIL_SEAT = 0x0001;
constexpr std::int16_t DEED_LETTER = 0x0002;
constexpr std::int16_t DEED_PAINTER = 0x0004;
constexpr std::int16_t DEED_SPECIAL_WASTE = 0x0008;
constexpr std::int16_t DEED_INSULATION = 0x0010;
constexpr std::int16_t DEED_GAS_SOLAR = 0x0020;
constexpr std::int16_t DEED_PLUMBER = 0x0040;
constexpr std::int16_t DEED_TABLE = 0x0080;
constexpr std::int16_t DEED_ARMCHAIR = 0x0100;
constexpr std::int16_t DEED_BED = 0x0200;
constexpr std::int16_t DEED_FRIDGE = 0x0400;
constexpr std::int16_t DEED_EXTINGUISHER = 0x0800;
constexpr std::int16_t DEED_HEATING_OFF = 0x1000;
// The ten tasks on the house itself, and all twelve of the certificate.
constexpr std::int16_t HOUSE_MASK = 0x1FF4;
constexpr std::int16_t CERTIFICATE_MASK = 0x1FFE;

// lolitaBits: all four lead to the Lolita ending.
constexpr std::int16_t LOLITA_FLOWERS = 1;
constexpr std::int16_t LOLITA_STRAWBERRIES = 2;
constexpr std::int16_t LOLITA_CREAM = 4;
constexpr std::int16_t LOLITA_PHONED = 8;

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
