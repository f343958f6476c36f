// Eco penalties: the points count at once, the text waits for the end of the
// room-loop pass, after everything the script itself had to say.
#include "state/pending_penalty.h"

#include <algorithm>
#include <limits>

#include "state/start_value.h"
#include "state/state_block.h"

namespace zalt {

PendingPenalty pendingPenalty;

namespace {

void record(const char* text, std::int16_t points, PenaltyKind kind) {
    pendingPenalty = {text, kind};
    // A saved game may bring any count; the sum must not wrap round to a harmless one.
    const int sum = stateBlock.penaltyCount + points;
    stateBlock.penaltyCount =
        static_cast<std::int16_t>(std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()},
                                             int{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

void resetPendingPenalty() {
    restoreStartValue(pendingPenalty);
}

void penalize(const char* text, std::int16_t points) {
    record(text, points, PenaltyKind::PENALTY_PLAIN);
}

void penalizeClimate(const char* text, std::int16_t points) {
    record(text, points, PenaltyKind::PENALTY_CLIMATE);
}

void penalizeOzone(const char* text, std::int16_t points) {
    record(text, points, PenaltyKind::PENALTY_OZONE);
}

}  // namespace zalt
