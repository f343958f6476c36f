// The tasks in the order a player meets them: the house first, then the
// telephone upstairs, the town, and Lolita. Every text is German PC text;
// its English form is in po/en.po.
#include "comfort/hints.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comfort/page_text.h"
#include "host/pc_keys.h"
#include "host/screen.h"
#include "platform/text_catalogue.h"
#include "state/pc_text.h"
#include "state/world_things.h"

namespace zalt::comfort {

namespace {

// The rooms where a task is met.
constexpr std::int16_t FRONT = 3;
constexpr std::int16_t LIVING_ROOM = 4;
constexpr std::int16_t GARDEN = 5;
constexpr std::int16_t KITCHEN = 7;
constexpr std::int16_t CELLAR = 8;
constexpr std::int16_t UPSTAIRS = 9;

// The items of the two tasks made of several steps in the inventory.
constexpr std::uint16_t itemBit(std::int16_t item) {
    // The mask has 16 bits, so it can hold items 0 to 15; the cast would drop the bit of a higher
    // number.
    return static_cast<std::uint16_t>(1u << item);
}
// Carrying any one of these is enough to count the letter task as under way; openHints tests for a
// common bit, not for the full set.
constexpr std::uint16_t LETTER_ITEMS = itemBit(world::ITEM_PEN) | itemBit(world::ITEM_PAPER) |
                                       itemBit(world::ITEM_LETTER) | itemBit(world::ITEM_STAMP);
// Matched in the same way: the bowl alone is enough to open the page on the cream task.
constexpr std::uint16_t CREAM_ITEMS =
    itemBit(world::ITEM_BOWL) | itemBit(world::ITEM_WHISK) | itemBit(world::ITEM_CREAM);

}  // namespace

// clang-format off
const HintTask HINT_TASKS[HINT_TASK_COUNT] = {
    {0x1000, 0, UPSTAIRS, 0,
     PC("Irgendwo im Haus ist es viel zu heiss."),
     {PC("Frische Luft hilft wenig, solange drinnen Energie verheizt wird."),
      PC("Im Zimmer oben, die Treppe in der Küche hinauf, ist die Heizung voll aufgedreht."),
      PC("Geh oben zur Heizung und sage: Benutze Heizung. Das Fenster dort öffne erst danach.")}},
    {0x0040, 0, KITCHEN, 0,
     PC("Irgendwo im Haus tropft es."),
     {PC("Jeder Tropfen ist verschwendetes Wasser. Das macht ein Fachmann dicht."),
      PC("Der Wasserhahn in der Küche tropft. Einen Installateur findest Du im Telefonbuch, "
         "das in der linken Schublade im Wohnzimmer liegt."),
      PC("Benutze oben das Telefon und wähle 29458: der Installateur kommt.")}},
    {0x0004, 0, FRONT, 0,
     PC("Die Farbe der Villa blättert ab."),
     {PC("Ein Maler kommt, wenn man ihn anruft. Aber nicht jeder Lack ist harmlos."),
      PC("Das Telefon steht oben. Die Nummer des Malers steht im Telefonbuch aus der linken "
         "Schublade im Wohnzimmer: Lies Telefonbuch."),
      PC("Wähle 62686. Sag Nein zur ersten Lackierung und Ja, wenn er nach dem "
         "umweltfreundlichen Lack fragt.")}},
    {0x0010, 0, LIVING_ROOM, 0,
     PC("An einer Wand im Wohnzimmer zeigen sich ein Riss und feuchte Flecken."),
     {PC("Eine gute Dämmung hält die Wärme im Haus, wenn das Material stimmt."),
      PC("Die Heizungsfirma im Telefonbuch (linke Schublade im Wohnzimmer) baut auch "
         "Isolierplatten ein. Das Telefon steht oben."),
      PC("Wähle 93240. Zur Ölheizung immer Nein. Zu den Isolierplatten Ja, und Ja zu den "
         "Mineralfaserdämmplatten.")}},
    {0x0020, 0, CELLAR, 0,
     PC("Die alte Heizanlage im Keller hat ausgedient."),
     {PC("Eine neue Heizung lohnt sich nur, wenn sie nicht wieder Öl verbrennt."),
      PC("Die Heizungsfirma steht im Telefonbuch (linke Schublade im Wohnzimmer). Das Telefon "
         "steht oben."),
      PC("Wähle 93240: Ja zur neuen Heizanlage, Nein zur Ölheizung, Ja zur "
         "Erdgas-Solar Kombinationsanlage.")}},
    {0x0008, 0, CELLAR, 0,
     PC("Im Haus steht alter Plunder herum."),
     {PC("Ein Abfalldienst holt ihn ab. Aber nicht alles gehört auf den Sperrmüll."),
      PC("Rens Abfalldienst steht im Telefonbuch (linke Schublade im Wohnzimmer). Das Telefon "
         "steht oben."),
      PC("Wähle 96086. Sag Nein zum Sperrmüllwagen und Ja zum Müll, der besonders entsorgt "
         "werden muss.")}},
    {0x0080, 0, LIVING_ROOM, 0,
     PC("Der Tisch im Wohnzimmer hat ausgedient."),
     {PC("Neue Möbel gibt es in der Stadt. Der Bus hält vor der Villa, aber ohne Geld "
         "fährt er nicht: oben in der Box liegt ein Geldbeutel."),
      PC("Möbel Göbel in der Stadt hat zwei Tische. Sieh sie Dir mit Untersuche an."),
      PC("Kaufe bei Möbel Göbel den Tisch, der Dir wirklich gefällt, nicht den aus verleimten "
         "Spanplatten.")}},
    {0x0100, 0, LIVING_ROOM, 0,
     PC("Im Wohnzimmer fehlt etwas zum Sitzen."),
     {PC("Ein Sessel aus der Stadt, aber keiner mit Schaumstoff in den Polstern."),
      PC("Möbel Göbel in der Stadt hat zwei Sessel. Untersuche beide."),
      PC("Kaufe bei Möbel Göbel den Sessel 'Christoph Columbus' aus Naturmaterialien, "
         "nicht 'Schaumi'.")}},
    {0x0200, 0, UPSTAIRS, 0,
     PC("Das Bett oben hat bessere Tage gesehen."),
     {PC("Ein neues Bett gibt es in der Stadt. Es kommt aber darauf an, aus welchem Holz."),
      PC("Möbel Göbel hat zwei Betten und zwei Matratzen. Untersuche sie."),
      PC("Kaufe bei Möbel Göbel das Bett aus solidem Eichenholz. Das 'Tropicana' und die "
         "Schaummatratze lass stehen.")}},
    {0x0400, 0, KITCHEN, 0,
     PC("Der Kühlschrank in der Küche ist alt."),
     {PC("Ein neues Gerät spart Strom, wenn es das richtige ist."),
      PC("Möbel Göbel in der Stadt hat zwei Kühlschränke. Untersuche beide."),
      PC("Kaufe bei Möbel Göbel den Kühlschrank, der einen guten Eindruck macht, nicht den mit "
         "Fernsteuerung.")}},
    {0x0800, 0, CELLAR, 0,
     PC("Im Keller hängt ein alter Feuerlöscher."),
     {PC("Nicht jedes Löschmittel ist gut für die Luft."),
      PC("Inges Laden in der zweiten Einkaufsstrasse hat drei Feuerlöscher. Untersuche sie."),
      PC("Kaufe bei Inge einen Löscher ohne Halon, etwa den CO2-Löscher. 'Halonifax' schadet "
         "der Ozonschicht.")}},
    {0x0002, 0, FRONT, LETTER_ITEMS,
     PC("Ein Brief will geschrieben und verschickt werden."),
     {PC("Für einen Brief brauchst Du Papier, etwas zum Schreiben und eine Briefmarke. Und "
         "einen Briefkasten."),
      PC("Ein Kugelschreiber liegt bei Möbel Göbel, Altpapier gibt es bei Inge, und Inges "
         "Klingel hat mehr zu bieten als einen Ton. Der Briefkasten steht in der Strasse, "
         "in die nur das Fahrrad fährt."),
      PC("Nimm den Kugelschreiber, kaufe das Recyclingpapier, benutze die Klingel. Benutze "
         "Kugelschreiber mit Briefpapier, dann Briefmarke mit Brief. Das Fahrrad braucht Luft "
         "und die Zahl von der Pinwand oben. Dort: öffne den Einwurfschlitz, benutze Brief "
         "mit Briefkasten.")}},
    {0, 0x08, LIVING_ROOM, 0,
     PC("Im Wohnzimmer steht ein Foto."),
     {PC("Wer auf dem Foto lächelt, möchte man kennenlernen. Sieh Dir das Foto genau an."),
      PC("Auf der Rückseite steht etwas: Lies Foto. Das Telefon steht oben."),
      PC("Benutze oben das Telefon und wähle 877763.")}},
    {0, 0x02, GARDEN, 0,
     PC("Im Garten ist etwas reif geworden."),
     {PC("Frisches aus dem eigenen Garten ist das beste Geschenk."),
      PC("Der Garten liegt hinter dem Wohnzimmer, durch die Tür links. Dort wachsen Erdbeeren."),
      PC("Geh in den Garten und sage: Nimm Erdbeeren.")}},
    {0, 0x04, KITCHEN, CREAM_ITEMS,
     PC("Zu Erdbeeren gehört noch etwas."),
     {PC("Sahne schlägt man selbst: in einer Schüssel, mit einem Schneebesen. Die Erdbeeren "
         "braucht es dafür nicht."),
      PC("Schüssel und Schneebesen sind in der Küche, die Schüssel im Backofen. Echte Sahne, "
         "keine aus der Sprühdose, hat Inge."),
      PC("Öffne den Backofen und nimm die Schüssel, nimm den Schneebesen, kaufe bei Inge Sahne. "
         "Dann: Benutze Sahne mit Schüssel, und Benutze Schneebesen mit Schüssel.")}},
    {0, 0x01, UPSTAIRS, 0,
     PC("Manches Herz gewinnt man mit Blumen."),
     {PC("Blumen kann man bestellen, ohne aus dem Haus zu gehen."),
      PC("Der Computer oben kennt einen Blumendienst, wenn die Tastatur angeschlossen ist: "
         "Benutze Tastatur mit Computer."),
      PC("Benutze Computer. Tippe 3 für die Blumen und 2 für die Rosen, jedes Mal mit der Taste "
         "unten rechts am Tastenfeld.")}},
};
// clang-format on

namespace {

constexpr int PAGE_X = 8;
constexpr int PAGE_Y = 6;
// The margin of PAGE_X on both sides: the page covers x 8 to 311.
constexpr int PAGE_WIDTH = SCREEN_WIDTH - 16;
// The margin of PAGE_Y above and below: the page covers y 6 to 193.
constexpr int PAGE_HEIGHT = SCREEN_HEIGHT - 12;
constexpr int TEXT_X = PAGE_X + 10;
// Ten pixels of margin inside each edge, so text runs from x 18 to 301 at most.
constexpr int TEXT_WIDTH = PAGE_WIDTH - 20;
// One blank row between lines of TEXT_HEIGHT.
constexpr int LINE_STEP = 9;
constexpr int STEP_INDENT = 12;

// Works out to 6 + 188 - 18 = 176.
constexpr int BUTTON_Y = PAGE_Y + PAGE_HEIGHT - 18;
// Holds with nothing to spare, since 176 - 2 is exactly 174. Moving the buttons up or making the
// page lower needs a smaller HINT_TEXT_BOTTOM, and the longest hints must still fit above it.
static_assert(HINT_TEXT_BOTTOM <= BUTTON_Y - 2);
// The three buttons start at x 18, 115 and 212, each 90 wide, which leaves seven pixels between
// neighbours and ends the last one level with the text's right edge at 301.
constexpr PageBox MORE_BUTTON{PAGE_X + 10, BUTTON_Y, 90, 13};
constexpr PageBox NEXT_BUTTON{PAGE_X + 107, BUTTON_Y, 90, 13};
constexpr PageBox BACK_BUTTON{PAGE_X + PAGE_WIDTH - 100, BUTTON_Y, 90, 13};
// The same area as the page's background; hintInput uses it to tell a click beside the page from
// one on it.
constexpr PageBox PAGE_BOX{PAGE_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT};

// The open task the view points at, as an index into HINT_TASKS, or -1.
int shownTask(const host::ComfortView& view, const StateBlock& block, int& position, int& count) {
    int open[HINT_TASK_COUNT];
    // The list is built anew on every call, so a task finished since the last one has already
    // dropped out. count is set even when nothing is open, while position is then left alone.
    count = openHintTasks(block, open);
    if (count == 0) return -1;
    // view.hintTask is a position among the open tasks, not an index into HINT_TASKS, and may be
    // too high once tasks are done: 6 with four open tasks gives position 3.
    position = std::clamp(view.hintTask, 0, count - 1);
    return open[position];
}

void otherTask(host::ComfortView& view, const StateBlock& block, int by) {
    int position = 0;
    int count = 0;
    // With a single open task there is nowhere to go, and returning here keeps the help steps
    // already shown.
    if (shownTask(view, block, position, count) < 0 || count < 2) return;
    // Adding count keeps the sum from going negative, because % would pass the sign on. From
    // position 0 of 7 one step back gives (0 - 1 + 7) % 7 = 6, the last task.
    view.hintTask = (position + by + count) % count;
    // Each task starts again at its first step, so that moving on never shows a solution the
    // player did not ask for.
    view.hintSteps = 1;
}

void moreHelp(host::ComfortView& view) {
    // Stops at the last step, so asking again then changes nothing.
    view.hintSteps = std::min(view.hintSteps + 1, HINT_STEPS);
}

}  // namespace

bool hintTaskDone(const HintTask& task, const StateBlock& block) {
    // A mask of 0 never matches, which is how each row of the table uses just one of the two
    // fields. The photo task has deed 0 and lolita 0x08, so only lolitaBits can finish it.
    return (block.deedBits & task.deed) != 0 || (block.lolitaBits & task.lolita) != 0;
}

int openHintTasks(const StateBlock& block, int (&open)[HINT_TASK_COUNT]) {
    int count = 0;
    for (int i = 0; i < HINT_TASK_COUNT; ++i) {
        // Stores table indices in rising order. Entries from count on are not written, and as the
        // array has room for every task it cannot overflow.
        if (!hintTaskDone(HINT_TASKS[i], block)) open[count++] = i;
    }
    return count;
}

// Chooses the task and the number of steps only; view.page is left to the caller.
void openHints(host::ComfortView& view, const StateBlock& block) {
    int open[HINT_TASK_COUNT];
    const int count = openHintTasks(block, open);
    // Gathers the carried items into the bit layout of HintTask::items, so that one & compares
    // them all.
    std::uint16_t carried = 0;
    for (std::size_t item = 0; item < ITEM_COUNT; ++item) {
        if (block.carried[item] != 0) carried = static_cast<std::uint16_t>(carried | (1u << item));
    }
    view.hintSteps = 1;
    // Returns a position in open and not the table index, because that is what view.hintTask
    // holds; -1 says that no open task matches.
    const auto first = [&](auto matches) {
        for (int i = 0; i < count; ++i) {
            if (matches(HINT_TASKS[open[i]])) return i;
        }
        return -1;
    };
    // Items come before the room: with the whisk in hand in the living room, the page opens on the
    // cream task if that is still open. Tasks with items 0 can never match here.
    int shown = first([&](const HintTask& task) { return (task.items & carried) != 0; });
    if (shown < 0)
        shown = first([&](const HintTask& task) { return task.room == block.currentRoom; });
    // Without a match this is the first open task. With none open it is 0 as well, which does no
    // harm because shownTask checks the count first.
    view.hintTask = std::max(shown, 0);
}

int drawHints(Canvas& canvas, const host::ComfortView& view, const StateBlock& block) {
    // The order matters, as each layer covers the one before: the darkened picture, the page, its
    // frame, then the text.
    shadeBox(canvas, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    fillBox(canvas, PAGE_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT, PAGE_BACK);
    frameBox(canvas, PAGE_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT, PAGE_EDGE);
    drawCentredLine(canvas, PAGE_Y + 6, PC("Hinweise"), INK_YELLOW);
    int position = 0;
    int count = 0;
    // hintInput moves through the tasks by way of the same function, so what is drawn and what the
    // keys step from stay in agreement.
    const int task = shownTask(view, block, position, count);
    std::size_t length = 0;
    // With nothing left open there are no steps and no other task, so only the button that closes
    // the page is drawn.
    if (task < 0) {
        const char* done = inPlayersLanguage(
            PC("Alle Aufgaben sind erledigt. Jetzt fehlt nur noch das Zertifikat: sieh Dir den "
               "Mann vor der Villa an."),
            length);
        const int below = drawWrapped(canvas, TEXT_X, PAGE_Y + 24, TEXT_WIDTH, LINE_STEP, done,
                                      length, INK_WHITE);
        drawLabelledButton(canvas, BACK_BUTTON, PC("Zurück"));
        return below;
    }
    // "Aufgabe 2 von 7", then the task's name.
    char counter[48];
    const char* of = inPlayersLanguage(PC("Aufgabe"), length);
    // The 16 bytes kept back are just what the rest can need: three blanks, two numbers of up to
    // two digits, eight characters of the middle word and the terminator.
    std::size_t used = std::min(length, sizeof counter - 16);
    // Copies no terminator; the snprintf below continues at used and ends the string.
    std::memcpy(counter, of, used);
    const char* von = localized(PC("von"));
    // snprintf returns the length it wanted to write, which equals the length written only because
    // the space kept back is large enough. A longer format needs a larger reserve above.
    used += static_cast<std::size_t>(std::snprintf(counter + used, sizeof counter - used,
                                                   " %d %.8s %d", position + 1, von, count));
    drawText(canvas, TEXT_X, PAGE_Y + 20, counter, used, PAGE_EDGE);
    const HintTask& shown = HINT_TASKS[task];
    const char* name = inPlayersLanguage(shown.name, length);
    // The name may take more than one line, so the steps start from the y returned here and not
    // from a fixed row.
    int y =
        drawWrapped(canvas, TEXT_X, PAGE_Y + 31, TEXT_WIDTH, LINE_STEP, name, length, INK_YELLOW);
    // Also keeps the index into shown.steps valid, whatever number the view holds.
    const int steps = std::clamp(view.hintSteps, 1, HINT_STEPS);
    for (int step = 0; step < steps; ++step) {
        y += 4;
        const char number = static_cast<char>('1' + step);
        // A single character without a terminator, which works because drawText goes by the count.
        drawText(canvas, TEXT_X, y, &number, 1, PAGE_EDGE);
        const char* text = inPlayersLanguage(shown.steps[step], length);
        // The width shrinks by the indent, so the right edge is that of the task's name. The y
        // returned places the next step below however many lines this one took.
        y = drawWrapped(canvas, TEXT_X + STEP_INDENT, y, TEXT_WIDTH - STEP_INDENT, LINE_STEP, text,
                        length, INK_WHITE);
    }
    // A button appears only when it would do something. hintInput does not look at that: a click
    // where a missing one would be has no effect, because moreHelp stops at the last step and
    // otherTask needs two open tasks.
    if (steps < HINT_STEPS) drawLabelledButton(canvas, MORE_BUTTON, PC("Mehr Hilfe"));
    if (count > 1) drawLabelledButton(canvas, NEXT_BUTTON, PC("Andere Aufgabe"));
    drawLabelledButton(canvas, BACK_BUTTON, PC("Zurück"));
    // Callers can hold this against HINT_TEXT_BOTTOM to see whether the text stays clear of the
    // buttons.
    return y;
}

void hintInput(host::ComfortView& view, const host::ComfortInput& input, const StateBlock& block) {
    switch (input.kind) {
        case host::InputKind::wheel:
            // The text always fits on one page, so there is nothing to scroll; the wheel neither
            // moves nor closes it.
            return;
        case host::InputKind::click:
            if (MORE_BUTTON.holds(input.x, input.y)) {
                moreHelp(view);
            } else if (NEXT_BUTTON.holds(input.x, input.y)) {
                otherTask(view, block, 1);
            } else if (BACK_BUTTON.holds(input.x, input.y) || !PAGE_BOX.holds(input.x, input.y)) {
                // Reached by the back button and by a click beside the page. A click on the page
                // between the buttons falls through and changes nothing.
                view.page = host::ComfortPage::none;
            }
            return;
        case host::InputKind::key:
            // A key held down counts once. Otherwise holding Enter would run through to the
            // solution, and a held key that closes the page could act on its repeats.
            if (input.repeat) return;
            // 13 is Enter.
            if (input.key.character == 13 || input.key.character == ' ') {
                moreHelp(view);
            } else if (input.key.character == 0 && input.key.scan == host::SCAN_RIGHT) {
                // Keys without a character arrive with character 0 and are told apart by scan
                // code, so both are tested.
                otherTask(view, block, 1);
            } else if (input.key.character == 0 && input.key.scan == host::SCAN_LEFT) {
                otherTask(view, block, -1);
            } else {
                // Everything else closes the page, Esc as well as letters and the other keys
                // without a character.
                view.page = host::ComfortPage::none;
            }
            return;
    }
}

}  // namespace zalt::comfort
