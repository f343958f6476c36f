/*
 * Room animations behind one shared signature; only openWindowWhileHeating uses the hotspot it is
 * given.
 */
#pragma once

#include <cstdint>

namespace zalt {

void sunbathe(std::int16_t hotspot);
void cellarHeater(std::int16_t hotspot);
void openWindowWhileHeating(std::int16_t hotspot);
void washClothes(std::int16_t hotspot);
void burnLeafHeap(std::int16_t hotspot);
void birdDies(std::int16_t hotspot);

}  // namespace zalt
