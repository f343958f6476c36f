// The terminal's pages as data, and the one routine that runs a page.
#include "world/terminal.h"

#include <span>

#include "command/penalties.h"
#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/ticker.h"
#include "scene/compose.h"
#include "scene/frame_tables.h"
#include "state/pc_text.h"
#include "state/state_block.h"
#include "world/effects.h"
#include "world/picture_places.h"
#include "world/progress.h"
#include "world/telephone.h"

namespace zalt {

namespace {

using world::DEED_RAIL_SEAT;
using world::LOLITA_FLOWERS;

// Declared ahead because the two types refer to each other: a choice may point to a page, and a
// page holds a view of its choices.
struct MenuPage;

// What an entry starting with `digit` does. The comment reacts to the first
// digit even when more digits follow; the rest happens only when the entry is
// exactly this digit (and, for a comment that asks, the answer was "Ja").
struct MenuChoice {
    // The default is the zero character, not '0'. pageSound rejects it, so a choice whose digit
    // was forgotten does not compile into a page.
    char digit = 0;
    const char* comment = nullptr;
    // With this set, the comment is a yes/no question and a no cancels the rest of the choice.
    bool commentAsks = false;
    std::array<WorldEffect, 2> effects{};
    const MenuPage* opens = nullptr;  // a service page, after which this page is drawn again
    // Takes effect last, after the effects and after any opened page has returned.
    bool leaves = false;
};

struct MenuPage {
    MenuTexts texts;
    std::span<const MenuChoice> choices;
};

constexpr const char* HOLIDAY =
    PC("Wenn Du die 3 Millionen Piepen hast, kannst Du immer noch Urlaub machen.");

// Digits 1 and 3 only comment and stay on the page. Digit 2 asks first; after a yes it records the
// climate penalty and leaves.
constexpr MenuChoice AIRLINE_CHOICES[] = {
    {.digit = '0', .leaves = true},
    {.digit = '1', .comment = HOLIDAY},
    {.digit = '2',
     .comment = PC("Willst Du wirklich?"),
     .commentAsks = true,
     .effects = {penalty(&penalizeClimate, 2,
                         PC("Es lohnt sich nicht, solche kurzen Strecken zufliegen. Das Flugzeug "
                            "dreht endlose Warteschleifen!"))},
     .leaves = true},
    {.digit = '3', .comment = HOLIDAY},
};

// A pattern for seat(), not a choice by itself: its digit is still the zero character.
constexpr MenuChoice RAIL_SEAT = {
    .digit = 0,
    .effects = {say(PC("Dein Platz ist reserviert.")), deed(DEED_RAIL_SEAT)},
    .leaves = true};

// Changes a copy, so the three seats differ in their digit alone and set the same deed bit.
constexpr MenuChoice seat(char digit) {
    MenuChoice choice = RAIL_SEAT;
    choice.digit = digit;
    return choice;
}

constexpr MenuChoice RAILWAY_CHOICES[] = {
    {.digit = '0', .leaves = true},
    seat('1'),
    seat('2'),
    seat('3'),
};

// Only digit 2 sets LOLITA_FLOWERS and leaves; 1 and 3 answer with a remark and wait for another
// entry.
constexpr MenuChoice FLOWER_CHOICES[] = {
    {.digit = '0', .leaves = true},
    {.digit = '1', .comment = PC("Meinst Du, so etwas kommt bei Lolita an?")},
    {.digit = '2',
     .effects = {say(PC("Die Blumen werden zu Lolita geschickt.")), lolita(LOLITA_FLOWERS)},
     .leaves = true},
    {.digit = '3', .comment = PC("Findest Du das nicht ein wenig dick aufgetragen?")},
};

constexpr const char* BACK_TO_MAIN = PC("0 - Hauptmenü");

// The digits in these lines are plain text. Nothing compares them with the digits in the choices,
// so change both together.
constexpr MenuPage AIRLINE_PAGE{
    {PC("Broken Wings Airlines"), PC("1 - Stuttgart-Miami"), PC("2 - Flug 302 nach Frankfurt"),
     PC("3 - Honululu nonstop"), BACK_TO_MAIN},
    AIRLINE_CHOICES};

constexpr MenuPage RAILWAY_PAGE{{PC("Deutsche Bundesbahn"), PC("1 - Tourist Class"),
                                 PC("2 - Business Class"), PC("3 - First Class"), BACK_TO_MAIN},
                                RAILWAY_CHOICES};

constexpr MenuPage FLOWER_PAGE{
    {PC("Euroflop Blumenversand"), PC("1 - Blumentopf DM 1.50"), PC("2 - Rosenstrauss DM 20.-"),
     PC("3 - 50 Orchideen DM 200.-"), BACK_TO_MAIN},
    FLOWER_CHOICES};

// The service entries do not leave, so the main page goes on when a service page returns.
constexpr MenuChoice MAIN_CHOICES[] = {
    {.digit = '0', .leaves = true},
    {.digit = '1', .opens = &AIRLINE_PAGE},
    {.digit = '2', .opens = &RAILWAY_PAGE},
    {.digit = '3', .opens = &FLOWER_PAGE},
};

constexpr MenuPage MAIN_PAGE{
    {PC("BTX-Deutsche Bundespost"), PC("1 - Broken Wings Airlines"), PC("2 - Deutsche Bundesbahn"),
     PC("3 - Euroflop Blumenversand"), PC("0 - BTX beenden")},
    MAIN_CHOICES};

// Calls itself for each page a choice opens, one level deeper, so checking MAIN_PAGE covers the
// three service pages as well.
constexpr bool pageSound(const MenuPage& page, int depth) {
    for (const char* text : page.texts) {
        if (text == nullptr) return false;
    }
    bool canLeave = false;
    for (const MenuChoice& choice : page.choices) {
        // Also makes sure that an empty entry, whose first character is zero, matches no choice.
        if (choice.digit < '0' || choice.digit > '9') return false;
        if (choice.commentAsks && choice.comment == nullptr) return false;
        if (!effectsSound(choice.effects, THING_COUNT)) return false;
        // Service pages open no further pages, so the terminal never nests deeper.
        if (choice.opens != nullptr && (depth > 0 || !pageSound(*choice.opens, depth + 1))) {
            return false;
        }
        canLeave = canLeave || choice.leaves;
    }
    // Without a leaving choice the loop in runMenuPage could not end.
    return canLeave;
}
static_assert(pageSound(MAIN_PAGE, 0), "every page can be left and nests at most one deep");

// The first choice with the digit wins, so a second one for the same digit would go unnoticed. The
// result points into the page's constant table.
const MenuChoice* choiceFor(const MenuPage& page, char digit) {
    for (const MenuChoice& choice : page.choices) {
        if (choice.digit == digit) return &choice;
    }
    return nullptr;
}

// Repeats entry and reaction until a choice leaves. Entering 2 on the main page runs the railway
// page inside this call; 1 there reserves the seat and returns, and the main page is drawn again
// and waits for the next entry.
void runMenuPage(const MenuPage& page) {
    drawMenuPage(page.texts);
    for (;;) {
        enterNumber();
        // A view of the shared number buffer, which a service page overwrites. It is therefore
        // used up before the choice opens a page.
        const char* entry = dialledDigits();
        const MenuChoice* choice = choiceFor(page, entry[0]);
        // An empty entry or an unknown digit just starts a new entry.
        if (choice == nullptr) continue;
        bool confirmed = true;
        if (choice->comment != nullptr) {
            if (choice->commentAsks) {
                confirmed = askYesNo(choice->comment);
            } else {
                showMessage(choice->comment);
            }
        }
        // The first character matched a digit, so the second is either another digit or the
        // terminator. On the airline page "12" shows the remark for 1 and nothing more; "22" still
        // asks its question, but even a yes has no effect.
        const bool exactlyOneDigit = entry[1] == 0;
        if (!exactlyOneDigit || !confirmed) continue;
        applyEffects(choice->effects);
        if (choice->opens != nullptr) {
            runMenuPage(*choice->opens);
            // The service page wrote over the room view, so this page's lines must be put back
            // before the next entry.
            drawMenuPage(page.texts);
        }
        if (choice->leaves) return;
    }
}

}  // namespace

// Everything is drawn twice, with presentFrame between, because each display page needs its own
// copy of the text.
void drawMenuPage(const MenuTexts& texts) {
    for (int page = 0; page < 2; ++page) {
        setFillColour(0);
        // Takes the last column and row, hence the minus 1; restoreRect is given the full width
        // and height.
        fillRect(0, 0, SCREEN_WIDTH - 1, ROOM_VIEW_HEIGHT - 1);
        setTextPos(0, 0);
        drawText(texts[0]);
        for (std::size_t line = 1; line < texts.size(); ++line) {
            newLine();
            drawText(texts[line]);
        }
        presentFrame();
    }
}

// Needs the keyboard in STATE_NEW; in any other state it shows a message and leaves the screen
// alone.
void computerTerminal(std::int16_t) {
    if (world::thing(THING_TASTATUR).state != world::STATE_NEW) {
        showMessage(PC("Die Tastatur ist nicht angeschlossen."));
        return;
    }
    // Must come before runMenuPage, whose enterNumber copies the pad from this buffer.
    loadIntoBackground(DISPLAY_PICTURE);
    runMenuPage(MAIN_PAGE);
    for (int page = 0; page < 2; ++page) {
        restoreRect(0, 0, SCREEN_WIDTH, ROOM_VIEW_HEIGHT);
        // Follows the restored background in each round, so that both pages show the composed room
        // again.
        composeScene();
        presentFrame();
    }
}

}  // namespace zalt
