// Inside the villa: the drawers, the oven and the box give what they hold one
// command at a time; the plates, the switch, the heating and the keyboard.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "state/object_names.h"
#include "state/pc_text.h"
#include "state/world_things.h"
#include "world_fixture.h"

namespace zalt::testing {
namespace {

using namespace world;

using Texts = std::vector<std::string>;

// One command of a sequence and what must hold after it.
struct Step {
    VerbSlot slot;
    const char* text;    // the one message shown, or nullptr for none
    std::int16_t state;  // of the hotspot's thing afterwards
    // Only the items listed here are checked; an empty list checks none, so a row that takes
    // something has to name it.
    std::vector<std::pair<int, std::uint8_t>> carried;  // items and their values afterwards
};

class Interior : public WorldTest {
  protected:
    // Runs the steps one after another without a reset, so a row starts from what the rows above
    // it left and their order is part of the test. The messages are cleared before each step and
    // compared as a whole list, so a second text fails as well as a wrong one.
    void play(std::int16_t hotspot, const std::vector<Step>& steps) {
        const std::int16_t index = stateBlock.hotspots[static_cast<std::size_t>(hotspot)].thing;
        int n = 0;
        for (const Step& step : steps) {
            messages.clear();
            run(hotspot, step.slot);
            ++n;
            EXPECT_EQ(messages, step.text != nullptr ? Texts{step.text} : Texts{}) << "step " << n;
            EXPECT_EQ(thing(index).state, step.state) << "step " << n;
            for (const auto& [item, value] : step.carried) {
                EXPECT_EQ(carried(item), value) << "step " << n << " item " << item;
            }
        }
    }
};

TEST_F(Interior, TheLeftDrawerGivesThePhoneBookThenTheCarKey) {
    // 0 is the closed drawer, 128 the open one. The state stays 128 while the book and the key are
    // taken, so it does not tell what is left inside. The first taking from the open drawer gives
    // the book and a text about the key, the second gives the key silently, and a third changes
    // nothing.
    play(HOTSPOT_SCHUBLADE_WOHNZIMM_1,
         {
             {SLOT_NIMM, nullptr, 0, {{ITEM_PHONE_BOOK, 0}, {ITEM_CAR_KEY, 0}}},
             {SLOT_UNTERSUCHE, PC("Du siehst nichts besonderes."), 0, {}},
             {SLOT_OEFFNE, nullptr, 128, {}},
             {SLOT_UNTERSUCHE, PC("In der Schublade liegt ein Telefonbuch."), 128, {}},
             {SLOT_NIMM,
              PC("Unter dem Telefonbuch entdeckst Du einen Autoschlüssel."),
              128,
              {{ITEM_PHONE_BOOK, 1}, {ITEM_CAR_KEY, 0}}},
             {SLOT_UNTERSUCHE, PC("Du siehst einen Autoschluessel."), 128, {}},
             {SLOT_NIMM, nullptr, 128, {{ITEM_PHONE_BOOK, 1}, {ITEM_CAR_KEY, 1}}},
             {SLOT_UNTERSUCHE, PC("Gääähnende Leere!"), 128, {}},
             {SLOT_NIMM, nullptr, 128, {{ITEM_PHONE_BOOK, 1}, {ITEM_CAR_KEY, 1}}},
             {SLOT_OEFFNE, nullptr, 0, {}},
             {SLOT_UNTERSUCHE, PC("Du siehst nichts besonderes."), 0, {}},
         });
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_CAR_KEY);
}

TEST_F(Interior, TheRightDrawerGivesTheLighter) {
    play(HOTSPOT_SCHUBLADE_WOHNZIMM_2,
         {
             {SLOT_NIMM, nullptr, 0, {{ITEM_LIGHTER, 0}}},
             {SLOT_OEFFNE, nullptr, 128, {}},
             {SLOT_UNTERSUCHE, PC("Du siehst ein Feuerzeug."), 128, {}},
             {SLOT_NIMM, nullptr, 128, {{ITEM_LIGHTER, 1}}},
             {SLOT_UNTERSUCHE, PC("Gääähnende Leere!"), 128, {}},
             {SLOT_NIMM, nullptr, 128, {{ITEM_LIGHTER, 1}}},
         });
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_LIGHTER);
}

TEST_F(Interior, TheOvenHoldsTheBowl) {
    // Here the state has two parts: 2 with the bowl or 1 without it, plus 128 while open. Opening
    // turns 2 into 130, taking the bowl turns 130 into 129, and closing gives 1. Opened once more
    // it is 129 and not 130, so the bowl does not come back.
    play(HOTSPOT_BACKOFEN, {
                               {SLOT_NIMM, nullptr, 2, {{ITEM_BOWL, 0}}},
                               {SLOT_OEFFNE, nullptr, 130, {}},
                               {SLOT_UNTERSUCHE, PC("Du siehst eine Schüssel."), 130, {}},
                               {SLOT_NIMM, nullptr, 129, {{ITEM_BOWL, BOWL_EMPTY}}},
                               {SLOT_UNTERSUCHE, PC("Du siehst nichts besonderes."), 129, {}},
                               {SLOT_NIMM, nullptr, 129, {{ITEM_BOWL, BOWL_EMPTY}}},
                               {SLOT_OEFFNE, nullptr, 1, {}},
                               {SLOT_OEFFNE, nullptr, 129, {}},
                           });
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_BOWL);
}

// Taking the purse makes the bus stop a conveyance, so the bus can be taken.
TEST_F(Interior, TheBoxHoldsThePurse) {
    play(HOTSPOT_BOX, {
                          {SLOT_NIMM, nullptr, 2, {{ITEM_PURSE, 0}}},
                          {SLOT_OEFFNE, nullptr, 130, {}},
                          {SLOT_NIMM, nullptr, 129, {{ITEM_PURSE, 1}}},
                          {SLOT_UNTERSUCHE, PC("Eine alte Schachtel."), 129, {}},
                          {SLOT_OEFFNE, nullptr, 1, {}},
                      });
    EXPECT_EQ(thing(THING_HALTESTELLE).kind, THING_CONVEYANCE);
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_PURSE);
}

TEST_F(Interior, ContainersOnlyOpenFromTheirTwoPartStates) {
    // These values lie outside 1, 2, 129 and 130: 128 is open with no second part, and 131 is 128
    // + 3. Neither opening nor taking may act on them.
    for (const std::int16_t state : std::initializer_list<std::int16_t>{0, 5, 6, 128, 131}) {
        thing(THING_BACKOFEN).state = state;
        run(HOTSPOT_BACKOFEN, SLOT_OEFFNE);
        EXPECT_EQ(thing(THING_BACKOFEN).state, state);
        run(HOTSPOT_BACKOFEN, SLOT_NIMM);
        EXPECT_EQ(carried(ITEM_BOWL), 0);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Interior, ThePlatesAreWashedAtTheTapOrInTheSink) {
    // Both hotspots work on THING_TELLER, so the same check serves for either of them.
    for (const std::int16_t hotspot :
         std::initializer_list<std::int16_t>{HOTSPOT_TELLER, HOTSPOT_SPUELE}) {
        resetStateBlock();
        messages.clear();
        run(hotspot, SLOT_BENUTZE);
        EXPECT_EQ(thing(THING_TELLER).state, STATE_GONE) << "hotspot " << hotspot;
        EXPECT_EQ(messages, Texts{PC("Die Teller sind wieder sauber.")});
    }
}

TEST_F(Interior, TheDishwasherForTwoPlatesIsAPenalty) {
    run(HOTSPOT_SPUELMASCHINE, SLOT_BENUTZE);
    // The penalty is only noted here: its kind and text wait in pendingPenalty, and messages stays
    // empty.
    EXPECT_EQ(stateBlock.penaltyCount, 2);
    EXPECT_EQ(pendingPenalty.pendingPenaltyKind, PenaltyKind::PENALTY_CLIMATE);
    EXPECT_EQ(pc(pendingPenalty.pendingPenaltyMessage),
              PC("Es lohnt sich nicht, für so wenig Geschirr die Spülmaschine laufen zu lassen!"));
    EXPECT_EQ(thing(THING_TELLER).state, 4) << "the plates stay dirty";
    EXPECT_TRUE(messages.empty()) << "the room loop shows the penalty";
}

// The switch opens the garage from afar and gives the car its name; the
// garage and the key then lead to the car ride.
TEST_F(Interior, TheSwitchOpensAndClosesTheGarage) {
    struct After {
        std::int16_t garageState;
        std::int16_t garageKind;
        std::int16_t switchState;
        std::int16_t keyKind;
        TextKey name;
    };
    // The three rows are presses one after another on the same state, so the loop must not reset
    // the block. The second press takes back these changes of the first, and the third repeats
    // them, so a round of opening and closing leaves nothing behind in these fields.
    const After afterEach[] = {
        {128, THING_CONVEYANCE, 128, THING_CONVEYANCE, 0x056B},  // "Auto "
        {0, THING_PLAIN, 0, THING_PLAIN, 0x064E},                // "Garage "
        {128, THING_CONVEYANCE, 128, THING_CONVEYANCE, 0x056B},
    };
    for (const After& after : afterEach) {
        messages.clear();
        run(HOTSPOT_SCHALTER, SLOT_BENUTZE);
        EXPECT_EQ(messages, Texts{PC("Du hörst ein merkwürdiges Geräusch.")});
        EXPECT_EQ(thing(THING_GARAGE).state, after.garageState);
        EXPECT_EQ(thing(THING_GARAGE).kind, after.garageKind);
        EXPECT_EQ(thing(THING_SCHALTER).state, after.switchState);
        EXPECT_EQ(thing(THING_AUTOSCHLUESSEL).kind, after.keyKind);
        // The name is kept with the hotspot, unlike the state and the kind, which belong to the
        // thing.
        EXPECT_EQ(stateBlock.hotspots[HOTSPOT_GARAGE].name, after.name);
    }
}

TEST_F(Interior, TheSwitchLeavesAGarageInAnyOtherStateAlone) {
    // 6 is neither the closed 0 nor the open 128. The text is shown all the same, so the noise
    // does not prove that the garage moved.
    thing(THING_GARAGE).state = 6;
    const StateBlock before = stateBlock;
    run(HOTSPOT_SCHALTER, SLOT_BENUTZE);
    EXPECT_TRUE(stateBlock == before);
    EXPECT_EQ(messages, Texts{PC("Du hörst ein merkwürdiges Geräusch.")});
}

// Switching the heating off is a task; it also cools the room (no entry
// text), spares the bird and makes the window and the door ordinary.
TEST_F(Interior, SwitchingTheHeatingOff) {
    // Both verbs must lead to the same result, so each starts from a fresh block.
    for (const VerbSlot slot : {SLOT_BENUTZE, SLOT_OEFFNE}) {
        resetStateBlock();
        messages.clear();
        run(HOTSPOT_HEIZUNG, slot);
        EXPECT_EQ(thing(THING_HEIZUNG).state, 0);
        EXPECT_EQ(stateBlock.deedBits, 0x1000);
        // Only room 9 loses its text; the check of room 8 shows that the change does not spill
        // over to its neighbour.
        EXPECT_EQ(stateBlock.rooms[9].entryMessage, 0);
        EXPECT_EQ(stateBlock.rooms[8].entryMessage, 0x32ED) << "the cellar keeps its text";
        EXPECT_EQ(messages, Texts{PC("Eine gute Idee, die Heizung auszuschalten.")});
        EXPECT_EQ(verbRoutine(HOTSPOT_TUER_COMPUTER, SLOT_GEHE), nullptr);
        EXPECT_EQ(thing(THING_VOGEL).state, BIRD_ALIVE);

        messages.clear();
        // There is no reset before the second command, as it has to meet the heating already off.
        // The copy holds the results of the first one, so the deed bit is compared as well.
        const StateBlock before = stateBlock;
        run(HOTSPOT_HEIZUNG, slot);
        EXPECT_TRUE(stateBlock == before) << "nothing switches the heating on again";
        EXPECT_EQ(messages, Texts{PC("Die Heizung ist aus.")});
    }
}

TEST_F(Interior, TheKeyboardIsConnectedToTheComputer) {
    run(HOTSPOT_TASTATUR, SLOT_BENUTZE);
    EXPECT_EQ(thing(THING_TASTATUR).state, 8);
    EXPECT_TRUE(messages.empty());
    messages.clear();
    run(HOTSPOT_TASTATUR, SLOT_UNTERSUCHE);
    EXPECT_EQ(messages, Texts{PC("Du siehst nichts besonderes.")});
}

// The door upstairs and the stairs in the kitchen are one thing.
TEST_F(Interior, ClosingTheDoorUpstairsClosesTheStairs) {
    // The stairs begin open, so the first SLOT_OEFFNE closes them. The kind is THING_PASSAGE even
    // then, so a closed way shows in the state and not in the kind.
    run(HOTSPOT_TUER_COMPUTER, SLOT_OEFFNE);
    EXPECT_EQ(thing(THING_TREPPE).state, 0);
    EXPECT_EQ(thing(THING_TREPPE).kind, THING_PASSAGE);
    run(HOTSPOT_TUER_COMPUTER, SLOT_OEFFNE);
    EXPECT_EQ(thing(THING_TREPPE).state, STATE_OPEN);
}

}  // namespace
}  // namespace zalt::testing
