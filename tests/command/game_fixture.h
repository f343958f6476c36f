// A fresh game on the headless host in an empty current directory: the
// display, the pointer, the ticker and the block as at program start.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "command/penalties.h"
#include "command/room_loop.h"
#include "fixtures/temp_dir.h"
#include "frame/game_reset.h"
#include "frame/room_entry.h"
#include "harness/headless.h"
#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "state/state_block.h"
#include "state/verb_handler_table.h"
#include "state/world_data.h"

namespace zalt::testing {

// One thing the player does once the game waits for a decision.
struct Action {
    enum Kind : std::uint8_t { click, key, note } kind = click;
    std::int16_t x = 0;
    std::int16_t y = 0;
    host::KeyPress press{};
    Decision when = Decision::roomCommand;
};
inline Action clickAt(std::int16_t x, std::int16_t y, Decision when = Decision::roomCommand) {
    return {Action::click, x, y, {}, when};
}
// The centre of a hotspot's rectangle in the new-game world.
inline Action clickHotspot(int hotspot, Decision when = Decision::roomCommand) {
    const Hotspot& h = initialStateBlock().hotspots[static_cast<std::size_t>(hotspot)];
    return clickAt(static_cast<std::int16_t>(h.x + h.width / 2),
                   static_cast<std::int16_t>(h.y + h.height / 2), when);
}
// A key, with the pointer moved to (x, y) first.
inline Action keyAt(std::uint8_t character, std::uint8_t scan, std::int16_t x = -1,
                    std::int16_t y = -1) {
    return {Action::key, x, y, {character, scan}, Decision::roomCommand};
}
// Remembers the command sentence at that moment.
inline Action note() {
    return {Action::note, 0, 0, {}, Decision::roomCommand};
}

class GameTest : public InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        host::setHost(&headless);
        resetGame();
        ASSERT_TRUE(allocateBuffers());
        initDisplay();
        initMouse();
        initPointer();
    }
    void TearDown() override {
        freeBuffers();
        host::setHost(nullptr);
        InTempDir::TearDown();
    }

    // Frames presented while the call ran.
    template <typename Call>
    std::uint64_t framesOf(Call call) {
        const std::uint64_t before = headless.frame;
        call();
        return headless.frame - before;
    }

    // Clicks at (x, y) once the game awaits the decision, releasing the
    // button a frame later.
    void clickWhenAwaited(Decision decision, std::int16_t x, std::int16_t y) {
        headless.onFrame = [this, decision, x, y, pressed = false](
                               std::uint64_t, const std::uint8_t*, const std::uint8_t*) mutable {
            const Decision awaited = takeAwaitedDecision();
            if (pressed) {
                headless.mouse.left = false;
                return;
            }
            if (awaited != decision) return;
            headless.mouse = {x, y, true, false};
            pressed = true;
        };
    }

    // Plays the actions one by one, each once the game awaits its decision,
    // and Esc after the last. A game that never waits again is stopped with
    // Esc keys after a frame cap, and the test fails.
    void play(std::vector<Action> actions) {
        script = std::move(actions);
        next = 0;
        notes.clear();
        decisions.clear();
        headless.onFrame = [this](std::uint64_t frame, const std::uint8_t*, const std::uint8_t*) {
            const Decision decision = takeAwaitedDecision();
            if (frame > FRAME_CAP) {
                if (frame == FRAME_CAP + 1)
                    ADD_FAILURE() << "the game stopped waiting for the player";
                headless.pushKey({27, 1});
                return;
            }
            // The frame after an input is the one in which the game took it.
            if (inputGiven) {
                inputGiven = false;
                headless.mouse.left = false;
                return;
            }
            if (decision == Decision::none) return;
            decisions.push_back(decision);
            while (next < script.size() && script[next].kind == Action::note) {
                notes.emplace_back(commandSentence());
                ++next;
            }
            if (next == script.size()) {
                headless.pushKey({27, 1});
                inputGiven = true;
                return;
            }
            const Action& a = script[next++];
            if (a.when != decision) {
                ADD_FAILURE() << "action " << next - 1 << " waited for another decision";
            }
            if (a.kind == Action::click) {
                headless.mouse = {a.x, a.y, true, false};
            } else {
                if (a.x >= 0) headless.mouse = {a.x, a.y, false, false};
                headless.pushKey(a.press);
            }
            inputGiven = true;
        };
    }

    static constexpr std::uint64_t FRAME_CAP = 200000;
    std::vector<Action> script;
    std::size_t next = 0;
    bool inputGiven = false;
    std::vector<std::string> notes;   // the sentences at the note actions
    std::vector<Decision> decisions;  // every decision the game waited for

    static std::uint8_t pagePixel(int page, int x, int y) {
        return display.pages[static_cast<std::size_t>(page)][static_cast<std::size_t>(320 * y + x)];
    }
    static std::uint8_t backgroundPixel(int x, int y) {
        return display.background[static_cast<std::size_t>(320 * y + x)];
    }
    static std::uint8_t drawPixel(int x, int y) { return pagePixel(display.drawPage, x, y); }
    static std::uint8_t shownPixel(int x, int y) { return pagePixel(display.shownPage, x, y); }

    host::HeadlessHost headless;
};

// A chunky ("PBM ") picture file of 320 x 200: pixel (x, y) has colour
// pixel(x, y), palette entry i is (i, i, i) plus tint in 8-bit units.
template <typename PixelFn>
std::vector<std::uint8_t> chunkyPicture(PixelFn pixel, std::uint8_t tint) {
    std::vector<std::uint8_t> out;
    auto put32 = [&out](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
    };
    auto chunk = [&](const char* id, const std::vector<std::uint8_t>& data) {
        out.insert(out.end(), id, id + 4);
        put32(static_cast<std::uint32_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
        if (data.size() % 2 != 0) out.push_back(0);
    };
    std::vector<std::uint8_t> header(20, 0);
    header[0] = 320 >> 8;
    header[1] = 320 & 255;
    header[2] = 0;
    header[3] = 200;
    header[8] = 8;   // planes
    header[10] = 1;  // ByteRun1
    std::vector<std::uint8_t> colours;
    for (int i = 0; i < 256; ++i) {
        for (int k = 0; k < 3; ++k) colours.push_back(static_cast<std::uint8_t>(i + tint));
    }
    std::vector<std::uint8_t> body;
    for (int y = 0; y < 200; ++y) {
        for (int x0 = 0; x0 < 320; x0 += 64) {  // literal runs of 64 inside the row
            body.push_back(63);
            for (int x = x0; x < x0 + 64; ++x)
                body.push_back(static_cast<std::uint8_t>(pixel(x, y)));
        }
    }
    out.insert(out.end(), {'F', 'O', 'R', 'M', 0, 0, 0, 0, 'P', 'B', 'M', ' '});
    chunk("BMHD", header);
    chunk("CMAP", colours);
    chunk("BODY", body);
    const auto length = static_cast<std::uint32_t>(out.size() - 8);
    for (int k = 0; k < 4; ++k)
        out[static_cast<std::size_t>(4 + k)] = static_cast<std::uint8_t>(length >> (24 - 8 * k));
    return out;
}

}  // namespace zalt::testing
