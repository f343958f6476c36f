// Eco penalties: the points count at once, the text waits for the end of the
// room-loop pass, after everything the script itself had to say.
#include "command/penalties.h"

#include <algorithm>
#include <limits>

#include "state/state_block.h"
#include "platform/ticker.h"
#include "scene/penalty_animations.h"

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
    pendingPenalty = {};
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

void showPendingPenalty() {
    if (pendingPenalty.pendingPenaltyMessage == nullptr) return;
    switch (pendingPenalty.pendingPenaltyKind) {
        case PenaltyKind::PENALTY_CLIMATE:
            climateAnimation();
            break;
        case PenaltyKind::PENALTY_OZONE:
            ozoneAnimation();
            break;
        case PenaltyKind::PENALTY_PLAIN:
            break;
    }
    // The animations show the text themselves and clear it; a plain penalty,
    // or an animation that did not, leaves it for us.
    if (const char* text = pendingPenalty.pendingPenaltyMessage) {
        showMessage(text);
        pendingPenalty.pendingPenaltyMessage = nullptr;
    }
}

}  // namespace zalt
