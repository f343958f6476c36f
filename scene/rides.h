#pragma once

#include <cstdint>

namespace zalt {

void bicycleRide(std::int16_t hotspot);
// The "Benutze" routines of the two bus stops (hotspot 66 in room 3, 130 in room 11).
void busRideFromVilla(std::int16_t hotspot);
void busRideFromTown(std::int16_t hotspot);

}  // namespace zalt
