// Recording penalties and showing the pending one.
#include <gtest/gtest.h>

#include "command/game_fixture.h"
#include "command/penalties.h"
#include "state/pc_text.h"

namespace zalt {
namespace {

using Penalties = testing::GameTest;

// The count is a running sum, 5 + 1 + 2 = 8, while only one message is pending: a later record
// replaces the text and the kind of the earlier one.
TEST_F(Penalties, PointsAddUpAndTheLaterRecordIsShown) {
    const char* oil = PC(
        "Bei der gewöhnlichen Verbrennung von Öl wird CO2 frei und der Treibhauseffekt verstärkt!");
    const char* foam = PC("In der Regel enthalten diese Schäume FCKW!");
    penalizeClimate(oil, 5);
    EXPECT_EQ(stateBlock.penaltyCount, 5);
    EXPECT_EQ(pendingPenalty.pendingPenaltyKind, PenaltyKind::PENALTY_CLIMATE);
    penalizeOzone(foam, 1);
    EXPECT_EQ(stateBlock.penaltyCount, 6);
    // For const char* this compares addresses, not characters, so the record has to hold the very
    // pointer it was given.
    EXPECT_EQ(pendingPenalty.pendingPenaltyMessage, foam);
    EXPECT_EQ(pendingPenalty.pendingPenaltyKind, PenaltyKind::PENALTY_OZONE);
    penalize(oil, 2);
    EXPECT_EQ(stateBlock.penaltyCount, 8);
    EXPECT_EQ(pendingPenalty.pendingPenaltyKind, PenaltyKind::PENALTY_PLAIN);
}

TEST_F(Penalties, CountDoesNotWrapRound) {
    // 32766 + 5 would be 32771, beyond the 32767 a signed 16-bit count can hold, so the sum has to
    // stop at that limit.
    stateBlock.penaltyCount = 32766;
    penalize(PC("Halone zerstören die Ozonschicht in hohem Masse."), 5);
    EXPECT_EQ(stateBlock.penaltyCount, 32767);
}

TEST_F(Penalties, ShowingTheTextClearsItForEveryKind) {
    const char* text = PC("Dieser Kühlschrank verbraucht viel zu viel Energie!");
    using Record = void (*)(const char*, std::int16_t);
    const Record records[] = {penalize, penalizeClimate, penalizeOzone};
    for (Record record : records) {
        record(text, 1);
        // With or without an animation in front, the text runs through the ticker.
        const std::uint64_t frames = framesOf([] { showPendingPenalty(); });
        // A lower bound, because an animation in front may add frames of its own to the run of the
        // text.
        EXPECT_GE(frames, static_cast<std::uint64_t>(textWidth(text)) + 301);
        EXPECT_EQ(pendingPenalty.pendingPenaltyMessage, nullptr);
        EXPECT_FALSE(tickerBusy());
    }
    // The loop's last call cleared the message, so this one must return without presenting a
    // frame.
    EXPECT_EQ(framesOf([] { showPendingPenalty(); }), 0u) << "nothing pending";
}

}  // namespace
}  // namespace zalt
