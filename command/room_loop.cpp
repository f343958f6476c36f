// The room loop: the player builds a sentence from the verb panel and the
// objects on screen, the hero walks there and the object's verb routine runs.
#include "command/room_loop.h"

#include <array>
#include <cstddef>

#include "command/default_answer.h"
#include "command/inventory.h"
#include "command/penalties.h"
#include "command/save_dialog.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/silent_commands.h"
#include "platform/text_catalogue.h"
#include "platform/ticker.h"
#include "scene/compose.h"
#include "scene/walk.h"
#include "state/pc_text.h"
#include "state/start_value.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt {

// The lookup behind every verb. routineFor calls through this pointer, so another function can
// stand in for verbRoutine until resetRoomLoop puts it back.
VerbLookup verbLookup = verbRoutine;

namespace {

// The usual path is NO_VERB, WANT_OBJECT, HAVE_OBJECT and back to NO_VERB once the command has
// run. The "with" button detours from HAVE_OBJECT through WANT_PARTNER to HAVE_PARTNER. LEAVING is
// set only while a command runs, and ends the loop.
enum SentenceState : std::uint8_t {
    NO_VERB,
    WANT_OBJECT,
    WANT_PARTNER,
    HAVE_OBJECT,
    HAVE_PARTNER,
    LEAVING,
};

// Panel buttons as hitTest over hotspots 30 to 52 numbers them.
constexpr std::int16_t PANEL_BUTTONS = 23;
constexpr std::int16_t VERB_BUTTONS = 9;  // 0 "Untersuche " to 8 "Setze Dich auf/Stehe auf von "
constexpr std::int16_t BUTTON_SAVE = 9;
constexpr std::int16_t BUTTON_WITH = 10;
constexpr std::int16_t BUTTON_CANCEL = 13;
constexpr std::int16_t BUTTON_EXECUTE = 14;
constexpr std::int16_t BUTTON_SCROLL_UP = 15;
constexpr std::int16_t BUTTON_SCROLL_DOWN = 16;
// Six inventory rows, top to bottom: button 17 is row 0, button 19 row 2.
constexpr std::int16_t BUTTON_ROW_FIRST = 17;
constexpr std::int16_t BUTTON_ROW_LAST = 22;

// One bit per button: button 5 gives 32. The result has 16 bits, so the button must lie between 0
// and 15.
constexpr std::uint16_t verbBit(std::int16_t button) {
    return static_cast<std::uint16_t>(1u << button);
}
constexpr std::uint16_t VERB_UNTERSUCHE = verbBit(0);
constexpr std::uint16_t VERB_BENUTZE = verbBit(1);
constexpr std::uint16_t VERB_GEHE = verbBit(3);
constexpr std::uint16_t VERB_NIMM = verbBit(5);

// The VerbHandlerTable slot of each verb button; "Schreibe " has no routines.
constexpr int NO_SLOT = -1;
// Indexed by button number, so the order must follow the panel's; button 6 is the one without a
// slot.
constexpr std::array<int, VERB_BUTTONS> VERB_SLOTS_BY_BUTTON = {
    SLOT_UNTERSUCHE, SLOT_BENUTZE, SLOT_OEFFNE, SLOT_GEHE,  SLOT_LIES,
    SLOT_NIMM,       NO_SLOT,      SLOT_KAUFE,  SLOT_SETZE,
};

// Position code of an inventory item: 128 + item, never a room hit.
constexpr std::int16_t POSITION_ITEM = 128;
constexpr std::int16_t SENTENCE_Y = 131;

// What was chosen, noted at that moment: the hotspot's index, the thing it then stood for, and
// where it was pressed. The position is the hit number within the room, or 128 and up for a
// carried item.
struct SentenceObject {
    std::int16_t hotspot = 0;
    std::int16_t thing = 0;
    std::int16_t position = 0;
};

// The command under construction. The text is what the player sees; verb, first and second are
// what execute works from. The text is zero-terminated at all times, as drawSentence and
// commandSentence rely on it.
struct Sentence {
    std::array<char, 256> text{};
    std::size_t length = 0;
    SentenceState state = NO_VERB;
    std::uint16_t verb = 0;
    SentenceObject first;
    SentenceObject second;

    // Empties the text only. State, verb and objects stay, so callers set the state themselves,
    // and nextScene can still read the first object after execute has cleared the sentence.
    void clear() {
        length = 0;
        text[0] = 0;
    }
    // The names and labels in the player's language; the sentence is only shown.
    void append(const char* words) {
        words = localized(words);
        while (*words != 0 && length + 1 < text.size()) text[length++] = *words++;
        // The loop stops at length 255 at the latest, which leaves this last byte for the
        // terminator; longer text is cut off.
        text[length] = 0;
    }
    void set(const char* words) {
        clear();
        append(words);
    }
};

// Only one room loop runs at a time; it starts every run afresh.
Sentence runningSentence;

// Where the pointer was, tested against the room and the panel separately; -1 means no hit there.
struct Press {
    std::int16_t roomHit = -1;
    std::int16_t button = -1;
};

// A room number outside the table falls back to record 0 instead of reading past the array.
const RoomRecord& currentRoomRecord() {
    const std::int16_t room = stateBlock.currentRoom;
    return stateBlock.rooms[static_cast<std::size_t>(room >= 0 && room < ROOM_COUNT ? room : 0)];
}

// No range check here, unlike thingAt: the caller must pass a valid index.
Hotspot& hotspotAt(std::int16_t hotspot) {
    return stateBlock.hotspots[static_cast<std::size_t>(hotspot)];
}

// A thing number no thing has stands for a plain thing that leads nowhere.
const ThingRecord& thingAt(std::int16_t thing) {
    static const ThingRecord none{};
    if (thing < 0 || thing >= THING_COUNT) return none;
    return stateBlock.things[static_cast<std::size_t>(thing)];
}

const char* buttonLabel(std::int16_t button) {
    return hotspotName(stateBlock, HOTSPOT_PANEL_FIRST + button);
}

// NO_SLOT is caught here, so the lookup never sees -1 as a slot.
VerbRoutine routineFor(std::int16_t hotspot, int slot) {
    return slot == NO_SLOT ? nullptr : verbLookup(hotspot, slot);
}

// Turns the verb's bit back into its button and from there into a slot: 32 matches button 5 and
// gives SLOT_NIMM. A bit of no verb button, such as 13 or 14, gives NO_SLOT.
int slotOfVerb(std::uint16_t verb) {
    for (std::int16_t button = 0; button < VERB_BUTTONS; ++button) {
        if (verb == verbBit(button)) return VERB_SLOTS_BY_BUTTON[static_cast<std::size_t>(button)];
    }
    return NO_SLOT;
}

// Room 0 does not count as a destination, so a target of 0 means the hotspot leads nowhere.
bool leadsToRoom(std::int16_t room) {
    return room >= 1 && room < ROOM_COUNT;
}

Press readPress() {
    const RoomRecord& room = currentRoomRecord();
    return {hitTest(room.firstHotspot, room.hotspotCount),
            hitTest(HOTSPOT_PANEL_FIRST, PANEL_BUTTONS)};
}

// The item shown in an inventory row, or -1 for an empty row.
std::int16_t itemInRow(std::int16_t row) {
    // Starts at the topmost visible item and takes one step per row: row 2 calls nextCarried
    // twice. The walk does not stop at -1, so nextCarried is handed -1 as well when the items run
    // out early.
    std::int16_t item = stateBlock.inventoryTop < ITEM_COUNT ? stateBlock.inventoryTop : -1;
    for (std::int16_t r = 0; r < row; ++r) item = nextCarried(item);
    return item;
}

void chooseObject(Sentence& sentence, SentenceObject& object, std::int16_t hotspot,
                  std::int16_t position, SentenceState next) {
    object = {hotspot, hotspotAt(hotspot).thing, position};
    sentence.append(hotspotName(stateBlock, hotspot));
    sentence.state = next;
}

bool chooseRoomObject(Sentence& sentence, SentenceObject& object, std::int16_t roomHit,
                      SentenceState next) {
    if (roomHit == -1) return false;
    // Hits count from 0 within the room; adding the room's first hotspot gives the index into the
    // whole table.
    const std::int16_t hotspot =
        static_cast<std::int16_t>(currentRoomRecord().firstHotspot + roomHit);
    chooseObject(sentence, object, hotspot, roomHit, next);
    return true;
}

bool chooseItem(Sentence& sentence, SentenceObject& object, std::int16_t button,
                SentenceState next) {
    if (button < BUTTON_ROW_FIRST || button > BUTTON_ROW_LAST) return false;
    const std::int16_t item = itemInRow(static_cast<std::int16_t>(button - BUTTON_ROW_FIRST));
    if (item == -1) return false;
    // Button 19 is row 2; if item 4 is shown there, the hotspot is HOTSPOT_ITEM_FIRST + 4 and the
    // position 132.
    chooseObject(sentence, object, static_cast<std::int16_t>(HOTSPOT_ITEM_FIRST + item),
                 static_cast<std::int16_t>(POSITION_ITEM + item), next);
    return true;
}

// The inventory's arrows scroll whatever the sentence holds; true when the
// button was one of them.
bool scrollInventory(std::int16_t button) {
    if (button == BUTTON_SCROLL_UP) {
        scrollInventoryUp();
        return true;
    }
    if (button == BUTTON_SCROLL_DOWN) {
        scrollInventoryDown();
        return true;
    }
    return false;
}

// The panel before an object is chosen. Changes the state only for a verb
// (to WANT_OBJECT) and for "Speichern " (to NO_VERB).
void handlePanel(Sentence& sentence, std::int16_t button) {
    if ((button >= 0 && button < VERB_BUTTONS) || button == BUTTON_CANCEL ||
        button == BUTTON_EXECUTE) {
        sentence.verb = verbBit(button);
        sentence.set(buttonLabel(button));
        if (button < VERB_BUTTONS) sentence.state = WANT_OBJECT;
        return;
    }
    if (scrollInventory(button)) return;
    if (button == BUTTON_SAVE) {
        saveDialog();
        redrawInventory();
        sentence.clear();
        sentence.state = NO_VERB;
    }
}

// The room is tried first, then the inventory rows, then the panel. A press that names no object
// can therefore still pick another verb, which replaces the sentence's text.
void handleWantObject(Sentence& sentence, const Press& press) {
    if (chooseRoomObject(sentence, sentence.first, press.roomHit, HAVE_OBJECT)) return;
    if (chooseItem(sentence, sentence.first, press.button, HAVE_OBJECT)) return;
    handlePanel(sentence, press.button);
}

// Unlike before the first object, the verb buttons do nothing here: only a partner, the arrows and
// cancel count.
void handleWantPartner(Sentence& sentence, const Press& press) {
    if (chooseRoomObject(sentence, sentence.second, press.roomHit, HAVE_PARTNER)) return;
    if (chooseItem(sentence, sentence.second, press.button, HAVE_PARTNER)) return;
    if (scrollInventory(press.button)) return;
    if (press.button == BUTTON_CANCEL) {
        sentence.set(buttonLabel(BUTTON_CANCEL));
        sentence.state = NO_VERB;
    }
}

// Runs the routine when there is one; false when the command finds none.
bool run(VerbRoutine routine, std::int16_t hotspot) {
    if (routine == nullptr) return false;
    routine(hotspot);
    return true;
}

// The player may name a pair in either order: the routine comes from the object whose partner is
// the other one. If a has partner 7 and b is thing 7, a's routine runs. If a names another thing
// or has no routine, b gets its turn, provided its partner is a.
bool useObjects(Sentence& sentence, bool withPartner) {
    const SentenceObject& a = sentence.first;
    const SentenceObject& b = sentence.second;
    const ThingRecord& thingA = thingAt(a.thing);
    // Marked before any routine is looked up, so a conveyance leaves the room whether or not a
    // routine runs as well.
    if (thingA.kind == THING_CONVEYANCE && leadsToRoom(hotspotAt(a.hotspot).targetRoom)) {
        sentence.state = LEAVING;
    }
    const VerbRoutine routineA = routineFor(a.hotspot, SLOT_BENUTZE);
    // A thing that has a partner does nothing when used alone, even if it has a routine.
    if (!withPartner) return thingA.partner == 0 && run(routineA, a.hotspot);
    // A partner of 0 means "used alone", never "used with thing 0".
    if (thingA.partner != 0 && thingA.partner == b.thing && routineA != nullptr) {
        return run(routineA, a.hotspot);
    }
    const VerbRoutine routineB = routineFor(b.hotspot, SLOT_BENUTZE);
    const std::int16_t partnerB = thingAt(b.thing).partner;
    return partnerB != 0 && partnerB == a.thing && run(routineB, b.hotspot);
}

// True when a routine answered the command.
bool dispatch(Sentence& sentence, bool withPartner) {
    const std::int16_t hotspot = sentence.first.hotspot;
    const VerbRoutine routine = routineFor(hotspot, slotOfVerb(sentence.verb));
    switch (sentence.verb) {
        case VERB_GEHE:
            // A routine of the object's own takes precedence: the passage check below is reached
            // only without one.
            if (run(routine, hotspot)) return true;
            {
                const ThingRecord& thing = thingAt(sentence.first.thing);
                if (thing.kind == THING_PASSAGE && thing.state == STATE_OPEN &&
                    leadsToRoom(hotspotAt(hotspot).targetRoom)) {
                    sentence.state = LEAVING;
                }
            }
            // False even when the hero leaves; execute looks at the state to tell that apart from
            // a command without effect.
            return false;
        case VERB_UNTERSUCHE:
            (routine != nullptr ? routine : nothingSpecial)(hotspot);
            return true;
        case VERB_NIMM:
            if (routine != nullptr) {
                // The mask changes before the routine runs, so the routine already finds the
                // object removed and has the last word on it. Without a routine the object stays
                // where it is.
                Hotspot& taken = hotspotAt(hotspot);
                if (taken.showMask == MASK_TAKEABLE) taken.showMask = MASK_REMOVED;
            }
            return run(routine, hotspot);
        case VERB_BENUTZE:
            return useObjects(sentence, withPartner);
        default:
            return run(routine, hotspot);
    }
}

void execute(Sentence& sentence) {
    // Must be read before the state is reset below.
    const bool withPartner = sentence.state == HAVE_PARTNER;
    // Carried items have positions from 128 and need no walk. The hero goes to the first object
    // only, never to the partner.
    if (sentence.first.position < POSITION_ITEM) walkTo(sentence.first.hotspot);
    // Reset before dispatch, not after it, since dispatch may set LEAVING and that must survive
    // until sceneEnds.
    sentence.state = NO_VERB;
    // Leaving is an answer too; otherwise the game shows nothing and changes nothing.
    if (!dispatch(sentence, withPartner) && sentence.state != LEAVING) countSilentCommand();
    redrawInventory();
    sentence.clear();
}

void handleChosen(Sentence& sentence, const Press& press) {
    const SentenceObject& last = sentence.state == HAVE_OBJECT ? sentence.first : sentence.second;
    // Pressing the object chosen last a second time counts as the execute button: with position 3
    // stored, room hit 3 becomes button 14. An item's position never equals a room hit, so items
    // need the button itself.
    const std::int16_t button =
        press.roomHit != -1 && press.roomHit == last.position ? BUTTON_EXECUTE : press.button;
    switch (button) {
        case BUTTON_WITH:
            // A partner can be added once, and only to "use": with HAVE_PARTNER or another verb
            // the button has no effect.
            if (sentence.state == HAVE_OBJECT && sentence.verb == VERB_BENUTZE) {
                sentence.append(buttonLabel(BUTTON_WITH));
                sentence.state = WANT_PARTNER;
            }
            break;
        case BUTTON_CANCEL:
            sentence.clear();
            sentence.state = NO_VERB;
            break;
        case BUTTON_EXECUTE:
            execute(sentence);
            break;
        default:
            break;
    }
}

void handlePress(Sentence& sentence, const Press& press) {
    switch (sentence.state) {
        case NO_VERB:
            handlePanel(sentence, press.button);
            break;
        case WANT_OBJECT:
            handleWantObject(sentence, press);
            break;
        case WANT_PARTNER:
            handleWantPartner(sentence, press);
            break;
        case HAVE_OBJECT:
        case HAVE_PARTNER:
            handleChosen(sentence, press);
            break;
        case LEAVING:
            break;
    }
}

void drawSentence(const Sentence& sentence) {
    setTextPos(static_cast<std::int16_t>((SCREEN_WIDTH - textWidth(sentence.text.data())) / 2),
               SENTENCE_Y);
    drawText(sentence.text.data());
}

bool sceneEnds(std::uint16_t code, const Sentence& sentence) {
    return code == KEY_ESCAPE || stateBlock.gameFinished != 0 ||
           stateBlock.penaltyCount >= PENALTY_LIMIT || sentence.state == LEAVING;
}

// The order of the tests decides when several ends coincide. Escape comes first, and reaching the
// penalty limit beats walking out, so the hero's position is then left alone. What remains at the
// end is the finished game.
std::int16_t nextScene(std::uint16_t code, const Sentence& sentence) {
    if (code == KEY_ESCAPE) return SCENE_QUIT;
    if (stateBlock.penaltyCount >= PENALTY_LIMIT) return SCENE_RESTART;
    if (sentence.state == LEAVING) {
        const Hotspot& exit = hotspotAt(sentence.first.hotspot);
        // The exit holds the place and facing for the far side, so the hero is set there before
        // the next room starts.
        stateBlock.heroX = exit.arriveX;
        stateBlock.heroY = exit.arriveY;
        stateBlock.heroFacing = exit.arriveFacing;
        return exit.targetRoom;
    }
    return SCENE_VERDICT;
}

}  // namespace

void resetRoomLoop() {
    restoreStartValue(runningSentence);
    verbLookup = verbRoutine;
}

// Points into the running sentence, so the text changes with each press and is empty after a
// command; copy it to keep it.
const char* commandSentence() {
    return runningSentence.text.data();
}

// Runs one pass per frame and returns the next scene. The end is tested after the pass, so even a
// game already finished gets one full pass.
std::int16_t roomLoop() {
    runningSentence = {};
    Sentence& sentence = runningSentence;
    std::uint16_t code = 0;
    do {
        awaitDecision(Decision::roomCommand);
        code = pollInput();
        composeScene();
        tickerStep();
        // Drawn before the press is handled, so a newly chosen word appears on the next pass.
        drawSentence(sentence);
        if (code == KEY_ENTER && sentence.state != LEAVING) handlePress(sentence, readPress());
        // Comes before the end test, so the penalty that reaches the limit is still shown before
        // the game restarts.
        if (pendingPenalty.pendingPenaltyMessage != nullptr) showPendingPenalty();
        presentFrame();
    } while (!sceneEnds(code, sentence));
    return nextScene(code, sentence);
}

}  // namespace zalt
