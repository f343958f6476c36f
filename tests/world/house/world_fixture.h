// A fresh initial world on the headless host, with every message the scripts
// show written down. Messages end at once (a key is pressed as soon as one
// appears), and a yes/no question is answered with the mouse on "Ja" or "Nein".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "command/penalties.h"
#include "frame/game_reset.h"
#include "harness/headless.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/ticker.h"
#include "state/state_block.h"
#include "state/verb_handler_table.h"
#include "state/world_data.h"

namespace zalt::testing {

class WorldTest : public ::testing::Test {
  protected:
    enum class Answer { none, yes, no };

    void SetUp() override {
        resetGame();
        host::setHost(&machine);
        initMouse();
        machine.onFrame = [this](std::uint64_t frame, const std::uint8_t*, const std::uint8_t*) {
            onFrame(frame);
        };
    }

    void TearDown() override { machine.onFrame = nullptr; }

    // Runs the routine the VerbHandlerTable holds for the hotspot and verb.
    void run(std::int16_t hotspot, VerbSlot slot) {
        const VerbRoutine routine = verbRoutine(hotspot, slot);
        ASSERT_NE(routine, nullptr) << "hotspot " << hotspot << " slot " << int{slot};
        routine(hotspot);
    }

    ThingRecord& thing(int index) { return stateBlock.things[static_cast<std::size_t>(index)]; }
    std::uint8_t& carried(int item) { return stateBlock.carried[static_cast<std::size_t>(item)]; }

    static std::string pc(const char* text) { return text != nullptr ? text : ""; }

    host::HeadlessHost machine;
    std::vector<std::string> messages;   // every text the ticker was given, in order
    std::vector<std::string> questions;  // the texts that were asked as yes/no questions
    Answer answer = Answer::none;

  private:
    // A stuck loop or an unexpected question ends the test, not the run.
    [[noreturn]] static void stop(const std::string& why) { throw std::runtime_error(why); }

    void onFrame(std::uint64_t frame) {
        if (frame > 100000) stop("the game never stopped waiting");
        const char* current = ticker.current;
        // The ticker has just taken the first character of a new text.
        if (current != nullptr && previous == nullptr) {
            messages.emplace_back(current - 1);
            asked = false;
        }
        previous = current;
        if (current != nullptr) machine.pushKey({' ', 0x39});
        if (takeAwaitedDecision() == Decision::yesNo) {
            if (answer == Answer::none || messages.empty()) stop("an unexpected question");
            if (!asked) questions.push_back(messages.back());
            asked = true;
            // "Ja " is hotspot 41 at (52, 180), "Nein " hotspot 42 at (88, 180).
            machine.mouse.x = answer == Answer::yes ? 60 : 96;
            machine.mouse.y = 186;
            machine.pushKey({13, 0x1C});
        }
    }

    const char* previous = nullptr;
    bool asked = false;
};

}  // namespace zalt::testing
