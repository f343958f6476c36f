#pragma once

#include "state/pending_penalty.h"

namespace zalt {

// At the end of a room-loop pass: the recorded penalty's animation, if it has
// one, and its text.
void showPendingPenalty();

}  // namespace zalt
