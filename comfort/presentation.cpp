// The overlays in the order they cover each other: object markers, a note,
// the pause sign, the help page.
#include "comfort/presentation.h"

#include <cstring>

#include "comfort/canvas.h"
#include "comfort/markers.h"
#include "platform/input.h"
#include "state/pc_text.h"
#include "state/state_block.h"

namespace zalt::comfort {

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 200;

// The inventory window, where the wheel scrolls.
constexpr int INVENTORY_LEFT = 217;
constexpr int INVENTORY_TOP = 143;
constexpr int INVENTORY_RIGHT = 304;
constexpr int INVENTORY_BOTTOM = 196;

std::uint32_t lastDecisionCount = 0;
bool awaitingCommand = false;

// The room loop awaits a decision once in every frame it waits for the player.
void followGame() {
    const std::uint32_t count = decisionsAwaited();
    awaitingCommand = count != lastDecisionCount && lastAwaitedDecision() == Decision::roomCommand;
    lastDecisionCount = count;
}

void drawCentred(Canvas& canvas, int y, const char* text, std::uint32_t ink) {
    const std::size_t count = std::strlen(text);
    drawOutlined(canvas, (WIDTH - inkWidth(text, count)) / 2, y, text, count, ink, INK_BLACK);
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
    {PC("F11, Alt+Enter"),          PC("Vollbild an/aus")},
    {PC("Strg+A"),                  PC("Bild 4:3 / quadratisch")},
    {PC("F12"),                     PC("Bildschirmfoto")},
    {PC("Umschalt+F12"),            PC("Foto in 320 x 200")},
};
// clang-format on

constexpr int HELP_KEYS_X = 22;
constexpr int HELP_WHAT_X = 156;
constexpr int HELP_FIRST_ROW = 34;
constexpr int HELP_ROW_STEP = 12;

void drawHelp(Canvas& canvas) {
    shadeBox(canvas, 0, 0, WIDTH, HEIGHT);
    fillBox(canvas, 10, 8, WIDTH - 20, HEIGHT - 16, PAGE_BACK);
    frameBox(canvas, 10, 8, WIDTH - 20, HEIGHT - 16, PAGE_EDGE);
    drawCentred(canvas, 16, PC("Zalt: Tasten und Maus"), INK_YELLOW);
    int y = HELP_FIRST_ROW;
    for (const HelpLine& line : HELP_LINES) {
        drawText(canvas, HELP_KEYS_X, y, line.keys, std::strlen(line.keys), INK_YELLOW);
        drawText(canvas, HELP_WHAT_X, y, line.what, std::strlen(line.what), INK_WHITE);
        y += HELP_ROW_STEP;
    }
    drawCentred(canvas, HEIGHT - 22, PC("Eine Taste oder ein Klick schliesst diese Seite."), PAGE_EDGE);
}

// A line too long for the screen keeps its end, where the file's name is.
void drawNoteLine(Canvas& canvas, int y, const char* text, std::uint32_t ink) {
    std::size_t count = std::strlen(text);
    const char* from = text;
    const int dots = inkWidth("...", 3) + 1;
    bool cut = false;
    while (count > 0 && inkWidth(from, count) + (cut ? dots : 0) > WIDTH - 4) {
        ++from;
        --count;
        cut = true;
    }
    const int width = inkWidth(from, count) + (cut ? dots : 0);
    int x = (WIDTH - width) / 2;
    if (cut) {
        drawOutlined(canvas, x, y, "...", 3, ink, INK_BLACK);
        x += dots;
    }
    drawOutlined(canvas, x, y, from, count, ink, INK_BLACK);
}

void drawNote(Canvas& canvas, const host::ComfortView& view) {
    const int lines = view.note[1][0] != 0 ? 2 : 1;
    shadeBox(canvas, 0, 0, WIDTH, 4 + 10 * lines);
    for (int i = 0; i < lines; ++i) {
        drawNoteLine(canvas, 3 + 10 * i, view.note[i], view.noteIsError && i == 0 ? INK_RED : INK_WHITE);
    }
}

void drawPause(Canvas& canvas) {
    shadeBox(canvas, 0, 0, WIDTH, HEIGHT);
    drawCentred(canvas, 56, PC("Pause"), INK_YELLOW);
    drawCentred(canvas, 68, PC("Ein Klick ins Fenster spielt weiter."), INK_WHITE);
}

void compose(const host::ComfortView& view, std::uint32_t* frame) {
    Canvas canvas{frame, 0, HEIGHT};
    if (view.hotspots && awaitingCommand) {
        HotspotMarker markers[MARKER_LIMIT];
        const int count = placeHotspotMarkers(markers);
        drawHotspotMarkers(canvas, markers, count);
    }
    if (view.noteFrames > 0) drawNote(canvas, view);
    if (view.paused && view.page == host::ComfortPage::none) drawPause(canvas);
    if (view.page == host::ComfortPage::help) drawHelp(canvas);
}

// Over the inventory window a wheel step is a click on a scroll arrow, taken
// by the game as any click; elsewhere, and while the game does not wait for a
// command, the wheel does nothing.
bool wheelClick(std::int16_t x, std::int16_t y, int steps, std::int16_t& clickX, std::int16_t& clickY) {
    if (!awaitingCommand || steps == 0) return false;
    if (x < INVENTORY_LEFT || x > INVENTORY_RIGHT || y < INVENTORY_TOP || y > INVENTORY_BOTTOM) return false;
    const Hotspot& arrow = stateBlock.hotspots[static_cast<std::size_t>(steps < 0 ? HOTSPOT_SCROLL_UP : HOTSPOT_SCROLL_DOWN)];
    clickX = static_cast<std::int16_t>(arrow.x + arrow.width / 2);
    clickY = static_cast<std::int16_t>(arrow.y + arrow.height / 2);
    return true;
}

// The help page: a key or a click closes it; the wheel, and a key still held
// from before, do nothing.
void pageInput(host::ComfortView& view, const host::ComfortInput& input) {
    if (view.page == host::ComfortPage::help && input.kind != host::InputKind::wheel && !input.repeat) {
        view.page = host::ComfortPage::none;
    }
}

}  // namespace

const host::Presentation PRESENTATION{followGame, compose, wheelClick, pageInput};

bool roomAwaitsCommand() {
    return awaitingCommand;
}

void resetPresentation() {
    lastDecisionCount = 0;
    awaitingCommand = false;
}

}  // namespace zalt::comfort
