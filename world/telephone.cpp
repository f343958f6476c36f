// The number pad, the bicycle's lock, the telephone and the phone book.
#include "world/telephone.h"

#include <cstring>
#include <span>
#include <string_view>

#include "command/penalties.h"
#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "scene/frame_tables.h"
#include "state/pc_text.h"
#include "state/state_block.h"
#include "state/world_data.h"
#include "world/effects.h"
#include "world/house_garden.h"
#include "world/picture_places.h"
#include "world/progress.h"

namespace zalt {

// Room for 3 prompt characters, 6 digits and the zero, 10 bytes in all. The pad writes it; the
// telephone, the bicycle's lock and the terminal read it after enterNumber returns.
char dialledNumber[NUMBER_PROMPT_LENGTH + NUMBER_DIGITS_MAX + 1] = " : ";

// Points into dialledNumber itself, not at a copy, so the next enterNumber wipes what the caller
// still holds. Read or compare it first.
const char* dialledDigits() {
    return dialledNumber + NUMBER_PROMPT_LENGTH;
}

// Lengths must agree too: "3580" does not equal "358". Two null pointers count as equal, but a
// single null must not reach strcmp.
bool sameNumber(const char* a, const char* b) {
    return a == b || std::strcmp(a, b) == 0;
}

// Zeroing the whole array lets pressPadKey append a digit without writing a terminator.
void resetDialledNumber() {
    std::memset(dialledNumber, 0, sizeof dialledNumber);
    // Copies the three prompt characters without their terminator; the byte after them is already
    // zero, which makes the number empty.
    std::memcpy(dialledNumber, " : ", NUMBER_PROMPT_LENGTH);
}

namespace {

// The pad's twelve keys are hotspots 2 to 13; two of them type no digit.
constexpr std::int16_t PAD_KEY_COUNT = 12;
// Typing goes on after this key, with an empty number.
constexpr std::int16_t PAD_CLEAR_KEY = 11;
constexpr std::int16_t PAD_END_KEY = 13;

constexpr const char* BICYCLE_COMBINATION = "358";

// One press on the pad; true when it was the end key.
bool pressPadKey(std::int16_t position) {
    // A negative position means that no key was hit, so typing simply continues.
    if (position < 0) return false;
    // Positions count from the pad's first key. With that key at hotspot 2, position 9 gives 11,
    // the clear key, and position 11 gives 13, the end key.
    const auto hotspot = static_cast<std::int16_t>(HOTSPOT_KEYPAD_FIRST + position);
    // The end key leaves the digits alone so that the caller can read them. Pressed at once, it
    // yields an empty number.
    if (hotspot == PAD_END_KEY) return true;
    char* digits = dialledNumber + NUMBER_PROMPT_LENGTH;
    const std::size_t length = std::strlen(digits);
    if (hotspot == PAD_CLEAR_KEY) {
        // Six digits and the terminator, 7 bytes, are exactly what follows the prompt in the
        // array.
        std::memset(digits, 0, NUMBER_DIGITS_MAX + 1);
        return false;
    }
    // The digit typed is the first character of the key's hotspot name in the state block, so the
    // names there must match the pad's picture.
    const char digit = hotspotName(stateBlock, hotspot)[0];
    // A seventh digit is dropped. At length 5 the new digit goes to index 5 and the zero at index
    // 6 still ends the string. A key with an empty name types nothing.
    if (digit != 0 && length < NUMBER_DIGITS_MAX) digits[length] = digit;
    return false;
}

// The calls. Each step either asks (and goes on by the answer), or tells and
// goes on, or just goes on; every way on carries out its effects first.
constexpr std::int8_t CALL_END = -1;

// Decides what runCall shows and which branch it takes: an ask can lead to either branch, while
// tell and quiet go on by yes.
enum class StepKind : std::uint8_t { ask, tell, quiet };

// One way on from a step. Left at its defaults, it names no effects and ends the call.
struct CallBranch {
    std::array<WorldEffect, 5> effects{};
    std::int8_t next = CALL_END;
};

// The next values are positions in the call's own array, so inserting a step means renumbering the
// branches that point behind it.
struct CallStep {
    StepKind kind = StepKind::quiet;
    const char* text = nullptr;
    CallBranch yes;  // also the way on after tell and quiet
    CallBranch no;
};

// The steps are a view of one of the constant arrays above, which live as long as the program;
// nothing is copied.
struct Party {
    const char* number;
    std::span<const CallStep> steps;
};

// Builds a branch with its effects listed in order after the target step. More than five do not
// fit the array and fail to compile; then(1) just moves to step 1.
template <typename... Effects>
constexpr CallBranch then(std::int8_t next, Effects... effects) {
    return {{effects...}, next};
}
constexpr CallStep ask(const char* question, CallBranch yes, CallBranch no) {
    return {StepKind::ask, question, yes, no};
}
// The no branch stays at its defaults, since runCall does not take it for a step that asks
// nothing.
constexpr CallStep tell(const char* text, CallBranch next) {
    return {StepKind::tell, text, next, {}};
}
constexpr CallStep quietly(CallBranch next) {
    return {StepKind::quiet, nullptr, next, {}};
}

using world::DEED_GAS_SOLAR;
using world::DEED_INSULATION;
using world::DEED_PAINTER;
using world::DEED_PLUMBER;
using world::DEED_SPECIAL_WASTE;
using world::LOLITA_PHONED;
using world::STATE_NEW;
using world::STATE_SHOWN;

// Things the calls change: the flaking paint (THING_NIX_HAUS_1), the plumber's
// and the solar decorations on the house front (THING_NIX_HAUS_2, _3), the
// cellar heating, the damp marks (THING_OHNE_NAMEN) and the crack in the living
// room, the kitchen tap.

constexpr const char* HANG_UP = PC("Dann auf Wiederhören - Klick -");

constexpr CallStep LOLITA_CALL[] = {
    tell(PC("Hallo, hier ist Lolita!    Du bist also der Zalt der Zudev Azadararevoz.     Ich "
            "würde Dich gern einmal kennenlernen.    Vielleicht lädst Du mich ja zu Erdbeeren "
            "mit Sahne ein.    Ich würde mich freuen, mal wieder etwas von Dir zu hören.  "
            "Tschüss!"),
         then(CALL_END, lolita(LOLITA_PHONED))),
};

// Refusing the oil heating at step 1 leads to the gas and solar offer at step 2, and both ways
// then meet at step 3. Answering yes, no, yes, yes, yes earns DEED_GAS_SOLAR and DEED_INSULATION
// in one call. Either answer at step 4 records the insulation deed, but only yes removes the crack
// and the damp marks; no brings an ozone penalty.
constexpr CallStep HEATING_CALL[] = {
    /* 0 */ ask(PC("Guten Tag, gehe ich recht in der Annahme, dass Sie sich für eine neue "
                   "Heizanlage interessieren?"),
                then(1), then(3)),
    /* 1 */
    ask(PC("Das trifft sich gut, die Ölheizanlage 'Standard' können wir im Augenblick "
           "besonders günstig inklusive Einbau anbieten.   Dürfen wir Ihnen die Anlage "
           "liefern?"),
        then(3, penalty(&penalizeClimate, 5,
                        PC("Bei der gewöhnlichen Verbrennung von Öl wird CO2 frei und "
                           "der Treibhauseffekt verstärkt!"))),
        then(2)),
    /* 2 */
    ask(PC("Dann kann ich Ihnen vielleicht eine umweltfreundliche Erdgas-Solar "
           "Kombinationsanlage empfehlen?"),
        then(3, deed(DEED_GAS_SOLAR), thingState(THING_NIX_HAUS_3, STATE_SHOWN),
             thingState(THING_HEIZANLAGE, STATE_NEW),
             say(PC("Ein guter Kauf, wir werden die Anlage unverzüglich installieren."))),
        then(3)),
    /* 3 */
    ask(PC("Ausser Heizanlagen führen wir noch Isolierplatten aller Art.  Sind Sie "
           "daran interessiert?"),
        then(4), then(CALL_END, say(PC("Dann sind Sie bei mir wohl falsch verbunden.")))),
    /* 4 */
    ask(PC("Da kann ich Ihnen unsere Mineralfaserdämmplatten einbauen, wenn Sie "
           "möchten?"),
        then(CALL_END, thingState(THING_RISS, STATE_GONE), thingState(THING_OHNE_NAMEN, STATE_GONE),
             say(PC("Ich freue mich, dass Sie sich für die umweltfreundliche Alternative "
                    "entschieden haben.")),
             deed(DEED_INSULATION), say(HANG_UP)),
        then(CALL_END, say(PC("Wir können Ihnen die Wand aber auch wie üblich ausschäumen!")),
             penalty(&penalizeOzone, 1, PC("In der Regel enthalten diese Schäume FCKW!")),
             deed(DEED_INSULATION), say(HANG_UP))),
};

// Agreeing at step 0 records the deed together with an ozone penalty. No and then yes records the
// same deed without the penalty and removes the flaking paint. No twice records nothing.
constexpr CallStep PAINTER_CALL[] = {
    /* 0 */ ask(PC("Malermeister Braun, hallo.   Ihr Haus benötigt also eine neue Lackierung.  "
                   "Sind Sie damit einverstanden, dass wir in der nächsten Zeit bei Ihnen "
                   "vorbeischauen?"),
                then(CALL_END, deed(DEED_PAINTER), say(HANG_UP),
                     penalty(&penalizeOzone, 2, PC("Das Lösemittel des Lackes ist FCKW-haltig."))),
                then(1)),
    /* 1 */
    ask(PC("Schon wieder so ein Umwelt-Priester, der den umweltfreundlichen Lack will?"),
        then(CALL_END, deed(DEED_PAINTER), thingState(THING_NIX_HAUS_1, STATE_GONE),
             say(PC("Mir soll es recht sein, Sie bekommen Ihren Öko-Anstrich.")), say(HANG_UP)),
        then(CALL_END, say(PC("Bin ich hier die Telefonseelsorge, oder was?   Auf Wiederhören.")))),
};

// Only no and then yes earns the special waste deed. Yes at once, or no twice, arrives at step 2,
// a quiet step that lets both routes share one penalty.
constexpr CallStep WASTE_CALL[] = {
    /* 0 */ ask(PC("Rens Abfalldienst - sind Sie damit einverstanden, dass wir Ihren ganzen "
                   "Plunder mit dem Sperrmüllwagen abholen?"),
                then(2), then(1)),
    /* 1 */
    ask(PC("Haben Sie vielleicht noch Müll, der besonders entsorgt werden muss?"),
        then(CALL_END, deed(DEED_SPECIAL_WASTE), say(PC("Ok, Ihr Müll wird fachgerecht entsorgt.")),
             say(HANG_UP)),
        then(2)),
    /* 2 */
    quietly(then(CALL_END,
                 penalty(&penalizeOzone, 5,
                         PC("Kühlmittel und Isolation eines Kühlschrankes enthalten FCKW "
                            "und schaden der Ozonschicht in hohem Masse. Dir auch, das "
                            "Spiel ist zu Ende!")),
                 say(HANG_UP))),
};

// The caller has no choice here: dialling the number is enough for the deed and the repaired tap.
constexpr CallStep PLUMBER_CALL[] = {
    tell(PC("Was, wegen eines tropfenden Wasserhahns wecken Sie mich aus meinem Büroschlaf "
            "auf?    Meinetwegen, ich komme."),
         then(CALL_END, deed(DEED_PLUMBER), thingState(THING_NIX_HAUS_2, STATE_SHOWN),
              thingState(THING_WASSERHAHN, STATE_NEW))),
};

// In the order a dialled number is compared with them.
constexpr Party PARTIES[] = {
    {"877763", LOLITA_CALL}, {"93240", HEATING_CALL}, {"62686", PAINTER_CALL},
    {"96086", WASTE_CALL},   {"29458", PLUMBER_CALL},
};

// Guards the unchecked index in runCall. In the five-step heating call a next of 4 passes and 5
// fails; of the negative values, CALL_END alone is allowed.
constexpr bool branchSound(const CallBranch& branch, std::size_t stepCount) {
    return (branch.next == CALL_END ||
            (branch.next >= 0 && static_cast<std::size_t>(branch.next) < stepCount)) &&
           effectsSound(branch.effects, THING_COUNT);
}

// Ask and tell must have a text because runCall hands it straight to askYesNo or showMessage. Both
// branches are checked, even on steps that use one.
constexpr bool callSound(std::span<const CallStep> steps) {
    for (const CallStep& step : steps) {
        if (step.kind != StepKind::quiet && step.text == nullptr) return false;
        if (!branchSound(step.yes, steps.size()) || !branchSound(step.no, steps.size())) {
            return false;
        }
    }
    // runCall reads step 0 before any test for the end, so a call needs at least one step.
    return !steps.empty();
}

// A number needs 1 to 6 digits: "877763" just fits, a longer one could not be typed, and an empty
// one would answer a player who presses the end key at once.
constexpr bool partiesSound() {
    for (const Party& party : PARTIES) {
        if (!callSound(party.steps)) return false;
        const std::size_t digits = std::string_view(party.number).size();
        if (digits == 0 || digits > NUMBER_DIGITS_MAX) return false;
    }
    return true;
}
// Checked while compiling, so a wrong step index, a missing text or an overlong number stops the
// build instead of the game.
static_assert(partiesSound(),
              "every call goes only to its own steps and every number fits the pad");

// Follows next from step to step until CALL_END. In the tables each next is CALL_END or a later
// step, which is why the loop ends; the soundness check does not look for circles, so keep new
// branches pointing forward.
void runCall(std::span<const CallStep> steps) {
    std::int8_t step = 0;
    while (step != CALL_END) {
        const CallStep& current = steps[static_cast<std::size_t>(step)];
        // Stays true for tell and quiet, which sends them down the yes branch.
        bool yes = true;
        switch (current.kind) {
            case StepKind::ask:
                yes = askYesNo(current.text);
                break;
            case StepKind::tell:
                showMessage(current.text);
                break;
            case StepKind::quiet:
                break;
        }
        const CallBranch& branch = yes ? current.yes : current.no;
        // Effects come before the move to the next step, so a branch that ends the call still
        // carries them out.
        applyEffects(branch.effects);
        step = branch.next;
    }
}

}  // namespace

// Returns after the end key with the digits left in dialledNumber. The result is read through
// dialledDigits, and the number may be empty.
void enterNumber() {
    // The pad is drawn once for each of the two display pages; with a single pass one page would
    // lack it.
    for (int page = 0; page < 2; ++page) {
        blitOpaque(*buffers.backgroundBuffer, NUMBER_PAD_BLIT);
        presentFrame();
    }
    // Drops the digits of the previous entry, so they cannot mix with the new ones.
    resetDialledNumber();
    bool finished = false;
    while (!finished) {
        tickerStep();
        setTextPos(11, 131);
        drawText(dialledNumber);
        awaitDecision(Decision::numberPad);
        // Other input, or none, changes no digit; the loop just draws the line again. A typed
        // digit appears on the next pass.
        if (pollInput() == KEY_ENTER)
            finished = pressPadKey(hitTest(HOTSPOT_KEYPAD_FIRST, PAD_KEY_COUNT));
        presentFrame();
    }
}

// One entry per use: a wrong number ends the attempt, and the player must open the lock again. The
// picture must be loaded before enterNumber, which copies the pad out of it.
void bicycleLock(std::int16_t) {
    loadIntoBackground(DISPLAY_PICTURE);
    enterNumber();
    if (!sameNumber(dialledDigits(), BICYCLE_COMBINATION)) {
        showMessage(PC("Die Nummer scheint falsch zu sein."));
        return;
    }
    mendBicycle(BicyclePart::lock);
    showMessage(PC("Das Schloss ist offen."));
}

// The complete entry is compared with each party in turn, and the first match runs its call. An
// empty number matches nobody, since partiesSound demands at least one digit.
void telephone(std::int16_t) {
    loadIntoBackground(DISPLAY_PICTURE);
    showMessage(PC("Wähle bitte eine Nummer!"));
    enterNumber();
    for (const Party& party : PARTIES) {
        if (sameNumber(dialledDigits(), party.number)) {
            runCall(party.steps);
            // Leaves here so that the message for an unknown number does not follow a finished
            // call.
            return;
        }
    }
    showMessage(PC("Kein Anschluss unter dieser Nummer!"));
}

void phoneBook(std::int16_t) {
    loadIntoBackground(PHONE_BOOK_PICTURE);
    blitOpaque(*buffers.backgroundBuffer, PHONE_BOOK_BLIT);
    presentFrame();
    // The second copy goes to the other display page. After it the loop can keep presenting frames
    // without drawing, until any input arrives.
    blitOpaque(*buffers.backgroundBuffer, PHONE_BOOK_BLIT);
    do {
        presentFrame();
        awaitDecision(Decision::phoneBook);
    } while (pollInput() == 0);
    // Both pages must get the room view back, or the phone book would still show on one of them.
    for (int page = 0; page < 2; ++page) {
        restoreRect(0, 0, SCREEN_WIDTH, ROOM_VIEW_HEIGHT);
        presentFrame();
    }
}

}  // namespace zalt
