#pragma once

#include <cstdint>

#include "scene/frame_tables.h"

namespace zalt {

void bicycleRide(std::int16_t hotspot);
void busRide(const BusRideLayout& layout);
// The "Benutze" routines of the two bus stops (hotspot 66 in room 3, 130 in room 11).
void busRideFromVilla(std::int16_t hotspot);
void busRideFromTown(std::int16_t hotspot);

}  // namespace zalt
