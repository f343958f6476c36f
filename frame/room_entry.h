#pragma once

#include <cstdint>

namespace zalt {

void enterRoom(std::int16_t room);

}  // namespace zalt
