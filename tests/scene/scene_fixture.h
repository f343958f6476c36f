// The platform of the platform tests, with the game's picture buffers taken
// and a room of the world current.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "platform/buffers.h"
#include "platform/platform_fixture.h"
#include "state/state_block.h"

namespace zalt::testing {

class SceneTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        initDisplay();
        ASSERT_TRUE(allocateBuffers());
    }
    void TearDown() override {
        freeBuffers();
        PlatformTest::TearDown();
    }

    static PictureBuffer& heroSheet() { return *buffers.heroBuffer; }
    static PictureBuffer& overlay() { return *buffers.overlayBuffer; }

    // Every pixel of a picture from a function of its position.
    template <typename Colour>
    static void paint(PictureBuffer& picture, Colour colour) {
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x)
                picture.at(x, y) = static_cast<std::uint8_t>(colour(x, y));
        }
    }
    template <typename Colour>
    static void paintBackgroundPage(Colour colour) {
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                backgroundPagePixels()[320 * y + x] = static_cast<std::uint8_t>(colour(x, y));
            }
        }
    }

    static void fillDrawPage(std::uint8_t colour) {
        std::fill(drawPagePixels(), drawPagePixels() + PAGE_BYTES, colour);
    }

    struct Box {
        int left = 320, top = 200, right = -1, bottom = -1;  // inclusive; empty when right < left
        bool empty() const { return right < left; }
        int width() const { return empty() ? 0 : right - left + 1; }
        int height() const { return empty() ? 0 : bottom - top + 1; }
    };
    // The smallest box around the pixels of the draw page that differ from colour.
    static Box boxNot(std::uint8_t colour) {
        Box box;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (drawPagePixels()[320 * y + x] == colour) continue;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
        return box;
    }

    // The hero visible, at a place, with a perspective.
    static void placeHero(std::int16_t x, std::int16_t y, std::uint8_t perspective,
                          std::int16_t facing = FACING_LEFT, std::int16_t step = 0) {
        stateBlock.heroVisible = 1;
        stateBlock.heroX = x;
        stateBlock.heroY = y;
        stateBlock.perspectiveBase = perspective;
        stateBlock.heroFacing = facing;
        stateBlock.heroStep = step;
    }
};

// The cases of the tables print by their name (the tables live in each test
// file's unnamed namespace, where argument lookup finds this).
namespace {
template <typename Case>
requires requires(const Case& c) {
    c.what;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}
}  // namespace

}  // namespace zalt::testing
