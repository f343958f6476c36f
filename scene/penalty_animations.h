/*
 * Plays a pending penalty's animation and text, or the final traffic jam.
 */
#pragma once

#include <cstdint>

namespace zalt {

void climateAnimation();
void ozoneAnimation();
std::int16_t trafficJamScene();

}  // namespace zalt
