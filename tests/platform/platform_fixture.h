// A fresh platform on the headless host for each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>

#include "frame/game_reset.h"
#include "harness/headless.h"
#include "platform/blit.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "state/state_block.h"

namespace zalt::testing {

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetGame();
        host::setHost(&machine);
        machine.onFrame = [this](std::uint64_t frame, const std::uint8_t*, const std::uint8_t*) {
            const auto planned = plan.find(frame);
            if (planned != plan.end()) planned->second();
        };
    }
    void TearDown() override { host::setHost(nullptr); }

    // Something to do at the retrace of a given frame (input for the next one).
    void at(std::uint64_t frame, std::function<void()> action) { plan[frame] = std::move(action); }

    void pressKey(std::uint8_t character, std::uint8_t scan = 0) {
        ASSERT_TRUE(machine.pushKey({character, scan}));
    }

    static std::uint8_t drawPixel(int x, int y) { return drawPagePixels()[320 * y + x]; }
    static std::uint8_t shownPixel(int x, int y) { return shownPagePixels()[320 * y + x]; }

    // Every pixel of the draw page from a function of its position.
    template <typename Colour>
    static void paintDrawPage(Colour colour) {
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) drawPagePixels()[320 * y + x] = colour(x, y);
        }
    }

    host::HeadlessHost machine;
    std::map<std::uint64_t, std::function<void()>> plan;
};

}  // namespace zalt::testing
