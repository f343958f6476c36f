// The penalty a script or a sequence has just recorded: the points count at
// once, the text waits until the room loop shows it (command/penalties.h).
#pragma once

#include <cstdint>

namespace zalt {

enum class PenaltyKind : std::uint8_t { PENALTY_PLAIN, PENALTY_CLIMATE, PENALTY_OZONE };

struct PendingPenalty {
    const char* pendingPenaltyMessage = nullptr;
    PenaltyKind pendingPenaltyKind = PenaltyKind::PENALTY_PLAIN;
};
extern PendingPenalty pendingPenalty;

// Nothing pending, as at program start.
void resetPendingPenalty();

void penalize(const char* text, std::int16_t points);
void penalizeClimate(const char* text, std::int16_t points);
void penalizeOzone(const char* text, std::int16_t points);

}  // namespace zalt
