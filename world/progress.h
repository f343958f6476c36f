// The progress bits that decide the ending, and the numbers of the world's
// objects the scripts share (state/world_things.h).
#pragma once

#include <cstdint>

#include "state/world_things.h"

namespace zalt::world {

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

}  // namespace zalt::world
