// The recorded penalty shown at the end of a room-loop pass, after everything
// the script itself had to say.
#include "command/penalties.h"

#include "platform/ticker.h"
#include "scene/penalty_animations.h"

namespace zalt {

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
