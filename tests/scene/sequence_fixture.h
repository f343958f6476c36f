// The sequences on the headless host: what each presented frame showed, the
// texts that went through the ticker, and input planned for given frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "command/game_fixture.h"
#include "platform/font.h"
#include "platform/ticker.h"
#include "scene/frame_tables.h"

namespace zalt::testing {

class SequenceTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The pointer waits in the panel's corner, clear of the room view.
        headless.mouse = {300, 190, false, false};
        updatePointer();
        std::filesystem::create_directories("grafik");
        watch();
    }

    // A font of solid glyphs, 3 columns each, so that texts leave ink.
    static void solidFont() {
        for (int g = 0; g < GLYPH_COUNT; ++g) {
            glyphWidths[g] = 3;
            for (int c = 0; c < 8; ++c) glyphTable[g][c] = c < 3 ? 0xFF : 0;
        }
    }

    // From now on: frames are counted from 1, look sees every presented page,
    // the ticker's texts are collected and planned input is given.
    void watch(std::function<void(int frame, const std::uint8_t* page)> look = {}) {
        start = headless.frame;
        messages.clear();
        lastCurrent = nullptr;
        headless.onFrame = [this, look](std::uint64_t frame, const std::uint8_t* page,
                                        const std::uint8_t*) {
            const int n = static_cast<int>(frame - start);
            trackTicker();
            if (look) look(n, page);
            const auto planned = plan.find(n);
            if (planned != plan.end()) planned->second();
        };
    }
    int framesSoFar() const { return static_cast<int>(headless.frame - start); }

    // Input at the retrace of frame n (counted by watch), read after it.
    void at(int n, std::function<void()> action) { plan[n] = std::move(action); }
    void keyAtFrame(int n, std::uint8_t character) {
        at(n, [this, character] { headless.pushKey({character, 0}); });
    }
    void clickAtFrame(int n) {
        at(n, [this] { headless.mouse.left = true; });
        at(n + 1, [this] { headless.mouse.left = false; });
    }

    bool sawMessage(const char* text) const {
        return std::find(messages.begin(), messages.end(), std::string(text)) != messages.end();
    }

    // Frames a message of its own takes, with what the ticker holds now.
    int messageFrames(const char* text) {
        const std::uint64_t before = headless.frame;
        showMessage(text);
        const int frames = static_cast<int>(headless.frame - before);
        messages.clear();
        return frames;
    }

    static void fillPages(int top, int bottom, std::uint8_t colour) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = 0; x < 320; ++x) {
                display.pages[0][static_cast<std::size_t>(320 * y + x)] = colour;
                display.pages[1][static_cast<std::size_t>(320 * y + x)] = colour;
                display.background[static_cast<std::size_t>(320 * y + x)] = colour;
            }
        }
    }
    static void paintRect(PictureBuffer& picture, const SheetRect& r, std::uint8_t colour) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) picture.at(x, y) = colour;
        }
    }
    template <typename PixelFn>
    void writePicture(const std::string& name, PixelFn pixel) {
        writeBytes("grafik/" + name, chunkyPicture(pixel, 0));
    }
    static std::uint8_t pixelOf(const std::uint8_t* page, int x, int y) {
        return page[320 * y + x];
    }

    template <typename Colour>
    static void paint(PictureBuffer& picture, Colour colour) {
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x)
                picture.at(x, y) = static_cast<std::uint8_t>(colour(x, y));
        }
    }

    std::vector<std::string> messages;  // every text that began on the ticker
    std::map<int, std::function<void()>> plan;

  private:
    // A text has begun when the ticker reads from a place that does not follow
    // on from the last one; its first character has been taken by then.
    void trackTicker() {
        const char* current = ticker.current;
        if (current != nullptr &&
            (lastCurrent == nullptr || current < lastCurrent || current > lastCurrent + 1)) {
            messages.emplace_back(current - 1);
        }
        lastCurrent = current;
    }

    std::uint64_t start = 0;
    const char* lastCurrent = nullptr;
};

}  // namespace zalt::testing
