// The comforts of this edition around the game: what the player asked to see
// over the picture (kept by the host that takes the player's input) and the
// presentation above the host that draws it. Everything here works on a copy
// of the frame on its way to the screen; the game's pages never see it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/host.h"

namespace zalt::host {

// A page of the edition that covers the picture; the game waits while one is open.
enum class ComfortPage : std::uint8_t { none, help, history, quit };

// Why the quit question is asked: what a Ja then does.
enum class QuitBy : std::uint8_t { escape, closing };

// A short note over the picture (a screenshot written or not): two lines of
// PC text, shown for a number of frames.
constexpr std::size_t NOTE_LINE = 64;
constexpr std::uint32_t NOTE_FRAMES = 140;  // two seconds at 70 frames a second

struct ComfortView {
    bool hotspots = false;  // Tab or the middle button is held
    bool paused = false;    // the window lost the focus or was minimised
    ComfortPage page = ComfortPage::none;
    char note[2][NOTE_LINE]{};
    std::uint32_t noteFrames = 0;
    bool noteIsError = false;
    bool names = false;       // the name under the pointer (F3)
    bool penalties = false;   // the penalty meter (F4)
    bool verbLabels = false;  // a verb's name over its button when the pointer rests there
    int historyScroll = 0;    // history page: lines scrolled back from the newest
    QuitBy quitBy = QuitBy::escape;
    bool quitConfirmed = false;  // the quit question was answered Ja; the host acts on it

    bool operator==(const ComfortView&) const = default;
};

// The game waits at its retrace while this holds.
inline bool gameWaits(const ComfortView& view) {
    return view.paused || view.page != ComfortPage::none;
}

// Something is drawn over the picture.
inline bool showsOverlay(const ComfortView& view) {
    return view.hotspots || gameWaits(view) || view.noteFrames > 0 || view.names ||
           view.penalties || view.verbLabels;
}

// Sets the note from two lines of UTF-8; characters the game's font lacks
// become '?', and lines too long are cut.
void setNote(ComfortView& view, const char* first, const char* second, bool isError);

// A key, a click or a wheel step while a page is open: it goes to the page,
// never to the game.
enum class InputKind : std::uint8_t { key, click, wheel };
struct ComfortInput {
    InputKind kind = InputKind::key;
    KeyPress key{};      // key: as the game would have got it (0, 0 for keys it knows none of)
    std::int16_t x = 0;  // click, wheel: the game pixel under the pointer
    std::int16_t y = 0;
    int steps = 0;        // wheel: < 0 away from the player
    bool repeat = false;  // key: the key is held and repeats
};

// The presentation above the host, installed once at start-up (by main, or by
// the script runner). The host calls it; it never calls the host.
struct Presentation {
    // At every retrace, before the frame is shown: follows the game, reading only.
    void (*atRetrace)();
    // Draws what the view asks for onto the frame: 320 x 200 pixels of
    // 0xAARRGGBB, row by row.
    void (*compose)(const ComfortView& view, std::uint32_t* frame);
    // A wheel step (steps < 0 away from the player) at the game pixel (x, y):
    // true with the point where one click does what the step should, false
    // where the wheel does nothing now.
    bool (*wheelClick)(std::int16_t x, std::int16_t y, int steps, std::int16_t& clickX,
                       std::int16_t& clickY);
    // While view.page is open, every input goes here; the page may close itself.
    void (*pageInput)(ComfortView& view, const ComfortInput& input);
    // Quitting now (by Esc, or by closing the window) would lose a game
    // the files do not hold: the host asks first. Esc counts only where the
    // game would take it as quitting.
    bool (*quitLoses)(QuitBy by);
};

// Null uninstalls; without a presentation nothing is drawn and the wheel does nothing.
void setPresentation(const Presentation* presentation);
const Presentation& presentation();

// The page through the palette (6-bit components as (v << 2) | (v >> 4)).
void pageToFrame(const std::uint8_t* page, const std::uint8_t* palette, std::uint32_t* frame);

// The frame as the player sees it: the page through the palette and the overlays.
void presentedFrame(const ComfortView& view, const std::uint8_t* page, const std::uint8_t* palette,
                    std::uint32_t* frame);

}  // namespace zalt::host
