// What the window shows now and what it was made from, for every edition's
// window: a retrace with the same page, palette and view composes nothing,
// and one that composes the same frame again draws nothing, so the idle game
// costs next to nothing. The overlays also follow the game by themselves (a
// verb's label once the pointer rests), so they are composed afresh at least
// every IDLE_SLEEP_FRAMES frames.
#pragma once

#include <array>
#include <cstdint>

#include "host/comfort.h"
#include "host/retrace_pace.h"
#include "host/screen.h"

namespace zalt::host {

// The rows of the frame from first up to end (end == first: none).
struct FrameRows {
    int first = 0;
    int end = SCREEN_HEIGHT;
};

class PresentedFrameCache {
  public:
    // The cheap mark of an unchanged picture: one comparison of the game's
    // 64,000 bytes and its palette, no colours looked up, no overlays drawn.
    bool samePage(const std::uint8_t* page, const std::uint8_t* palette) const;
    // Unchanged for IDLE_AFTER_FRAMES frames, and nothing new to show: the
    // host may sleep through several retraces.
    bool standsStill(bool samePage, const ComfortView& view) const {
        return unchangedFrames >= IDLE_AFTER_FRAMES && samePage && view == composedView;
    }
    // Whether the overlays' own time to be composed again has come; the last
    // frame a long sleep owes always composes them.
    bool overlayDue(bool lastOwedFrame) {
        return lastOwedFrame || ++framesSinceCompose >= IDLE_SLEEP_FRAMES;
    }

    // Composes the frame when the picture may have changed (the page, the
    // palette, the view, or the overlays' own time is due). True when it
    // differs from the frame on screen, or the screen wants it whole: the
    // host draws frame() then, and calls shown().
    bool compose(const ComfortView& view, const std::uint8_t* page, const std::uint8_t* palette,
                 bool samePage, bool overlayDue);
    // The frame composed is on the screen now.
    void shown() {
        onScreen = composed;
        whole = false;
    }

    // The screen lost what it showed (a new size, an exposed window): the
    // next retrace composes and draws the whole frame.
    void drawWholeNext() { whole = true; }
    bool wholeDue() const { return whole; }
    // The rows in which the frame composed differs from the one on screen.
    FrameRows changedRows() const;

    // The frame composed last, overlays included, and what it was made from.
    const std::uint32_t* frame() const { return composed.data(); }
    const std::uint8_t* page() const { return lastPage.data(); }
    const std::uint8_t* palette() const { return lastPalette.data(); }

  private:
    void unchanged();

    std::array<std::uint8_t, SCREEN_PIXELS> lastPage{};
    std::array<std::uint8_t, PALETTE_BYTES> lastPalette{};
    ComfortView composedView;
    std::array<std::uint32_t, SCREEN_PIXELS> composed{};
    std::array<std::uint32_t, SCREEN_PIXELS> onScreen{};
    bool whole = true;
    int framesSinceCompose = 0;
    int unchangedFrames = 0;
};

}  // namespace zalt::host
