/*
 * Asks whether a kept game should replace the one in play and passes the choice on.
 * openLoadQuestion tries the files once and keeps the result in offer, which both the drawing and
 * the input read, so the page has to be opened before either runs. An answer that picks a file
 * stores its name in requested and confirms a quit by Esc. takeLoadRequest then gives that name
 * out once, provided it is still fresh.
 */
#include "comfort/load_question.h"

#include <cstring>

#include "comfort/page_text.h"
#include "host/auto_save_file.h"
#include "host/screen.h"
#include "platform/game_files.h"
#include "platform/input.h"
#include "state/pc_text.h"
#include "state/start_value.h"
#include "state/state_block.h"

namespace zalt::comfort {

namespace {

constexpr int BOX_X = 24;
constexpr int BOX_Y = 46;
constexpr int BOX_WIDTH = 272;
constexpr int BOX_HEIGHT = 80;
constexpr int BUTTON_Y = BOX_Y + BOX_HEIGHT - 22;
constexpr PageBox YES_BUTTON{BOX_X + 14, BUTTON_Y, 72, 14};
constexpr PageBox LAST_BUTTON{BOX_X + 100, BUTTON_Y, 72, 14};
constexpr PageBox NO_BUTTON{BOX_X + BOX_WIDTH - 86, BUTTON_Y, 72, 14};

LoadOffer offer;
// The file chosen, and how many decisions the game had awaited then.
const char* requested = nullptr;
std::uint32_t requestedAt = 0;
// A game file read to see whether it would load.
StateBlock probe;

// The read goes into probe, so the game in play stays as it is. Probe starts as a copy of it, and
// only the returned result is used afterwards.
GameFileRead tryFile(const char* name) {
    std::memcpy(static_cast<void*>(&probe), &stateBlock, sizeof probe);
    return readGameFile(name, probe);
}

// With no file this only closes the page. Otherwise the count of awaited decisions is kept beside
// the name, so that takeLoadRequest can tell how long ago the choice was made.
void choose(host::ComfortView& view, const char* file) {
    view.page = host::ComfortPage::none;
    if (file == nullptr) return;
    requested = file;
    requestedAt = decisionsAwaited();
    view.quitBy = host::QuitBy::escape;
    view.quitConfirmed = true;
}

void drawLine(Canvas& canvas, int y, const char* german, std::uint32_t ink) {
    drawCentredLine(canvas, y, german, ink);
}

}  // namespace

void openLoadQuestion() {
    offer = {};
    const GameFileRead saved = tryFile(SAVED_GAME_FILE);
    offer.saved = saved == GameFileRead::loaded;
    offer.savedDamaged = saved == GameFileRead::refused;
    // The automatic save is not tried unless it is newer; last and lastDamaged then stay false
    // from the reset above.
    if (host::autoSaveIsNewer()) {
        const GameFileRead last = tryFile(host::autoSaveFile());
        offer.last = last == GameFileRead::loaded;
        offer.lastDamaged = last == GameFileRead::refused;
    }
}

const LoadOffer& loadOffer() {
    return offer;
}

void drawLoadQuestion(Canvas& canvas) {
    shadeBox(canvas, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    fillBox(canvas, BOX_X, BOX_Y, BOX_WIDTH, BOX_HEIGHT, PAGE_BACK);
    frameBox(canvas, BOX_X, BOX_Y, BOX_WIDTH, BOX_HEIGHT, PAGE_EDGE);
    const bool any = offer.saved || offer.last;
    if (offer.saved) {
        drawLine(canvas, BOX_Y + 8, PC("Gespeichertes Spiel laden?"), INK_YELLOW);
    } else if (offer.last) {
        drawLine(canvas, BOX_Y + 8, PC("Spiel vom Eintritt in den letzten Raum laden?"),
                 INK_YELLOW);
    } else {
        drawLine(canvas, BOX_Y + 8, PC("Es gibt kein gespeichertes Spiel."), INK_YELLOW);
    }
    if (any) {
        drawLine(canvas, BOX_Y + 20, PC("Nicht gespeicherte Fortschritte gehen verloren."),
                 INK_WHITE);
    }
    // One notice at most. With a refused saved game and a loadable automatic save, the question
    // above asks for the last room while this line tells of the damage.
    if (offer.savedDamaged) {
        drawLine(canvas, BOX_Y + 32, PC("Der Spielstand ist beschädigt."), INK_RED);
    } else if (offer.lastDamaged) {
        drawLine(canvas, BOX_Y + 32, PC("Die Sicherung des letzten Raums ist beschädigt."),
                 INK_RED);
    } else if (!any) {
        drawLine(canvas, BOX_Y + 32, PC("Gespeichert wird mit dem Diskettenknopf."), PAGE_EDGE);
    } else if (!offer.saved) {
        drawLine(canvas, BOX_Y + 32, PC("Es gibt kein gespeichertes Spiel."), PAGE_EDGE);
    }
    if (offer.saved) drawLabelledButton(canvas, YES_BUTTON, PC("Ja"));
    if (offer.last) {
        // With no saved game to offer, this button takes the first place, and loadQuestionInput
        // lets that place stand for the automatic save.
        drawLabelledButton(canvas, offer.saved ? LAST_BUTTON : YES_BUTTON, PC("Letzter Raum"));
    }
    drawLabelledButton(canvas, NO_BUTTON, any ? PC("Nein") : PC("Zurück"));
}

void loadQuestionInput(host::ComfortView& view, const host::ComfortInput& input) {
    const char* first = offer.saved ? SAVED_GAME_FILE : offer.last ? host::autoSaveFile() : nullptr;
    const char* last = offer.last ? host::autoSaveFile() : nullptr;
    if (input.kind == host::InputKind::click) {
        if (YES_BUTTON.holds(input.x, input.y)) {
            choose(view, first);
        } else if (offer.saved && LAST_BUTTON.holds(input.x, input.y)) {
            choose(view, last);
        } else if (NO_BUTTON.holds(input.x, input.y)) {
            choose(view, nullptr);
        }
    } else if (input.kind == host::InputKind::key && !input.repeat) {
        const std::uint8_t c = input.key.character;
        // With nothing to load, whichever fresh key comes closes the page.
        if (first == nullptr) {
            choose(view, nullptr);
        } else if (c == 'j' || c == 'J' || c == 'y' || c == 'Y' || c == 13) {
            choose(view, first);
        } else if (c == 'l' || c == 'L') {
            if (last != nullptr) choose(view, last);
        } else if (c == 'n' || c == 'N' || c == 27) {
            choose(view, nullptr);
        }
    }
}

const char* takeLoadRequest() {
    const char* file = requested;
    // Chosen at count 40, a request still holds at 41 (difference 1) and is dropped at 42. The
    // unsigned difference also survives a wrap of the counter.
    const bool fresh = decisionsAwaited() - requestedAt <= 1;
    requested = nullptr;
    return fresh ? file : nullptr;
}

void resetLoadQuestion() {
    offer = {};
    requested = nullptr;
    requestedAt = 0;
    restoreStartValue(probe);
}

}  // namespace zalt::comfort
