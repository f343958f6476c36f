// The room loop's sentences and its own rules around the verb routines,
// played with the mouse and the keyboard in the new-game world. Verb routines
// are recorders here, so that every rule shows which routine it picked.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "command/game_fixture.h"
#include "command/inventory.h"
#include "state/object_names.h"
#include "state/pc_text.h"
#include "state/world_things.h"

namespace zalt {
namespace {

using namespace world;

// The pair that identifies a routine: the hotspot it acts on and the verb slot it fills. The
// defaulted equality serves both the lookup below and the comparison of whole call lists in the
// expectations.
struct Call {
    std::int16_t hotspot;
    int slot;
    bool operator==(const Call&) const = default;
};

// The routines that exist in a scenario, and what they were called with.
std::vector<Call> routines;
// Calls in the order they ran. Tests that play several rounds clear it between rounds where they
// count calls.
std::vector<Call> calls;
// Optional side effect of a recorded routine, for rules that depend on what a routine changes,
// such as an opened door or a penalty. Empty means that the call is just recorded.
std::function<void(const Call&)> effect;

// A routine is handed its hotspot but not the verb that led to it, so the slot is baked in as a
// template argument. That gives a distinct function for each slot.
template <int Slot>
void recordCall(std::int16_t hotspot) {
    // Recorded before the effect runs, so an effect that looked at the list would already find its
    // own call there.
    calls.push_back({hotspot, Slot});
    if (effect) effect({hotspot, Slot});
}
// The position in this array must equal the template argument, because the lookup indexes it by
// slot. Swapping two entries would report the wrong verb.
constexpr std::array<VerbRoutine, VERB_SLOTS> RECORDERS = {
    recordCall<0>, recordCall<1>, recordCall<2>, recordCall<3>,
    recordCall<4>, recordCall<5>, recordCall<6>, recordCall<7>,
};

// Answers null for a pair the scenario did not list, which is how a test says that a verb has no
// routine for an object. The slot is used as an index only after a match, so it comes from the
// scenario's own table. Duplicates in the table do no harm, as the first match returns.
VerbRoutine fakeLookup(std::int16_t hotspot, int slot) {
    for (const Call& r : routines) {
        if (r == Call{hotspot, slot}) return RECORDERS[static_cast<std::size_t>(slot)];
    }
    return nullptr;
}

// Panel buttons, inventory rows and the places of the villa's front (room 3).
enum Button : int {
    // Values are offsets from the first panel hotspot, not hotspot numbers; button() adds the
    // base. The number 12 is left out of the list.
    UNTERSUCHE = 0,
    BENUTZE = 1,
    OEFFNE = 2,
    GEHE = 3,
    LIES = 4,
    NIMM = 5,
    SCHREIBE = 6,
    KAUFE = 7,
    SETZE = 8,
    SPEICHERN = 9,
    MIT = 10,
    JA = 11,
    CANCEL = 13,
    EXECUTE = 14,
    SCROLL_UP = 15,
    SCROLL_DOWN = 16,
    // Inventory rows follow on from here: row(2) is button 19, the third row on the screen.
    ROW_0 = 17,
};

using testing::Action;

Action button(int b) {
    return testing::clickHotspot(HOTSPOT_PANEL_FIRST + b);
}
Action spot(std::int16_t hotspot) {
    return testing::clickHotspot(hotspot);
}
// Counts rows on the screen, not items. Which item a row names depends on what is carried and on
// inventoryTop.
Action row(int r) {
    return button(ROW_0 + r);
}
// Notes the sentence as it stands at this point of the script. The results are compared in order
// with the expected texts, so each note() in a script needs one expected entry.
Action note() {
    return testing::note();
}

// One played script and all it should lead to. The scripts hold no quitting input, yet expect
// SCENE_QUIT: the loop ends that way when the actions run out.
struct Scenario {
    const char* what;
    std::vector<Call> routines;
    std::vector<Action> actions;
    std::int16_t result;
    std::vector<Call> calls;
    std::vector<const char*> notes;
};

// Puts the recorders in place of the real verb routines and gives the tests a known inventory. The
// recorder tables are globals, so they are emptied for each test.
class RoomLoop : public testing::GameTest {
  protected:
    // The base set-up runs first, so that the lookup and the inventory chosen here are what the
    // test starts with.
    void SetUp() override {
        GameTest::SetUp();
        routines.clear();
        calls.clear();
        effect = nullptr;
        verbLookup = fakeLookup;
        carryOnly({ITEM_NOTE, ITEM_BOWL, ITEM_WHISK});
    }
    // The effect is dropped here because some tests give it lambdas that refer to their own local
    // variables, which are gone once the test body has returned.
    void TearDown() override {
        resetRoomLoop();
        effect = nullptr;
        GameTest::TearDown();
    }
    // Sets one flag per item number, so the order of the arguments does not matter. The list is
    // also scrolled back to the note; the tests that pick rows count from there and therefore
    // include the note.
    static void carryOnly(std::initializer_list<int> items) {
        stateBlock.carried.fill(0);
        for (int item : items) stateBlock.carried[static_cast<std::size_t>(item)] = 1;
        stateBlock.inventoryTop = ITEM_NOTE;
    }
    // The script is queued before roomLoop() starts, since that call returns only when the room is
    // left or the game ends. The result is the next room's number or one of the SCENE_ codes.
    std::int16_t playInRoom(std::int16_t room, std::vector<Action> actions) {
        enterRoom(room);
        play(std::move(actions));
        return roomLoop();
    }
    // Each scenario from a new game in front of the house, carrying the note,
    // the bowl and the whisk. The front door opens with the shared toggle,
    // here played by a recorder.
    template <std::size_t N>
    void playScenarios(const Scenario (&scenarios)[N]) {
        // Scenarios share one test, so everything an earlier one may have changed is set again
        // before the next is played. The trace adds the scenario's name to any failure.
        for (const Scenario& s : scenarios) {
            SCOPED_TRACE(s.what);
            // The order matters: the fresh state block replaces the inventory as well, so the
            // three items are handed out afterwards. They fill rows 0 to 2 as note, bowl and
            // whisk, and row 3 is empty.
            stateBlock = initialStateBlock();
            carryOnly({ITEM_NOTE, ITEM_BOWL, ITEM_WHISK});
            routines = s.routines;
            // Added to every scenario, even those that do not list it. A scenario that opens the
            // door must therefore expect this call too, as the one with \"Gehe zu \" does.
            routines.push_back({HOTSPOT_HAUSTUER, SLOT_OEFFNE});
            calls.clear();
            // Toggles like the shared routine: a first call opens a closed door, a second one
            // closes it again. Other calls change nothing.
            effect = [](const Call& c) {
                if (c == Call{HOTSPOT_HAUSTUER, SLOT_OEFFNE})
                    stateBlock.things[THING_HAUSTUER].state ^= STATE_OPEN;
            };
            EXPECT_EQ(playInRoom(3, s.actions), s.result);
            EXPECT_EQ(calls, s.calls);
            // A fatal check, because the loop below indexes the expected notes by the count of the
            // real ones. It leaves this helper, so later scenarios are not played after a
            // mismatch.
            ASSERT_EQ(notes.size(), s.notes.size());
            for (std::size_t i = 0; i < notes.size(); ++i) {
                EXPECT_EQ(notes[i], s.notes[i]) << "note " << i;
            }
            EXPECT_EQ(stateBlock.currentRoom, 3) << "nothing here leaves the room";
        }
    }
};

// Follows the sentence through notes taken between presses. An empty note means that no sentence
// is begun, and the blank after each word belongs to the expected text. No scenario here may call
// a routine; where one is listed, it is there to prove that the press did not reach it.
TEST_F(RoomLoop, SentencesGrowAndShrinkByTheStateTables) {
    // Cancelling has two outcomes. While waiting for a partner it starts from nothing, so a
    // following press on the door names nothing. While waiting for the first object it drops the
    // verb but still waits: after \"Untersuche \" and cancel, the door gives \"Haustür \" alone.
    // Confirming that sentence calls no routine although one is listed for examining the door.
    // \"Gehe zu \" followed by execute drops its verb in the same way, so the next door press
    // again gives \"Haustür \".
    const Scenario scenarios[] = {
        {"an object before any verb does nothing",
         {{HOTSPOT_HAUSTUER, SLOT_UNTERSUCHE}},
         {spot(HOTSPOT_HAUSTUER), note(), spot(HOTSPOT_HAUSTUER), note()},
         SCENE_QUIT,
         {},
         {"", ""}},
        {"a verb, then another verb replaces it",
         {},
         {button(UNTERSUCHE), note(), button(NIMM), note(), spot(HOTSPOT_HAUSTUER), note()},
         SCENE_QUIT,
         {},
         {PC("Untersuche "), PC("Nimm (etwas aus) "), PC("Nimm (etwas aus) Haustür ")}},
        {"buttons without a role before an object do nothing",
         {},
         {button(UNTERSUCHE), button(JA), button(MIT), note()},
         SCENE_QUIT,
         {},
         {PC("Untersuche ")}},
        {"with an object chosen, other verbs, saving and scrolling are ignored",
         {},
         {button(UNTERSUCHE), spot(HOTSPOT_HAUSTUER), button(BENUTZE), button(SPEICHERN),
          button(SCROLL_DOWN), row(1), note()},
         SCENE_QUIT,
         {},
         {PC("Untersuche Haustür ")}},
        {"\"mit \" joins a second object only after \"Benutze \"",
         {},
         {button(UNTERSUCHE), spot(HOTSPOT_HAUSTUER), button(MIT), note(), button(CANCEL), note(),
          button(BENUTZE), spot(HOTSPOT_FAHRRADPUMPE), button(MIT), note(),
          spot(HOTSPOT_FAHRRAD_HAUS), note()},
         SCENE_QUIT,
         {},
         {PC("Untersuche Haustür "), "", "Benutze Fahrradpumpe mit ",
          "Benutze Fahrradpumpe mit Fahrrad "}},
        {"cancel while waiting for the partner starts again",
         {},
         {button(BENUTZE), spot(HOTSPOT_FAHRRADPUMPE), button(MIT), button(UNTERSUCHE), note(),
          button(CANCEL), note(), spot(HOTSPOT_HAUSTUER), note()},
         SCENE_QUIT,
         {},
         {"Benutze Fahrradpumpe mit ", "", ""}},
        {"cancel or execute while waiting for an object drop the verb",
         {{HOTSPOT_HAUSTUER, SLOT_UNTERSUCHE}},
         {button(UNTERSUCHE), button(CANCEL), note(), spot(HOTSPOT_HAUSTUER), note(),
          spot(HOTSPOT_HAUSTUER), button(GEHE), button(EXECUTE), spot(HOTSPOT_HAUSTUER), note(),
          button(EXECUTE), note()},
         SCENE_QUIT,
         {},
         {"", PC("Haustür "), PC("Haustür "), ""}},
        {"inventory rows name the item shown there; an empty row names nothing",
         {},
         {button(LIES), row(3), note(), row(2), note()},
         SCENE_QUIT,
         {},
         {"Lies ", "Lies Schneebesen "}},
    };
    // In the last scenario row 3 is past the three carried items, so \"Lies \" stays as it was,
    // and row 2 then completes it with the whisk.
    playScenarios(scenarios);
}

// Checks which routine a finished sentence runs. Where a rule should run nothing, a routine that
// could have been picked is listed on purpose, so an empty call list comes from the rule and not
// from a gap in the table.
TEST_F(RoomLoop, ExecutingPicksTheRoutineByTheBuiltInRules) {
    // For two objects the routine belongs to the one whose thing names the other as partner,
    // whichever was pressed first. Bowl with whisk has routines for both, yet the whisk's runs in
    // either order. The pump with the bicycle matches too, while the pump with the door does not.
    // A single object needs a thing without a partner: the house runs its routine, the pump alone
    // does not.
    const Scenario scenarios[] = {
        {"a second press on the room object confirms",
         {{HOTSPOT_HAUSTUER, SLOT_UNTERSUCHE}},
         {button(UNTERSUCHE), spot(HOTSPOT_HAUSTUER), spot(HOTSPOT_HAUSTUER), note()},
         SCENE_QUIT,
         {{HOTSPOT_HAUSTUER, SLOT_UNTERSUCHE}},
         {""}},
        {"an inventory object is confirmed only by the execute button",
         {{HOTSPOT_INVENTAR_NOTIZ, SLOT_LIES}},
         {button(LIES), row(0), row(0), note(), button(EXECUTE), note()},
         SCENE_QUIT,
         {{HOTSPOT_INVENTAR_NOTIZ, SLOT_LIES}},
         {"Lies Notiz ", ""}},
        {"each verb reaches its own slot",
         {{HOTSPOT_HAUS, SLOT_KAUFE},
          {HOTSPOT_HAUS, SLOT_SETZE},
          {HOTSPOT_HAUS, SLOT_OEFFNE},
          {HOTSPOT_HAUS, SLOT_LIES}},
         {button(KAUFE), spot(HOTSPOT_HAUS), spot(HOTSPOT_HAUS), button(SETZE), spot(HOTSPOT_HAUS),
          spot(HOTSPOT_HAUS), button(OEFFNE), spot(HOTSPOT_HAUS), spot(HOTSPOT_HAUS), button(LIES),
          spot(HOTSPOT_HAUS), spot(HOTSPOT_HAUS)},
         SCENE_QUIT,
         {{HOTSPOT_HAUS, SLOT_KAUFE},
          {HOTSPOT_HAUS, SLOT_SETZE},
          {HOTSPOT_HAUS, SLOT_OEFFNE},
          {HOTSPOT_HAUS, SLOT_LIES}},
         {}},
        {"\"Schreibe \" has no routines whatever the table holds",
         {{HOTSPOT_HAUSTUER, SLOT_UNTERSUCHE},
          {HOTSPOT_HAUSTUER, SLOT_NIMM},
          {HOTSPOT_HAUSTUER, SLOT_BENUTZE},
          {HOTSPOT_HAUSTUER, SLOT_OEFFNE},
          {HOTSPOT_HAUSTUER, SLOT_LIES},
          {HOTSPOT_HAUSTUER, SLOT_SETZE},
          {HOTSPOT_HAUSTUER, SLOT_KAUFE},
          {HOTSPOT_HAUSTUER, SLOT_GEHE}},
         {button(SCHREIBE), spot(HOTSPOT_HAUSTUER), spot(HOTSPOT_HAUSTUER)},
         SCENE_QUIT,
         {},
         {}},
        {"the whisk's routine runs for whisk with bowl",
         {{HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE}, {HOTSPOT_INVENTAR_SCHUESSEL, SLOT_BENUTZE}},
         {button(BENUTZE), row(2), button(MIT), row(1), note(), button(EXECUTE)},
         SCENE_QUIT,
         {{HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE}},
         {PC("Benutze Schneebesen mit Schüssel ")}},
        {"and for bowl with whisk, through the whisk's partner",
         {{HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE}, {HOTSPOT_INVENTAR_SCHUESSEL, SLOT_BENUTZE}},
         {button(BENUTZE), row(1), button(MIT), row(2), button(EXECUTE)},
         SCENE_QUIT,
         {{HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE}},
         {}},
        {"a second room object is confirmed by a second press on it",
         {{HOTSPOT_FAHRRADPUMPE, SLOT_BENUTZE}},
         {button(BENUTZE), spot(HOTSPOT_FAHRRADPUMPE), button(MIT), spot(HOTSPOT_FAHRRAD_HAUS),
          spot(HOTSPOT_FAHRRAD_HAUS)},
         SCENE_QUIT,
         {{HOTSPOT_FAHRRADPUMPE, SLOT_BENUTZE}},
         {}},
        {"partners that do not match do nothing",
         {{HOTSPOT_FAHRRADPUMPE, SLOT_BENUTZE}, {HOTSPOT_HAUSTUER, SLOT_BENUTZE}},
         {button(BENUTZE), spot(HOTSPOT_FAHRRADPUMPE), button(MIT), spot(HOTSPOT_HAUSTUER),
          button(EXECUTE)},
         SCENE_QUIT,
         {},
         {}},
        {"one object whose thing has a partner does nothing",
         {{HOTSPOT_FAHRRADPUMPE, SLOT_BENUTZE}},
         {button(BENUTZE), spot(HOTSPOT_FAHRRADPUMPE), spot(HOTSPOT_FAHRRADPUMPE)},
         SCENE_QUIT,
         {},
         {}},
        {"one object without a partner runs its routine",
         {{HOTSPOT_HAUS, SLOT_BENUTZE}},
         {button(BENUTZE), spot(HOTSPOT_HAUS), spot(HOTSPOT_HAUS)},
         SCENE_QUIT,
         {{HOTSPOT_HAUS, SLOT_BENUTZE}},
         {}},
        {"\"Gehe zu \" with a routine only runs the routine, even through an open door",
         {{HOTSPOT_HAUSTUER, SLOT_GEHE}},
         {button(OEFFNE), spot(HOTSPOT_HAUSTUER), spot(HOTSPOT_HAUSTUER), button(GEHE),
          spot(HOTSPOT_HAUSTUER), spot(HOTSPOT_HAUSTUER)},
         SCENE_QUIT,
         {{HOTSPOT_HAUSTUER, SLOT_OEFFNE}, {HOTSPOT_HAUSTUER, SLOT_GEHE}},
         {}},
        {"the Enter key confirms like a press at the pointer",
         {{HOTSPOT_HAUSTUER, SLOT_UNTERSUCHE}},
         {testing::keyAt(13, 0x1C, 31, 151), testing::keyAt(13, 0x1C, 174, 70), note(),
          testing::keyAt(13, 0x1C)},
         SCENE_QUIT,
         {{HOTSPOT_HAUSTUER, SLOT_UNTERSUCHE}},
         {PC("Untersuche Haustür ")}},
    };
    // In the Enter scenario the first key lands on \"Untersuche \" and the second on the door, as
    // the note shows. The third gives no position and so repeats the press on the door, which
    // confirms.
    playScenarios(scenarios);
}

// The aquarium is thing 0, and 0 is also the partner of every thing used alone:
// that must not make the switch a partner of the aquarium.
TEST_F(RoomLoop, ThingsUsedAloneAreNobodysPartner) {
    // Both objects get a routine, so that an empty call list can come only from the partner rule.
    routines = {{HOTSPOT_SCHALTER, SLOT_BENUTZE}, {HOTSPOT_AQUARIUM, SLOT_BENUTZE}};
    // These two facts are what makes the case tricky: the switch's partner number equals the
    // aquarium's thing number. If the world data changed, the test would pass without testing
    // anything, so it stops here instead.
    ASSERT_EQ(stateBlock.hotspots[HOTSPOT_AQUARIUM].thing, 0);
    ASSERT_EQ(stateBlock.things[THING_SCHALTER].partner, 0) << "the switch's thing is used alone";
    // Both orders are played because the rule may find the partner from either object.
    for (const auto& [first, second] : {std::pair{HOTSPOT_SCHALTER, HOTSPOT_AQUARIUM},
                                        std::pair{HOTSPOT_AQUARIUM, HOTSPOT_SCHALTER}}) {
        calls.clear();
        EXPECT_EQ(playInRoom(4, {button(BENUTZE), spot(first), button(MIT), spot(second),
                                 button(EXECUTE)}),
                  SCENE_QUIT);
        EXPECT_EQ(calls, std::vector<Call>{}) << first << " with " << second;
    }
}

}  // namespace
}  // namespace zalt

namespace zalt {
namespace {

TEST_F(RoomLoop, LeavingPutsTheHeroAtTheArrivalOfTheDoorOrVehicle) {
    // A closed door: the hero walks there and stays.
    routines = {{HOTSPOT_HAUSTUER, SLOT_OEFFNE}};
    // Needs no check of the call while the door's opening routine is the only one listed. It stays
    // in place for the rides below, where toggling the door has no bearing on the result.
    effect = [](const Call&) { stateBlock.things[THING_HAUSTUER].state ^= STATE_OPEN; };
    // Three commands: go to the closed door, open it, go again. The note after the first marks
    // that the loop was still running then. No routine is listed for going, so the built-in way
    // through the door applies; with one, the hero would stay in the room.
    std::vector<Action> throughTheDoor = {
        button(GEHE),           spot(HOTSPOT_HAUSTUER), spot(HOTSPOT_HAUSTUER), note(),
        button(OEFFNE),         spot(HOTSPOT_HAUSTUER), spot(HOTSPOT_HAUSTUER), button(GEHE),
        spot(HOTSPOT_HAUSTUER), spot(HOTSPOT_HAUSTUER)};
    EXPECT_EQ(playInRoom(3, throughTheDoor), 4);
    EXPECT_EQ(notes.size(), 1u) << "still in front of the house after the first try";
    // Arrival is a property of the door used: position and facing must be set by the time the loop
    // returns, not by the next room.
    EXPECT_EQ(std::tie(stateBlock.heroX, stateBlock.heroY, stateBlock.heroFacing),
              std::make_tuple(std::int16_t{226}, std::int16_t{98}, std::int16_t{3}));

    // The repaired bicycle rides off, with and without a routine of its own.
    for (bool withRoutine : {true, false}) {
        SCOPED_TRACE(withRoutine ? "with the ride" : "without a routine");
        stateBlock = initialStateBlock();
        // Overwrites the whole entry to get the bicycle into its repaired condition without
        // playing the repair. It follows the state reset, which would undo it.
        stateBlock.things[THING_FAHRRAD] = {THING_CONVEYANCE, 130, 0};
        routines.clear();
        if (withRoutine) routines.push_back({HOTSPOT_FAHRRAD_HAUS, SLOT_BENUTZE});
        calls.clear();
        EXPECT_EQ(playInRoom(
                      3, {button(BENUTZE), spot(HOTSPOT_FAHRRAD_HAUS), spot(HOTSPOT_FAHRRAD_HAUS)}),
                  10);
        EXPECT_EQ(calls.size(), withRoutine ? 1u : 0u);
        EXPECT_EQ(std::tie(stateBlock.heroX, stateBlock.heroY, stateBlock.heroFacing),
                  std::make_tuple(std::int16_t{160}, std::int16_t{120}, std::int16_t{1}));
    }

    // A conveyance in the inventory: the car key drives off to the traffic jam.
    stateBlock = initialStateBlock();
    // With two items carried, row 1 is the car key. An inventory object is not confirmed by a
    // second press, hence the execute button in the script.
    carryOnly({ITEM_NOTE, ITEM_CAR_KEY});
    stateBlock.things[THING_AUTOSCHLUESSEL].kind = THING_CONVEYANCE;
    routines.clear();
    EXPECT_EQ(playInRoom(3, {button(BENUTZE), row(1), button(EXECUTE)}), 16);
}

// Checks what the loop returns when a routine ends the game. Restart outranks both the certificate
// and a ride that would otherwise lead to room 10.
TEST_F(RoomLoop, GameEndsAfterTheCommandThatWonOrLostIt) {
    struct Case {
        const char* what;
        std::function<void()> routine;
        // Chooses the command: using the bicycle, which would leave the room, or examining the
        // house, which would not.
        bool onTheBicycle;
        // Shows that the total counts, not the size of one penalty: 4 before and 1 more make 5,
        // which restarts the game.
        std::int16_t pointsBefore;
        std::int16_t result;
    };
    // The lambdas copy this pointer. The same text is measured below to tell how long it takes to
    // pass on the ticker.
    const char* heater = PC("Wer im Keller heizt, ist selbst schuld!");
    const Case cases[] = {
        {"the certificate", [] { stateBlock.gameFinished = 1; }, false, 0, SCENE_VERDICT},
        {"five points", [heater] { penalizeClimate(heater, 5); }, false, 0, SCENE_RESTART},
        {"five points while riding off", [heater] { penalizeClimate(heater, 5); }, true, 0,
         SCENE_RESTART},
        {"five points and the certificate",
         [heater] {
             stateBlock.gameFinished = 1;
             penalize(heater, 5);
         },
         false, 0, SCENE_RESTART},
        {"the fifth point of several", [heater] { penalize(heater, 1); }, false, 4, SCENE_RESTART},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stateBlock = initialStateBlock();
        // Set before the loop starts, after the state reset that would clear it.
        stateBlock.penaltyCount = c.pointsBefore;
        if (c.onTheBicycle) stateBlock.things[THING_FAHRRAD] = {THING_CONVEYANCE, 130, 0};
        routines = {{HOTSPOT_FAHRRAD_HAUS, SLOT_BENUTZE}, {HOTSPOT_HAUS, SLOT_UNTERSUCHE}};
        // Holds a reference to the case, which lives in the array until the test ends. TearDown()
        // empties the effect before the next test.
        effect = [&c](const Call&) { c.routine(); };
        const std::int16_t target = c.onTheBicycle ? HOTSPOT_FAHRRAD_HAUS : HOTSPOT_HAUS;
        const int verb = c.onTheBicycle ? BENUTZE : UNTERSUCHE;
        // Taken before the room is entered, so the difference also holds the walk and the presses.
        // That is why the check below is a lower bound.
        const std::uint64_t before = headless.frame;
        EXPECT_EQ(playInRoom(3, {button(verb), spot(target), spot(target)}), c.result);
        EXPECT_EQ(pendingPenalty.pendingPenaltyMessage, nullptr) << "the text was shown first";
        if (c.result == SCENE_RESTART) {
            // A message needs its own width plus 301 frames. Fewer frames would mean that the game
            // restarted before the player could read why.
            EXPECT_GE(headless.frame - before, static_cast<std::uint64_t>(textWidth(heater)) + 301);
        }
        // 160, 120 is where the bicycle arrives in the ride test above, so this shows that the
        // ride was given up and not merely answered with another result.
        EXPECT_NE(std::tie(stateBlock.heroX, stateBlock.heroY),
                  std::make_tuple(std::int16_t{160}, std::int16_t{120}))
            << "the hero did not arrive in the town";
    }
}

TEST_F(RoomLoop, EscapeQuitsInEveryStateWithoutExecuting) {
    // One prefix per stage of a sentence: nothing yet, a verb, a verb with its object, waiting for
    // the partner, and both objects named.
    const std::vector<Action> prefixes[] = {
        {},
        {button(UNTERSUCHE)},
        {button(UNTERSUCHE), spot(HOTSPOT_HAUSTUER)},
        {button(BENUTZE), row(2), button(MIT)},
        {button(BENUTZE), row(2), button(MIT), row(1)},
    };
    // The two sentences that are ready to run have routines, so a loop that executed on Esc would
    // leave a call behind.
    routines = {{HOTSPOT_HAUSTUER, SLOT_UNTERSUCHE}, {HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE}};
    for (const auto& prefix : prefixes) {
        std::vector<Action> actions = prefix;
        actions.push_back(testing::keyAt(27, 1));
        actions.push_back(button(EXECUTE));  // never reached
        EXPECT_EQ(playInRoom(3, actions), SCENE_QUIT) << prefix.size() << " presses before Esc";
        // Counts the actions used up. With four presses before Esc it must be 5: the four and Esc
        // itself, with the execute press still unplayed.
        EXPECT_EQ(next, prefix.size() + 1);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(RoomLoop, NimmRemovesATakeablePieceBeforeItsRoutineRuns) {
    // Keeps the mask as the routine saw it. Looking only after the command could not tell whether
    // the piece went before or after the routine.
    std::int16_t maskSeen = 0;
    routines = {{HOTSPOT_FAHRRADPUMPE, SLOT_NIMM}};
    effect = [&maskSeen](const Call& c) {
        maskSeen = stateBlock.hotspots[static_cast<std::size_t>(c.hotspot)].showMask;
    };
    // Two commands in one script: the pump has a routine for taking, the pile of leaves has none.
    playInRoom(3, {button(NIMM), spot(HOTSPOT_FAHRRADPUMPE), spot(HOTSPOT_FAHRRADPUMPE),
                   button(NIMM), spot(HOTSPOT_LAUBHAUFEN_HAUS), spot(HOTSPOT_LAUBHAUFEN_HAUS)});
    // The first check proves the order, the next one that the piece is still gone at the end.
    EXPECT_EQ(maskSeen, MASK_REMOVED);
    EXPECT_EQ(stateBlock.hotspots[HOTSPOT_FAHRRADPUMPE].showMask, MASK_REMOVED);
    EXPECT_EQ(stateBlock.hotspots[HOTSPOT_LAUBHAUFEN_HAUS].showMask, 4)
        << "without a routine the piece stays";
    EXPECT_EQ(calls, (std::vector<Call>{{HOTSPOT_FAHRRADPUMPE, SLOT_NIMM}}));
}

TEST_F(RoomLoop, UntersucheWithoutRoutineSaysThereIsNothingSpecial) {
    // Examining and writing walk alike; only the answer tells them apart.
    const std::vector<Action> write = {button(SCHREIBE), spot(HOTSPOT_HAUSTUER),
                                       spot(HOTSPOT_HAUSTUER)};
    const std::vector<Action> look = {button(UNTERSUCHE), spot(HOTSPOT_HAUSTUER),
                                      spot(HOTSPOT_HAUSTUER)};
    // Measures a script in frames. The state is reset for each run so that the hero starts from
    // the same spot; otherwise the second walk would begin at the door and be shorter.
    auto framesFromTheStart = [this](const std::vector<Action>& actions) {
        stateBlock = initialStateBlock();
        const std::uint64_t start = headless.frame;
        playInRoom(3, actions);
        return headless.frame - start;
    };
    const std::uint64_t writing = framesFromTheStart(write);
    const std::uint64_t looking = framesFromTheStart(look);
    // The walk and the presses cancel out, leaving the time of the answer. The subtraction is
    // unsigned, so a shorter examining run would wrap to a huge number and fail as well.
    EXPECT_EQ(looking - writing,
              static_cast<std::uint64_t>(textWidth(PC("Du siehst nichts besonderes."))) + 301 + 2);
}

TEST_F(RoomLoop, SpeichernOpensTheSaveDialogAndEmptiesTheSentence) {
    // Saving is pressed with just a verb chosen, since an object would make the loop ignore it.
    // The third action clicks the dialog's right button, and the note comes after the dialog has
    // closed.
    const std::vector<Action> actions = {button(UNTERSUCHE), button(SPEICHERN),
                                         testing::clickAt(264 + 17, 160 + 5, Decision::saveDialog),
                                         note()};
    playInRoom(3, actions);
    // Index 2 is that third action: it must have been used by the dialog and not by the room loop.
    EXPECT_EQ(decisions[2], Decision::saveDialog);
    EXPECT_EQ(notes, std::vector<std::string>{""});
    EXPECT_EQ(readBytes("zalt.gam").size(), STATE_BLOCK_SIZE);
}

// From the note at the top, two scrolls bring the brochure to row 0. Row 5 is then item 2 + 5 = 7
// counted from zero, the stamp. Scrolling works here because no object has been chosen yet.
TEST_F(RoomLoop, EightItemsScrollAndTheLastRowHoldsTheEighth) {
    carryOnly({ITEM_NOTE, ITEM_LETTER, ITEM_BROCHURE, ITEM_PHONE_BOOK, ITEM_CREAM, ITEM_PURSE,
               ITEM_PUMP, ITEM_STAMP});
    playInRoom(3, {button(UNTERSUCHE), button(SCROLL_DOWN), button(SCROLL_DOWN), row(5), note(),
                   button(CANCEL), button(UNTERSUCHE), row(0), note()});
    EXPECT_EQ(notes,
              (std::vector<std::string>{"Untersuche Briefmarke ", PC("Untersuche Broschüre ")}));
    // The scroll position is kept as the number of the item in the top row, not as a count of
    // rows.
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_BROCHURE);
}

}  // namespace
}  // namespace zalt

namespace zalt {
namespace {

// No routines are listed, so the hero's place at the end comes from the loop's own walking.
TEST_F(RoomLoop, HeroWalksToTheFirstObjectOfTheRoomOnly) {
    struct Case {
        const char* what;
        std::vector<Action> actions;
        std::int16_t x, y, facing;
    };
    // The expected places tell the objects apart: 174, 96 belongs to the door and 174, 110 to the
    // house. 118, 115 is where the new game puts him, so it means that he did not walk.
    const Case cases[] = {
        {"\"Schreibe \" only walks there",
         {button(SCHREIBE), spot(HOTSPOT_HAUSTUER), spot(HOTSPOT_HAUSTUER)},
         174,
         96,
         FACING_AWAY},
        {"a dropped verb still walks",
         {button(UNTERSUCHE), button(CANCEL), spot(HOTSPOT_HAUSTUER), spot(HOTSPOT_HAUSTUER)},
         174,
         96,
         FACING_AWAY},
        {"to the first object, not the second",
         {button(BENUTZE), spot(HOTSPOT_HAUS), button(MIT), spot(HOTSPOT_FAHRRADPUMPE),
          spot(HOTSPOT_FAHRRADPUMPE)},
         174,
         110,
         FACING_AWAY},
        {"not for an inventory item",
         {button(LIES), row(0), button(EXECUTE)},
         118,
         115,
         FACING_TOWARD},
    };
    for (const Case& c : cases) {
        // Puts the hero back at his starting place. Without it the inventory case would find him
        // where the case before had left him.
        stateBlock = initialStateBlock();
        playInRoom(3, c.actions);
        EXPECT_EQ(std::tie(stateBlock.heroX, stateBlock.heroY, stateBlock.heroFacing),
                  std::tie(c.x, c.y, c.facing))
            << c.what;
    }
}

}  // namespace
}  // namespace zalt
