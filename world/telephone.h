#pragma once

#include <array>

#include "world/verb_table.h"

namespace zalt {

// The verb routines of this group bind here (filled by the world scripts).
inline constexpr std::array<VerbBinding, 0> TELEPHONE_BINDINGS{};

}  // namespace zalt
