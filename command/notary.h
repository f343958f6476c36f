/*
 * Scene routines that return the next scene's number, and the talking head that two of them share.
 */
#pragma once

#include <cstdint>

namespace zalt {

std::uint16_t talkingHead(const char* text);
std::int16_t notaryIntroScene();
std::int16_t notaryVerdictScene();
std::int16_t lolitaScene();

}  // namespace zalt
