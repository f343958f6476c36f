// A fresh world on the headless host, and a player that answers the game's
// questions: it clicks the pad's keys, "Ja" or "Nein", and leaves the phone
// book, each only when the game waits for exactly that decision. Texts shown
// on the ticker are recorded (and cut short, so that a test runs quickly).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "command/penalties.h"
#include "platform/buffers.h"
#include "platform/input.h"
#include "platform/platform_fixture.h"
#include "platform/ticker.h"
#include "state/state_block.h"
#include "state/verb_handler_table.h"
#include "state/world_data.h"
#include "world/telephone.h"

namespace zalt::testing {

// The game waited for a decision the test did not plan.
struct GameWaits : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Click {
    Decision decision;
    std::int16_t x;
    std::int16_t y;
};

// The middle of a hotspot's rectangle in the initial world.
inline Click clickOn(Decision decision, int hotspot) {
    const Hotspot& spot = initialStateBlock().hotspots[static_cast<std::size_t>(hotspot)];
    return {decision, static_cast<std::int16_t>(spot.x + spot.width / 2),
            static_cast<std::int16_t>(spot.y + spot.height / 2)};
}

// Names the cases of a table test after their name field.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};
inline constexpr CaseName caseName{};

// gtest prints a failing case by its name.
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class WorldTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_TRUE(allocateBuffers());
        buffers.backgroundBuffer->pixels.fill(0);
        initMouse();
        machine.onFrame = [this](std::uint64_t, const std::uint8_t*, const std::uint8_t*) {
            onFrame();
        };
    }

    // --- What the player will do, in order.
    void dial(const std::string& keys) {
        for (char key : keys) clicks.push_back(padKey(key));
        clicks.push_back(padKey('#'));
    }
    void answer(bool yes) { clicks.push_back(clickOn(Decision::yesNo, yes ? 41 : 42)); }
    void leavePhoneBook() { clicks.push_back({Decision::phoneBook, 160, 60}); }

    // A pad key: a digit, 'C' the clear key, '#' the end key.
    static Click padKey(char key) {
        int hotspot = 13;
        if (key == 'C') hotspot = 11;
        if (key == '0') hotspot = 12;
        if (key >= '1' && key <= '9') hotspot = 2 + (key - '1');
        return clickOn(Decision::numberPad, hotspot);
    }

    // Runs the routine bound to hotspot and slot, as the room loop would.
    void run(int hotspot, VerbSlot slot) {
        const VerbRoutine routine = verbRoutine(static_cast<std::int16_t>(hotspot), slot);
        ASSERT_NE(routine, nullptr) << "no routine for hotspot " << hotspot << " slot " << slot;
        try {
            routine(static_cast<std::int16_t>(hotspot));
        } catch (const GameWaits& waits) {
            FAIL() << waits.what();
        }
        EXPECT_TRUE(clicks.empty()) << clicks.size() << " planned clicks left over";
    }

    // The world after the command, the texts it showed and the penalty it left
    // pending (none when penaltyText is null).
    void expectOutcome(const StateBlock& expected, const std::vector<std::string>& texts,
                       const char* penaltyText, PenaltyKind kind) {
        EXPECT_EQ(shown, texts);
        EXPECT_TRUE(stateBlock == expected);
        EXPECT_EQ(stateBlock.deedBits, expected.deedBits);
        EXPECT_EQ(stateBlock.lolitaBits, expected.lolitaBits);
        EXPECT_EQ(stateBlock.penaltyCount, expected.penaltyCount);
        if (penaltyText == nullptr) {
            EXPECT_EQ(pendingPenalty.pendingPenaltyMessage, nullptr);
            return;
        }
        ASSERT_NE(pendingPenalty.pendingPenaltyMessage, nullptr);
        EXPECT_STREQ(pendingPenalty.pendingPenaltyMessage, penaltyText);
        EXPECT_EQ(pendingPenalty.pendingPenaltyKind, kind);
    }

    std::vector<std::string> shown;  // every text that entered the ticker
    std::deque<Click> clicks;        // planned answers
    std::vector<Decision> awaited;   // every decision the game waited for
    bool cutMessagesShort = true;
    std::uint64_t frameLimit = 200000;

  private:
    void onFrame() {
        recordTicker();
        if (machine.frame > frameLimit) throw GameWaits("the routine runs without end");
        const Decision decision = takeAwaitedDecision();
        if (machine.mouse.left) {  // release the button of the last click first
            machine.mouse.left = false;
            return;
        }
        if (decision == Decision::none) {
            if (cutMessagesShort && ticker.current != nullptr) machine.pushKey({27, 1});
            return;
        }
        awaited.push_back(decision);
        if (clicks.empty()) throw GameWaits("the game waits for a decision nobody planned");
        const Click click = clicks.front();
        if (click.decision != decision) throw GameWaits("the game waits for another decision");
        clicks.pop_front();
        machine.mouse = {click.x, click.y, true, false};
    }

    // The ticker takes one character per step, so a new text shows as a
    // current pointer that did not just move on by one from the last one.
    void recordTicker() {
        const char* current = ticker.current;
        if (current != nullptr &&
            (lastCurrent == nullptr || current < lastCurrent || current > lastCurrent + 1)) {
            shown.emplace_back(current - 1);
        }
        lastCurrent = current;
    }
    const char* lastCurrent = nullptr;
};

}  // namespace zalt::testing
