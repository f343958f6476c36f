// The overlays in the order they cover each other: object markers, the name
// under the pointer, a verb's label, the penalty meter, a note, the pause
// sign, and the pages (help, history, the quit question).
#include "comfort/presentation.h"

#include <algorithm>
#include <cstring>

#include "comfort/canvas.h"
#include "comfort/history_page.h"
#include "comfort/markers.h"
#include "comfort/pointer_names.h"
#include "host/screen.h"
#include "platform/dac.h"
#include "platform/game_files.h"
#include "platform/input.h"
#include "platform/text_catalogue.h"
#include "platform/text_history.h"
#include "state/pc_text.h"
#include "state/start_value.h"
#include "state/state_block.h"

namespace zalt::comfort {

namespace {

// The inventory window, where the wheel scrolls.
constexpr int INVENTORY_LEFT = 217;
constexpr int INVENTORY_TOP = 143;
constexpr int INVENTORY_RIGHT = 304;
constexpr int INVENTORY_BOTTOM = 196;

std::uint32_t lastDecisionCount = 0;
bool awaitingCommand = false;
// How long the pointer has stood where it is, in frames.
std::uint32_t restFrames = 0;
std::int16_t restX = 0;
std::int16_t restY = 0;
// A game file read to compare it with the game in play.
StateBlock fileProbe;

// The room loop awaits a decision once in every frame it waits for the player.
void followGame() {
    const std::uint32_t count = decisionsAwaited();
    const bool awaited = count != lastDecisionCount;
    awaitingCommand = awaited && lastAwaitedDecision() == Decision::roomCommand;
    lastDecisionCount = count;
    // What scrolled by belongs to the game: the start dialog begins the next.
    if (awaited && lastAwaitedDecision() == Decision::startDialog) clearTextHistory();
    if (pointer.pointerX == restX && pointer.pointerY == restY) {
        restFrames = std::min(restFrames + 1, VERB_LABEL_REST_FRAMES);
    } else {
        restFrames = 0;
        restX = pointer.pointerX;
        restY = pointer.pointerY;
    }
}

// A game is on: past the title and the start dialog.
bool inGame() {
    const Decision last = lastAwaitedDecision();
    return last != Decision::none && last != Decision::startDialog;
}

// A text in the player's language, its length without trailing blanks.
const char* inLanguage(const char* german, std::size_t& length) {
    const char* text = localized(german);
    length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') --length;
    return text;
}

void drawCentred(Canvas& canvas, int y, const char* text, std::uint32_t ink) {
    std::size_t count = 0;
    text = inLanguage(text, count);
    drawOutlined(canvas, (SCREEN_WIDTH - inkWidth(text, count)) / 2, y, text, count, ink,
                 INK_BLACK);
}

struct HelpLine {
    const char* keys;
    const char* what;
};

// clang-format off
constexpr HelpLine HELP_LINES[] = {
    {PC("Linke Taste, Enter"),      PC("wählen, ausführen")},
    {PC("Rechte Taste, Leertaste"), PC("zweite Taste")},
    {PC("Rad über dem Inventar"),   PC("Inventar blättern")},
    {PC("Tab, mittlere Taste"),     PC("Dinge zeigen (halten)")},
    {PC("Esc in einem Raum"),       PC("Ende ohne Speichern")},
    {PC("F1"),                      PC("diese Seite")},
    {PC("F2"),                      PC("Texte noch einmal lesen")},
    {PC("F3"),                      PC("Namen am Zeiger an/aus")},
    {PC("F4"),                      PC("Strafpunkte an/aus")},
    {PC("F11, Alt+Enter"),          PC("Vollbild an/aus")},
    {PC("Strg+A"),                  PC("Bild 4:3 / quadratisch")},
    {PC("F12"),                     PC("Bildschirmfoto")},
    {PC("Umschalt+F12"),            PC("Foto in 320 x 200")},
};
// clang-format on

constexpr int HELP_KEYS_X = 22;
constexpr int HELP_WHAT_X = 156;
constexpr int HELP_FIRST_ROW = 30;
constexpr int HELP_ROW_STEP = 10;

void drawHelp(Canvas& canvas) {
    shadeBox(canvas, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    fillBox(canvas, 10, 8, SCREEN_WIDTH - 20, SCREEN_HEIGHT - 16, PAGE_BACK);
    frameBox(canvas, 10, 8, SCREEN_WIDTH - 20, SCREEN_HEIGHT - 16, PAGE_EDGE);
    drawCentred(canvas, 16, PC("Zalt: Tasten und Maus"), INK_YELLOW);
    int y = HELP_FIRST_ROW;
    for (const HelpLine& line : HELP_LINES) {
        std::size_t length = 0;
        const char* keys = inLanguage(line.keys, length);
        drawText(canvas, HELP_KEYS_X, y, keys, length, INK_YELLOW);
        const char* what = inLanguage(line.what, length);
        drawText(canvas, HELP_WHAT_X, y, what, length, INK_WHITE);
        y += HELP_ROW_STEP;
    }
    drawCentred(canvas, SCREEN_HEIGHT - 22, PC("Eine Taste oder ein Klick schliesst diese Seite."),
                PAGE_EDGE);
}

// A line too long for the screen keeps its end, where the file's name is.
void drawNoteLine(Canvas& canvas, int y, const char* text, std::uint32_t ink) {
    std::size_t count = std::strlen(text);
    const char* from = text;
    const int dots = inkWidth("...", 3) + 1;
    bool cut = false;
    while (count > 0 && inkWidth(from, count) + (cut ? dots : 0) > SCREEN_WIDTH - 4) {
        ++from;
        --count;
        cut = true;
    }
    const int width = inkWidth(from, count) + (cut ? dots : 0);
    int x = (SCREEN_WIDTH - width) / 2;
    if (cut) {
        drawOutlined(canvas, x, y, "...", 3, ink, INK_BLACK);
        x += dots;
    }
    drawOutlined(canvas, x, y, from, count, ink, INK_BLACK);
}

void drawNote(Canvas& canvas, const host::ComfortView& view) {
    const int lines = view.note[1][0] != 0 ? 2 : 1;
    shadeBox(canvas, 0, 0, SCREEN_WIDTH, 4 + 10 * lines);
    for (int i = 0; i < lines; ++i) {
        drawNoteLine(canvas, 3 + 10 * i, view.note[i],
                     view.noteIsError && i == 0 ? INK_RED : INK_WHITE);
    }
}

void drawPause(Canvas& canvas) {
    shadeBox(canvas, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    drawCentred(canvas, 56, PC("Pause"), INK_YELLOW);
    drawCentred(canvas, 68, PC("Ein Klick ins Fenster spielt weiter."), INK_WHITE);
}

// The penalty meter: one cell per point up to the five that end the game,
// filled in the colour of the save dialog's bar.
constexpr std::uint8_t PENALTY_BAR_COLOUR = 33;
constexpr int PENALTY_CELLS = PENALTY_LIMIT;
constexpr int CELL_WIDTH = 7;
constexpr int CELL_HEIGHT = 5;
constexpr int METER_WIDTH = PENALTY_CELLS * (CELL_WIDTH + 1) + 3;
constexpr int METER_HEIGHT = CELL_HEIGHT + 4;
constexpr int METER_X = SCREEN_WIDTH - METER_WIDTH - 3;
constexpr int METER_Y = 3;

std::uint32_t dacColour(std::uint8_t index) {
    const std::uint8_t* palette = displayPalette();
    std::uint32_t colour = 0xFF000000u;
    for (int k = 0; k < 3; ++k) {
        const std::uint32_t v = palette[3 * index + k] & 63u;
        colour |= (v << 2 | v >> 4) << (16 - 8 * k);
    }
    return colour;
}

void drawPenaltyMeter(Canvas& canvas) {
    const int points = std::clamp<int>(stateBlock.penaltyCount, 0, PENALTY_CELLS);
    const std::uint32_t bar = dacColour(PENALTY_BAR_COLOUR);
    fillBox(canvas, METER_X, METER_Y, METER_WIDTH, METER_HEIGHT, INK_BLACK);
    frameBox(canvas, METER_X, METER_Y, METER_WIDTH, METER_HEIGHT, PAGE_EDGE);
    for (int cell = 0; cell < PENALTY_CELLS; ++cell) {
        fillBox(canvas, METER_X + 2 + cell * (CELL_WIDTH + 1), METER_Y + 2, CELL_WIDTH, CELL_HEIGHT,
                cell < points ? bar : PAGE_BACK);
    }
}

// The quit question, with its two answers as buttons.
constexpr int QUIT_X = 30;
constexpr int QUIT_Y = 52;
constexpr int QUIT_WIDTH = 260;
constexpr int QUIT_HEIGHT = 64;
constexpr Box QUIT_YES{QUIT_X + 50, QUIT_Y + 40, 60, 14};
constexpr Box QUIT_NO{QUIT_X + QUIT_WIDTH - 110, QUIT_Y + 40, 60, 14};
const char* const QUIT_QUESTION =
    PC("Spiel beenden? Nicht gespeicherte Fortschritte gehen verloren.");

void drawButton(Canvas& canvas, const Box& box, const char* label) {
    fillBox(canvas, box.x, box.y, box.width, box.height, PAGE_EDGE);
    frameBox(canvas, box.x, box.y, box.width, box.height, INK_WHITE);
    std::size_t length = 0;
    const char* text = inLanguage(label, length);
    drawText(canvas, box.x + (box.width - inkWidth(text, length)) / 2, box.y + 3, text, length,
             INK_BLACK);
}

void drawQuit(Canvas& canvas) {
    shadeBox(canvas, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    fillBox(canvas, QUIT_X, QUIT_Y, QUIT_WIDTH, QUIT_HEIGHT, PAGE_BACK);
    frameBox(canvas, QUIT_X, QUIT_Y, QUIT_WIDTH, QUIT_HEIGHT, PAGE_EDGE);
    // The question on one line, or in two after its first sentence.
    std::size_t length = 0;
    const char* text = inLanguage(QUIT_QUESTION, length);
    std::size_t split = length;
    if (inkWidth(text, length) > QUIT_WIDTH - 8) {
        for (std::size_t i = 0; i + 1 < length; ++i) {
            if ((text[i] == '?' || text[i] == '.') && text[i + 1] == ' ') {
                split = i + 1;
                break;
            }
        }
    }
    const char* second = text + split;
    std::size_t secondLength = length - split;
    while (secondLength > 0 && *second == ' ') {
        ++second;
        --secondLength;
    }
    const int lines = secondLength > 0 ? 2 : 1;
    const int top = QUIT_Y + (lines == 2 ? 8 : 13);
    drawOutlined(canvas, (SCREEN_WIDTH - inkWidth(text, split)) / 2, top, text, split, INK_YELLOW,
                 INK_BLACK);
    if (lines == 2) {
        drawOutlined(canvas, (SCREEN_WIDTH - inkWidth(second, secondLength)) / 2, top + 12, second,
                     secondLength, INK_WHITE, INK_BLACK);
    }
    drawButton(canvas, QUIT_YES, PC("Ja"));
    drawButton(canvas, QUIT_NO, PC("Nein"));
}

bool inside(const Box& box, int x, int y) {
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

// Ja: J, Y, Enter or the Ja button; Nein: N, Esc or the Nein button. A key
// still held from before (the Esc that asked) answers nothing.
void quitInput(host::ComfortView& view, const host::ComfortInput& input) {
    int answer = -1;
    if (input.kind == host::InputKind::click) {
        if (inside(QUIT_YES, input.x, input.y)) answer = 1;
        if (inside(QUIT_NO, input.x, input.y)) answer = 0;
    } else if (input.kind == host::InputKind::key && !input.repeat) {
        const std::uint8_t c = input.key.character;
        if (c == 'j' || c == 'J' || c == 'y' || c == 'Y' || c == 13) answer = 1;
        if (c == 'n' || c == 'N' || c == 27) answer = 0;
    }
    if (answer < 0) return;
    view.page = host::ComfortPage::none;
    view.quitConfirmed = answer == 1;
}

// The game in play is the one a game file holds: nothing is lost by quitting.
bool heldByFile(const char* name) {
    std::memcpy(static_cast<void*>(&fileProbe), &stateBlock, sizeof fileProbe);
    return loadGameFile(name, fileProbe) &&
           std::memcmp(&fileProbe, &stateBlock, sizeof fileProbe) == 0;
}

bool quitLoses(host::QuitBy by) {
    if (!inGame()) return false;
    if (by == host::QuitBy::escape && !awaitingCommand) return false;
    return !heldByFile(SAVED_GAME_FILE) && !heldByFile(NEW_GAME_FILE);
}

void compose(const host::ComfortView& view, std::uint32_t* frame) {
    Canvas canvas{frame, 0, SCREEN_HEIGHT};
    if (view.hotspots && awaitingCommand) {
        HotspotMarker markers[MARKER_LIMIT];
        const int count = placeHotspotMarkers(markers);
        drawHotspotMarkers(canvas, markers, count);
    }
    if (view.page == host::ComfortPage::none && !view.paused && awaitingCommand) {
        if (view.names) drawPointerName(canvas, objectNameAt(pointer.pointerX, pointer.pointerY));
        if (view.verbLabels && restFrames >= VERB_LABEL_REST_FRAMES) {
            drawPointerName(canvas, verbNameAt(pointer.pointerX, pointer.pointerY));
        }
    }
    if (view.penalties && inGame()) drawPenaltyMeter(canvas);
    if (view.noteFrames > 0) drawNote(canvas, view);
    if (view.paused && view.page == host::ComfortPage::none) drawPause(canvas);
    if (view.page == host::ComfortPage::help) drawHelp(canvas);
    if (view.page == host::ComfortPage::history) drawHistory(canvas, view);
    if (view.page == host::ComfortPage::quit) drawQuit(canvas);
}

// Over the inventory window a wheel step is a click on a scroll arrow, taken
// by the game as any click; elsewhere, and while the game does not wait for a
// command, the wheel does nothing.
bool wheelClick(std::int16_t x, std::int16_t y, int steps, std::int16_t& clickX,
                std::int16_t& clickY) {
    if (!awaitingCommand || steps == 0) return false;
    if (x < INVENTORY_LEFT || x > INVENTORY_RIGHT || y < INVENTORY_TOP || y > INVENTORY_BOTTOM)
        return false;
    const Hotspot& arrow = stateBlock.hotspots[static_cast<std::size_t>(
        steps < 0 ? HOTSPOT_SCROLL_UP : HOTSPOT_SCROLL_DOWN)];
    clickX = static_cast<std::int16_t>(arrow.x + arrow.width / 2);
    clickY = static_cast<std::int16_t>(arrow.y + arrow.height / 2);
    return true;
}

// The help page: a key or a click closes it; the wheel, and a key still held
// from before, do nothing.
void pageInput(host::ComfortView& view, const host::ComfortInput& input) {
    if (view.page == host::ComfortPage::help && input.kind != host::InputKind::wheel &&
        !input.repeat) {
        view.page = host::ComfortPage::none;
    } else if (view.page == host::ComfortPage::history) {
        historyInput(view, input);
    } else if (view.page == host::ComfortPage::quit) {
        quitInput(view, input);
    }
}

}  // namespace

const host::Presentation PRESENTATION{followGame, compose, wheelClick, pageInput, quitLoses};

void resetPresentation() {
    lastDecisionCount = 0;
    awaitingCommand = false;
    restFrames = 0;
    restX = 0;
    restY = 0;
    restoreStartValue(fileProbe);
}

}  // namespace zalt::comfort
