// The overlays in the order they cover each other: object markers, the name
// under the pointer, a verb's label, the penalty meter, the notes on what the
// game left unsaid, the host's note, the pause sign, and the pages (help,
// history, the quit question).
#include "comfort/presentation.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "comfort/canvas.h"
#include "comfort/game_notes.h"
#include "comfort/hints.h"
#include "comfort/history_page.h"
#include "comfort/load_question.h"
#include "comfort/markers.h"
#include "comfort/pointer_names.h"
#include "host/comfort_keys.h"
#include "host/pc_keys.h"
#include "host/screen.h"
#include "platform/dac.h"
#include "platform/display.h"
#include "platform/game_files.h"
#include "platform/input.h"
#include "platform/text_catalogue.h"
#include "platform/text_history.h"
#include "state/pc_text.h"
#include "state/start_value.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt::comfort {

namespace {

// The inventory window, where the wheel scrolls.
constexpr int INVENTORY_LEFT = 217;
constexpr int INVENTORY_TOP = 143;
constexpr int INVENTORY_RIGHT = 304;
constexpr int INVENTORY_BOTTOM = 196;

// The number pad's twelve buttons, from hotspot HOTSPOT_KEYPAD_FIRST on.
constexpr int PAD_KEYS = 12;

std::uint32_t lastDecisionCount = 0;
bool awaitingCommand = false;
bool awaitingPad = false;
// How long the pointer has stood where it is, in frames.
std::uint32_t restFrames = 0;
std::int16_t restX = 0;
std::int16_t restY = 0;
// A game file read to compare it with the game in play.
StateBlock fileProbe;

// The verb buttons as the panel shows them, for the help page: taken from the
// panel the game keeps on its background page while a room awaits a command.
constexpr int VERB_COUNT = 9;
constexpr int ICON_WIDTH = 30;
constexpr int ICON_HEIGHT = 15;
struct VerbIcons {
    std::array<std::uint32_t, VERB_COUNT * ICON_WIDTH * ICON_HEIGHT> pixels{};
    bool taken = false;
};
VerbIcons verbIcons;

std::uint32_t dacColour(std::uint8_t index);

void takeVerbIcons() {
    const std::uint8_t* panel = backgroundPagePixels();
    std::size_t out = 0;
    for (int verb = 0; verb < VERB_COUNT; ++verb) {
        const Hotspot& button =
            stateBlock.hotspots[static_cast<std::size_t>(HOTSPOT_PANEL_FIRST + verb)];
        for (int y = 0; y < ICON_HEIGHT; ++y) {
            for (int x = 0; x < ICON_WIDTH; ++x) {
                const int px = std::clamp(button.x + x, 0, SCREEN_WIDTH - 1);
                const int py = std::clamp(button.y + y, 0, SCREEN_HEIGHT - 1);
                verbIcons.pixels[out++] = dacColour(panel[py * SCREEN_WIDTH + px]);
            }
        }
    }
    verbIcons.taken = true;
}

// A game is on: past the title and the start dialog.
bool inGame() {
    const Decision last = lastAwaitedDecision();
    return last != Decision::none && last != Decision::startDialog;
}

// The room loop awaits a decision once in every frame it waits for the player.
void followGame() {
    const std::uint32_t count = decisionsAwaited();
    const bool awaited = count != lastDecisionCount;
    awaitingCommand = awaited && lastAwaitedDecision() == Decision::roomCommand;
    awaitingPad = awaited && lastAwaitedDecision() == Decision::numberPad;
    lastDecisionCount = count;
    // The panel stands under the start dialog and in every room.
    if (awaitingCommand || (awaited && lastAwaitedDecision() == Decision::startDialog))
        takeVerbIcons();
    // What scrolled by belongs to the game: the start dialog begins the next.
    if (awaited && lastAwaitedDecision() == Decision::startDialog) clearTextHistory();
    followGameNotes(inGame());
    if (pointer.pointerX == restX && pointer.pointerY == restY) {
        restFrames = std::min(restFrames + 1, VERB_LABEL_REST_FRAMES);
    } else {
        restFrames = 0;
        restX = pointer.pointerX;
        restY = pointer.pointerY;
    }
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

// The editions a help line belongs to.
constexpr std::uint8_t IN_WINDOW = 1;
constexpr std::uint8_t IN_BROWSER = 2;
constexpr std::uint8_t EVERYWHERE = IN_WINDOW | IN_BROWSER;

struct HelpLine {
    const char* keys;
    const char* what;
    std::uint8_t editions;
};

// clang-format off
constexpr HelpLine HELP_LINES[] = {
    {PC("Linke Taste, Enter"),      PC("wählen, ausführen"),        EVERYWHERE},
    {PC("Rechte Taste, Leertaste"), PC("zweite Taste"),             EVERYWHERE},
    {PC("Tippen"),                  PC("wählen (linke Taste)"),     IN_BROWSER},
    {PC("Lange drücken"),           PC("Name zeigen, ohne Klick"),  IN_BROWSER},
    {PC("Rad über dem Inventar"),   PC("Inventar blättern"),        IN_WINDOW},
    {PC("Tab, mittlere Taste"),     PC("Dinge zeigen (halten)"),    EVERYWHERE},
    {PC("Esc in einem Raum"),       PC("Ende ohne Speichern"),      EVERYWHERE},
    {PC("F1"),                      PC("diese Seite"),              EVERYWHERE},
    {PC("F2"),                      PC("Texte noch einmal lesen"),  EVERYWHERE},
    {PC("F3"),                      PC("Namen am Zeiger an/aus"),   EVERYWHERE},
    {PC("F4"),                      PC("Strafpunkte an/aus"),       EVERYWHERE},
    {PC("0 bis 9"),                 PC("Ziffern am Tastenfeld"),    EVERYWHERE},
    {PC("F5"),                      PC("Hinweise zu offenen Aufgaben"), EVERYWHERE},
    {PC("F9"),                      PC("gespeichertes Spiel laden"), EVERYWHERE},
    {PC("F11, Alt+Enter"),          PC("Vollbild an/aus"),          EVERYWHERE},
    {PC("Leiste am Bild"),          PC("Tab, F1 bis F5, F9, Vollbild"), IN_BROWSER},
    {PC("Strg+A"),                  PC("Bild 4:3 / quadratisch"),   IN_WINDOW},
    {PC("F12"),                     PC("Bildschirmfoto"),           IN_WINDOW},
    {PC("Umschalt+F12"),            PC("Foto in 320 x 200"),        IN_WINDOW},
};

// The nine verbs in the panel's order: what follows each verb's name in a
// sentence, and what it does.
constexpr const char* VERB_HOW[VERB_COUNT] = {
    PC("+ Ding: genau ansehen."),
    PC("+ Ding, oder: + Ding + mit + Ding."),
    PC("+ Ding: auf- oder zumachen."),
    PC("+ Tür oder Weg: dorthin gehen."),
    PC("+ Ding: lesen, was darauf steht."),
    PC("+ Ding: ins Inventar stecken."),
    PC("- geschrieben wird mit Benutze ... mit ..."),
    PC("+ Ding: in einem Laden."),
    PC("+ Ding."),
};
// clang-format on

constexpr int HELP_PARTS = 2;
constexpr int HELP_KEYS_X = 22;
constexpr int HELP_WHAT_X = 156;
constexpr int HELP_FIRST_ROW = 30;
constexpr int HELP_ROW_STEP = 9;
constexpr int HELP_TAB_Y = 13;
constexpr int HELP_TAB_HEIGHT = 12;
constexpr int HELP_VERB_X = 20;
constexpr int HELP_VERB_TEXT_X = HELP_VERB_X + ICON_WIDTH + 6;
constexpr int HELP_VERB_FIRST_ROW = 36;
// The icons stand on each other as in the panel, so that the buttons below fit.
constexpr int HELP_VERB_ROW_STEP = ICON_HEIGHT;

// The buttons at the page's foot open the hint page and the load question,
// as F5 and F9 do; beside them, how to turn and how to leave the page.
constexpr int HELP_BUTTON_Y = SCREEN_HEIGHT - 23;
constexpr int HELP_BUTTON_WIDTH = 60;
constexpr int HELP_BUTTON_HEIGHT = 13;
constexpr int HELP_FOOT_X = 18;
struct HelpButton {
    host::ComfortPage page;
    host::ComfortAction action;
    const char* label;
    Box box;
};
constexpr int HELP_BUTTON_RIGHT = SCREEN_WIDTH - HELP_FOOT_X;
constexpr HelpButton HELP_BUTTONS[] = {
    {host::ComfortPage::hints,
     host::ComfortAction::hints,
     PC("Hinweise"),
     {HELP_BUTTON_RIGHT - 2 * HELP_BUTTON_WIDTH - 4, HELP_BUTTON_Y, HELP_BUTTON_WIDTH,
      HELP_BUTTON_HEIGHT}},
    {host::ComfortPage::load,
     host::ComfortAction::load,
     PC("Spiel laden"),
     {HELP_BUTTON_RIGHT - HELP_BUTTON_WIDTH, HELP_BUTTON_Y, HELP_BUTTON_WIDTH, HELP_BUTTON_HEIGHT}},
};

// The two parts' titles, side by side as tabs: a click on one opens it.
constexpr const char* HELP_TITLES[HELP_PARTS] = {PC("Zalt: Verben und Sätze"),
                                                 PC("Zalt: Tasten und Maus")};
constexpr Box HELP_TABS[HELP_PARTS] = {{14, HELP_TAB_Y - 2, 144, HELP_TAB_HEIGHT},
                                       {162, HELP_TAB_Y - 2, 144, HELP_TAB_HEIGHT}};

int helpPartOf(const host::ComfortView& view) {
    return std::clamp(view.helpPart, 0, HELP_PARTS - 1);
}

void drawHelpTabs(Canvas& canvas, int part) {
    for (int i = 0; i < HELP_PARTS; ++i) {
        const Box& tab = HELP_TABS[i];
        if (i == part) frameBox(canvas, tab.x, tab.y, tab.width, tab.height, PAGE_EDGE);
        std::size_t length = 0;
        const char* title = inLanguage(HELP_TITLES[i], length);
        drawText(canvas, tab.x + (tab.width - inkWidth(title, length)) / 2, HELP_TAB_Y, title,
                 length, i == part ? INK_YELLOW : PAGE_EDGE);
    }
}

void drawVerbIcon(Canvas& canvas, int verb, int x, int y) {
    if (!verbIcons.taken) {
        frameBox(canvas, x, y, ICON_WIDTH, ICON_HEIGHT, PAGE_EDGE);
        return;
    }
    const std::uint32_t* icon =
        verbIcons.pixels.data() + static_cast<std::size_t>(verb * ICON_WIDTH * ICON_HEIGHT);
    for (int row = 0; row < ICON_HEIGHT; ++row) {
        for (int column = 0; column < ICON_WIDTH; ++column)
            fillBox(canvas, x + column, y + row, 1, 1, icon[row * ICON_WIDTH + column]);
    }
}

void drawVerbsPart(Canvas& canvas) {
    drawCentred(canvas, HELP_TAB_Y + 14,
                PC("Verb, Ding, dann der Haken oder das Ding noch einmal."), INK_WHITE);
    int y = HELP_VERB_FIRST_ROW;
    for (int verb = 0; verb < VERB_COUNT; ++verb) {
        drawVerbIcon(canvas, verb, HELP_VERB_X, y);
        // The verb's name as the sentence line writes it, and the rest of its sentence.
        std::size_t length = 0;
        const char* name = inLanguage(hotspotName(stateBlock, HOTSPOT_PANEL_FIRST + verb), length);
        const int textY = y + (ICON_HEIGHT - TEXT_HEIGHT) / 2 + 1;
        const int after = drawText(canvas, HELP_VERB_TEXT_X, textY, name, length, INK_YELLOW);
        const char* how = inLanguage(VERB_HOW[verb], length);
        drawText(canvas, after + 3, textY, how, length, INK_WHITE);
        y += HELP_VERB_ROW_STEP;
    }
}

void drawKeysPart(Canvas& canvas, host::Edition edition) {
    const std::uint8_t shown = edition == host::Edition::browser ? IN_BROWSER : IN_WINDOW;
    int y = HELP_FIRST_ROW;
    for (const HelpLine& line : HELP_LINES) {
        if ((line.editions & shown) == 0) continue;
        std::size_t length = 0;
        const char* keys = inLanguage(line.keys, length);
        drawText(canvas, HELP_KEYS_X, y, keys, length, INK_YELLOW);
        const char* what = inLanguage(line.what, length);
        drawText(canvas, HELP_WHAT_X, y, what, length, INK_WHITE);
        y += HELP_ROW_STEP;
    }
}

// What F9 says while the game is busy (a walk, a scene, a speech).
constexpr const char* WAIT_TO_LOAD = PC("Laden geht, sobald das Spiel auf einen Befehl wartet.");

// A note of one line of the game's own text over the picture, as a window's.
void showNote(host::ComfortView& view, const char* text) {
    std::snprintf(view.note[0], sizeof view.note[0], "%s", text);
    view.note[1][0] = 0;
    view.noteIsError = false;
    view.noteFrames = host::NOTE_FRAMES;
}

// The hints over a game in play; the load question only where the room
// waits for a command, since its Ja ends the room as Esc does there.
bool pageCanOpen(host::ComfortPage page) {
    if (page == host::ComfortPage::hints) return inGame();
    if (page == host::ComfortPage::load) return inGame() && awaitingCommand;
    return false;
}

// A button whose page cannot open now is drawn in outline only.
void drawHelpButton(Canvas& canvas, const Box& box, const char* label, bool open) {
    fillBox(canvas, box.x, box.y, box.width, box.height, open ? PAGE_EDGE : PAGE_BACK);
    frameBox(canvas, box.x, box.y, box.width, box.height, open ? INK_WHITE : PAGE_EDGE);
    std::size_t length = 0;
    const char* text = inLanguage(label, length);
    drawText(canvas, box.x + (box.width - inkWidth(text, length)) / 2, box.y + 3, text, length,
             open ? INK_BLACK : PAGE_EDGE);
}

void drawHelp(Canvas& canvas, const host::ComfortView& view) {
    shadeBox(canvas, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    fillBox(canvas, 10, 8, SCREEN_WIDTH - 20, SCREEN_HEIGHT - 16, PAGE_BACK);
    frameBox(canvas, 10, 8, SCREEN_WIDTH - 20, SCREEN_HEIGHT - 16, PAGE_EDGE);
    const int part = helpPartOf(view);
    drawHelpTabs(canvas, part);
    if (part == 0) {
        drawVerbsPart(canvas);
    } else {
        drawKeysPart(canvas, view.edition);
    }
    std::size_t length = 0;
    const char* foot = inLanguage(PC("Pfeile: blättern. Sonst: zurück."), length);
    drawText(canvas, HELP_FOOT_X, HELP_BUTTON_Y + 3, foot, length, PAGE_EDGE);
    for (const HelpButton& button : HELP_BUTTONS)
        drawHelpButton(canvas, button.box, button.label, pageCanOpen(button.page));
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

// The notes a window or F9 gives, in German as they are written: shown in
// the player's language. Any other line (a file's name) is shown as it is.
constexpr const char* WINDOW_NOTES[] = {PC("Bildschirmfoto gespeichert:"),
                                        PC("Bildschirmfoto nicht gespeichert:"), WAIT_TO_LOAD};

const char* noteInLanguage(const char* line) {
    for (const char* german : WINDOW_NOTES) {
        if (std::strcmp(line, german) == 0) return localized(german);
    }
    return line;
}

void drawNote(Canvas& canvas, const host::ComfortView& view) {
    const int lines = view.note[1][0] != 0 ? 2 : 1;
    shadeBox(canvas, 0, 0, SCREEN_WIDTH, 4 + 10 * lines);
    for (int i = 0; i < lines; ++i) {
        drawNoteLine(canvas, 3 + 10 * i, noteInLanguage(view.note[i]),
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
    if (view.page == host::ComfortPage::none && !view.paused) drawGameNotes(canvas, view);
    if (view.noteFrames > 0) drawNote(canvas, view);
    if (view.paused && view.page == host::ComfortPage::none) drawPause(canvas);
    if (view.page == host::ComfortPage::help) drawHelp(canvas, view);
    if (view.page == host::ComfortPage::history) drawHistory(canvas, view);
    if (view.page == host::ComfortPage::quit) drawQuit(canvas);
    if (view.page == host::ComfortPage::load) drawLoadQuestion(canvas);
    if (view.page == host::ComfortPage::hints) drawHints(canvas, view, stateBlock);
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

void closeHelp(host::ComfortView& view) {
    view.page = host::ComfortPage::none;
    view.helpPart = 0;
}

// The help page: the arrows, Page Up/Down, the wheel and a click on a part's
// tab turn to the other part; a click on a button closes it and opens the
// button's page as its key would; any other key or click closes it, and a
// key still held from before does nothing.
void helpInput(host::ComfortView& view, const host::ComfortInput& input) {
    int turn = 0;
    if (input.kind == host::InputKind::wheel) {
        turn = input.steps;
    } else if (input.kind == host::InputKind::click) {
        for (int i = 0; i < HELP_PARTS; ++i) {
            if (inside(HELP_TABS[i], input.x, input.y)) {
                view.helpPart = i;
                return;
            }
        }
        for (const HelpButton& button : HELP_BUTTONS) {
            if (inside(button.box, input.x, input.y)) {
                closeHelp(view);
                host::applyComfortAction(view, button.action);
                return;
            }
        }
    } else if (input.key.character == 0) {
        const std::uint8_t scan = input.key.scan;
        if (scan == host::SCAN_LEFT || scan == host::SCAN_PAGE_UP) turn = -1;
        if (scan == host::SCAN_RIGHT || scan == host::SCAN_PAGE_DOWN) turn = 1;
    }
    if (turn != 0) {
        view.helpPart = std::clamp(helpPartOf(view) + (turn < 0 ? -1 : 1), 0, HELP_PARTS - 1);
        return;
    }
    if (input.kind == host::InputKind::wheel || input.repeat) return;
    closeHelp(view);
}

void pageInput(host::ComfortView& view, const host::ComfortInput& input) {
    if (view.page == host::ComfortPage::help) {
        helpInput(view, input);
    } else if (view.page == host::ComfortPage::history) {
        historyInput(view, input);
    } else if (view.page == host::ComfortPage::quit) {
        quitInput(view, input);
    } else if (view.page == host::ComfortPage::load) {
        loadQuestionInput(view, input);
    } else if (view.page == host::ComfortPage::hints) {
        hintInput(view, input, stateBlock);
    }
}

bool showsNotes(const host::ComfortView& view) {
    return gameNotesShown(view);
}

// While the number pad is shown a digit is a click on its button: the game
// takes it as the click it is, and sees nothing of the key.
bool keyClick(host::KeyPress key, std::int16_t& clickX, std::int16_t& clickY) {
    if (!awaitingPad || key.character < '0' || key.character > '9') return false;
    for (int position = 0; position < PAD_KEYS; ++position) {
        const int index = HOTSPOT_KEYPAD_FIRST + position;
        if (hotspotName(stateBlock, index)[0] != static_cast<char>(key.character)) continue;
        const Hotspot& button = stateBlock.hotspots[static_cast<std::size_t>(index)];
        clickX = static_cast<std::int16_t>(button.x + button.width / 2);
        clickY = static_cast<std::int16_t>(button.y + button.height / 2);
        return true;
    }
    return false;
}

bool opensPage(host::ComfortPage page, host::ComfortView& view) {
    if (!pageCanOpen(page)) {
        // Mid-game the load question waits for the room's next command: the
        // player is told so instead of seeing nothing.
        if (page == host::ComfortPage::load && inGame()) showNote(view, WAIT_TO_LOAD);
        return false;
    }
    if (page == host::ComfortPage::hints) openHints(view, stateBlock);
    if (page == host::ComfortPage::load) openLoadQuestion();
    return true;
}

}  // namespace

const host::Presentation PRESENTATION{followGame, compose,    wheelClick, pageInput,
                                      quitLoses,  showsNotes, keyClick,   opensPage};

Box helpButtonBox(host::ComfortPage page) {
    for (const HelpButton& button : HELP_BUTTONS) {
        if (button.page == page) return button.box;
    }
    return {};
}

void resetPresentation() {
    lastDecisionCount = 0;
    awaitingCommand = false;
    awaitingPad = false;
    restoreStartValue(verbIcons);
    resetGameNotes();
    restFrames = 0;
    restX = 0;
    restY = 0;
    restoreStartValue(fileProbe);
}

}  // namespace zalt::comfort
