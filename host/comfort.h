// The comforts of this edition around the game: what the player asked to see
// over the picture (kept by the host that takes the player's input) and the
// presentation above the host that draws it. Everything here works on a copy
// of the frame on its way to the screen; the game's pages never see it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/host.h"
#include "host/settings.h"

namespace zalt::host {

// A page of the edition that covers the picture; the game waits while one is open.
// load asks to load a saved game mid-game; hints offers help for the open tasks.
enum class ComfortPage : std::uint8_t { none, help, history, quit, load, hints };

// Why the quit question is asked: what a Ja then does.
enum class QuitBy : std::uint8_t { escape, closing };

// A short note over the picture (a screenshot written or not): two lines of
// PC text, shown for a number of frames.
constexpr std::size_t NOTE_LINE = 64;
constexpr std::uint32_t NOTE_FRAMES = 140;  // two seconds at 70 frames a second

// Whose keys the help page lists: the window's, or the browser's (no
// screenshots, no aspect switch, no wheel; a touch screen instead).
enum class Edition : std::uint8_t { window, browser };

struct ComfortView {
    bool hotspots = false;  // Tab or the middle button is held
    bool paused = false;    // the window lost the focus or was minimised
    ComfortPage page = ComfortPage::none;
    char note[2][NOTE_LINE]{};
    std::uint32_t noteFrames = 0;
    bool noteIsError = false;
    bool names = false;        // the name under the pointer (F3)
    bool penalties = false;    // the penalty meter (F4)
    bool verbLabels = false;   // a verb's name over its button when the pointer rests there
    bool nothingNotes = true;  // a note when a command finds nothing to do
    bool itemNotes = true;     // a note for each item gained or lost
    int historyScroll = 0;     // history page: lines scrolled back from the newest
    int helpPart = 0;          // help page: the sentence and the verbs (0), the keys (1)
    QuitBy quitBy = QuitBy::escape;
    // The quit question, or the load question, was answered Ja; the host acts
    // on it: by Esc, the game ends its room (and the frame loads the chosen
    // game instead of quitting when the load question asked).
    bool quitConfirmed = false;
    int loadChoice = 0;  // load question: the offered game the buttons point at
    int hintTask = 0;    // hint page: which of the open tasks is shown
    int hintSteps = 0;   // hint page: how many of its steps are uncovered
    Edition edition = Edition::window;

    bool operator==(const ComfortView&) const = default;
};

// The comforts as the player's settings start them, in every edition; a
// verb's name over a resting pointer is always on.
ComfortView startingView(const Settings& settings, Edition edition);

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
    // The presentation's own notes (on what the game left unsaid) are to be
    // drawn over this frame, as far as the view lets them.
    bool (*showsNotes)(const ComfortView& view);
    // A key that stands for a click now (a digit while the number pad is
    // shown): true with the game pixel to click, which the game then takes
    // as any click. false: the key goes on as it is.
    bool (*keyClick)(KeyPress key, std::int16_t& clickX, std::int16_t& clickY);
    // A page is about to open over the game: false where it cannot now (the
    // load question only where the room waits for a command); it may read
    // what it will show (the saved games) once, here.
    bool (*opensPage)(ComfortPage page, ComfortView& view);
};

// Clicks the host makes for the presentation (a digit on the pad): each one
// pressed at one reading of the mouse and let go at the next.
struct MadeClicks {
    struct Point {
        std::int16_t x = 0;
        std::int16_t y = 0;
    };
    std::array<Point, 4> points{};
    std::size_t count = 0;
    bool pressed = false;

    bool full() const { return count == points.size(); }
    // false when the queue is full and the click is dropped.
    bool push(std::int16_t x, std::int16_t y) {
        if (count == points.size()) return false;
        points[count++] = {x, y};
        return true;
    }
    // The next reading while a click is under way; false when none is.
    bool read(MouseReading& reading) {
        if (count == 0) return false;
        reading = MouseReading{points[0].x, points[0].y, !pressed, false};
        if (pressed) {
            for (std::size_t i = 1; i < count; ++i) points[i - 1] = points[i];
            --count;
        }
        pressed = !pressed;
        return true;
    }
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
