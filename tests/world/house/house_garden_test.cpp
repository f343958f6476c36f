// The house front, the garden and the item combinations: what each command
// changes in the world and what it says.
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

// Adds nothing to WorldTest but a suite name of its own. A test prepares the state, gives one or
// more commands through run and compares the state and the messages afterwards.
class HouseGarden : public WorldTest {};

// The tyre is pumped in any order with the lock; the bicycle rides once it is
// both pumped and unlocked. The pump works where it lies and when carried.
TEST_F(HouseGarden, PumpingTheTyre) {
    struct Case {
        std::int16_t pump;
        std::int16_t stateBefore;
        std::int16_t stateAfter;
        std::int16_t kindAfter;
    };
    // Pumping moves an empty tyre to the full state with the same lock, and only the step to
    // FULL_OPEN makes the bicycle a conveyance. The row that starts at FULL_OPEN ends as
    // THING_PLAIN because its state was set by hand and pumping changed nothing.
    const Case cases[] = {
        {HOTSPOT_FAHRRADPUMPE, EMPTY_CLOSED, FULL_CLOSED, THING_PLAIN},
        {HOTSPOT_INVENTAR_FAHRRADPUMPE, EMPTY_CLOSED, FULL_CLOSED, THING_PLAIN},
        {HOTSPOT_FAHRRADPUMPE, EMPTY_OPEN, FULL_OPEN, THING_CONVEYANCE},
        {HOTSPOT_INVENTAR_FAHRRADPUMPE, EMPTY_OPEN, FULL_OPEN, THING_CONVEYANCE},
        {HOTSPOT_INVENTAR_FAHRRADPUMPE, FULL_CLOSED, FULL_CLOSED, THING_PLAIN},
        {HOTSPOT_INVENTAR_FAHRRADPUMPE, FULL_OPEN, FULL_OPEN, THING_PLAIN},
        {HOTSPOT_INVENTAR_FAHRRADPUMPE, STATE_GONE, STATE_GONE, THING_PLAIN},
    };
    for (const Case& c : cases) {
        // The kind left by one row would falsify the next, so the block is reset for each. The
        // messages are cleared separately.
        resetStateBlock();
        messages.clear();
        thing(THING_FAHRRAD).state = c.stateBefore;
        run(c.pump, SLOT_BENUTZE);
        EXPECT_EQ(thing(THING_FAHRRAD).state, c.stateAfter) << "from " << c.stateBefore;
        EXPECT_EQ(thing(THING_FAHRRAD).kind, c.kindAfter) << "from " << c.stateBefore;
        // The text comes even when nothing was pumped, as in the last three rows.
        EXPECT_EQ(messages, Texts{PC("Der Reifen ist wieder OK.")});
    }
}

TEST_F(HouseGarden, TakingThingsThatSimplyGoIntoTheInventory) {
    struct Case {
        std::int16_t hotspot;
        int item;
        std::int16_t lolitaBits;
    };
    const Case cases[] = {{HOTSPOT_FAHRRADPUMPE, ITEM_PUMP, 0},
                          {HOTSPOT_ERDBEEREN, ITEM_STRAWBERRIES, 2},
                          {HOTSPOT_SCHNEEBESEN, ITEM_WHISK, 0}};
    for (const Case& c : cases) {
        resetStateBlock();
        run(c.hotspot, SLOT_NIMM);
        EXPECT_EQ(carried(c.item), 1) << "hotspot " << c.hotspot;
        EXPECT_EQ(stateBlock.inventoryTop, c.item);
        EXPECT_EQ(stateBlock.lolitaBits, c.lolitaBits);
    }
    // The loop does not clear the messages, so this one check covers the three commands.
    EXPECT_TRUE(messages.empty());
}

// The strawberries stay in the garden: they can be taken again, the item
// comes back to the top of the inventory and the bit stays set.
TEST_F(HouseGarden, TheStrawberriesCanBeTakenAgain) {
    run(HOTSPOT_ERDBEEREN, SLOT_NIMM);
    // Another item is put on top first; otherwise the check below would pass on what the first
    // taking left there.
    stateBlock.inventoryTop = ITEM_NOTE;
    run(HOTSPOT_ERDBEEREN, SLOT_NIMM);
    EXPECT_EQ(carried(ITEM_STRAWBERRIES), 1);
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_STRAWBERRIES);
    EXPECT_EQ(stateBlock.lolitaBits, 2);
    EXPECT_EQ(stateBlock.hotspots[HOTSPOT_ERDBEEREN].showMask, 0);
    EXPECT_EQ(thing(THING_ERDBEEREN).state, 0);
}

TEST_F(HouseGarden, TheLeavesOnTheCompostAreGoneFromHouseAndGarden) {
    // Both hotspots share one thing, and the state belongs to the thing, so one command through
    // the garden's hotspot is enough.
    run(HOTSPOT_LAUBHAUFEN_GARTEN, SLOT_BENUTZE);
    EXPECT_EQ(thing(THING_LAUBHAUFEN).state, STATE_GONE);  // hotspots 61 and 88
    EXPECT_EQ(stateBlock.heroDirty, 1);
    EXPECT_EQ(messages, Texts{PC("Der Haufen ist im Kompost gut aufgehoben.")});
}

TEST_F(HouseGarden, TheCarShowsOnlyWithTheGarageOpenAndTheKeyInHand) {
    struct Case {
        std::int16_t garage;
        std::uint8_t key;
        bool shown;
    };
    // State 128 is the open garage. The first two rows each lack one of the conditions, and then
    // no text appears at all.
    const Case cases[] = {{0, 1, false}, {128, 0, false}, {128, 1, true}};
    for (const Case& c : cases) {
        resetStateBlock();
        messages.clear();
        thing(THING_GARAGE).state = c.garage;
        carried(ITEM_CAR_KEY) = c.key;
        run(HOTSPOT_GARAGE, SLOT_BENUTZE);
        EXPECT_EQ(messages, c.shown ? Texts{PC("Wow - ein Cabrio.")} : Texts{});
    }
}

TEST_F(HouseGarden, WritingALetterUsesUpThePaper) {
    // The zero is written as std::uint8_t{0} because the list needs one type throughout; a plain 0
    // would be an int and the loop would not compile.
    for (const std::uint8_t letterBefore : {std::uint8_t{0}, LETTER_WRITTEN, LETTER_STAMPED}) {
        resetStateBlock();
        carried(ITEM_PEN) = 1;
        carried(ITEM_PAPER) = 1;
        carried(ITEM_LETTER) = letterBefore;
        run(HOTSPOT_INVENTAR_KUGELSCHREIBER, SLOT_BENUTZE);
        EXPECT_EQ(carried(ITEM_PAPER), 0);
        EXPECT_EQ(carried(ITEM_LETTER), LETTER_WRITTEN) << "a new letter is never stamped";
        EXPECT_EQ(stateBlock.inventoryTop, ITEM_LETTER);
    }
}

TEST_F(HouseGarden, StampingTheLetterUsesUpTheStamp) {
    carried(ITEM_LETTER) = LETTER_WRITTEN;
    carried(ITEM_STAMP) = 1;
    run(HOTSPOT_INVENTAR_BRIEFMARKE, SLOT_BENUTZE);
    EXPECT_EQ(carried(ITEM_STAMP), 0);
    EXPECT_EQ(carried(ITEM_LETTER), LETTER_STAMPED);
    // The item that was changed goes on top, not the one the command was given on, which is used
    // up by now.
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_LETTER);
    EXPECT_TRUE(messages.empty());
}

TEST_F(HouseGarden, PouringTheCreamFillsTheBowlAgain) {
    // The bowl's old content does not matter: whipped cream too turns back into liquid cream,
    // which can then be whipped again.
    for (const std::uint8_t bowlBefore : {BOWL_EMPTY, BOWL_CREAM, BOWL_WHIPPED}) {
        resetStateBlock();
        carried(ITEM_BOWL) = bowlBefore;
        carried(ITEM_CREAM) = 1;
        run(HOTSPOT_INVENTAR_SAHNE, SLOT_BENUTZE);
        EXPECT_EQ(carried(ITEM_CREAM), 0);
        // The int{} is needed for the message, since a std::uint8_t would be printed as a
        // character.
        EXPECT_EQ(carried(ITEM_BOWL), BOWL_CREAM) << "bowl was " << int{bowlBefore};
        EXPECT_EQ(stateBlock.inventoryTop, ITEM_BOWL);
    }
    EXPECT_TRUE(messages.empty());
}

// Only liquid cream can be whipped, with the carried whisk or the kitchen's.
TEST_F(HouseGarden, WhippingTheCream) {
    struct Case {
        std::int16_t whisk;
        std::uint8_t bowlBefore;
        bool whipped;
    };
    const Case cases[] = {{HOTSPOT_INVENTAR_SCHNEEBESEN, BOWL_CREAM, true},
                          {HOTSPOT_SCHNEEBESEN, BOWL_CREAM, true},
                          {HOTSPOT_INVENTAR_SCHNEEBESEN, BOWL_EMPTY, false},
                          {HOTSPOT_INVENTAR_SCHNEEBESEN, BOWL_WHIPPED, false}};
    for (const Case& c : cases) {
        resetStateBlock();
        messages.clear();
        carried(ITEM_BOWL) = c.bowlBefore;
        carried(ITEM_WHISK) = 1;
        // The copy is taken after the bowl and the whisk are set, so the comparison below sees
        // only what the command did, and not just to the bowl.
        const StateBlock before = stateBlock;
        run(c.whisk, SLOT_BENUTZE);
        if (c.whipped) {
            EXPECT_EQ(carried(ITEM_BOWL), BOWL_WHIPPED);
            EXPECT_EQ(stateBlock.inventoryTop, ITEM_BOWL);
            EXPECT_EQ(stateBlock.lolitaBits, 4);
            EXPECT_EQ(messages, Texts{PC("Erste Sahne!")});
        } else {
            EXPECT_TRUE(stateBlock == before) << "bowl " << int{c.bowlBefore};
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(HouseGarden, WhippingAgainAfterPouringShowsTheTextAgain) {
    carried(ITEM_BOWL) = BOWL_CREAM;
    run(HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE);
    carried(ITEM_CREAM) = 1;
    run(HOTSPOT_INVENTAR_SAHNE, SLOT_BENUTZE);
    run(HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE);
    EXPECT_EQ(carried(ITEM_BOWL), BOWL_WHIPPED);
    // The extra parentheses keep the comma between the two texts from splitting the macro's
    // arguments.
    EXPECT_EQ(messages, (Texts{PC("Erste Sahne!"), PC("Erste Sahne!")}));
}

// The shared open/close routine swaps only closed and open; a thing shared by
// several hotspots opens on all of them.
TEST_F(HouseGarden, ToggleOpenSwapsOnlyClosedAndOpen) {
    struct Case {
        std::int16_t hotspot;
        std::int16_t before;
        std::int16_t after;
    };
    // The window rows hold values outside the pair. -1 has all its bits set and still stays -1, so
    // the routine compares with the exact states and does not simply flip a bit.
    const Case cases[] = {
        {HOTSPOT_HAUSTUER, STATE_CLOSED, STATE_OPEN},
        {HOTSPOT_HAUSTUER, STATE_OPEN, STATE_CLOSED},
        {HOTSPOT_TUER_GARTEN, STATE_CLOSED, STATE_OPEN},
        {HOTSPOT_FENSTER_WOHNZIMM, STATE_OLD, STATE_OLD},
        {HOTSPOT_FENSTER_WOHNZIMM, -1, -1},
        {HOTSPOT_FENSTER_WOHNZIMM, STATE_OPEN + 1, STATE_OPEN + 1},
        {HOTSPOT_FENSTER_WOHNZIMM, STATE_GONE, STATE_GONE},
    };
    for (const Case& c : cases) {
        // The hotspot only carries an index; the state to set and check is in the thing behind it.
        // It is set anew in each row, so no reset is needed between them.
        const std::int16_t index = stateBlock.hotspots[static_cast<std::size_t>(c.hotspot)].thing;
        thing(index).state = c.before;
        run(c.hotspot, SLOT_OEFFNE);
        EXPECT_EQ(thing(index).state, c.after) << "hotspot " << c.hotspot << " from " << c.before;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(HouseGarden, TheFrontDoorOpensOnBothSides) {
    thing(THING_HAUSTUER).state = 0;
    run(HOTSPOT_HAUSTUER, SLOT_OEFFNE);  // from outside
    EXPECT_EQ(thing(THING_HAUSTUER).state, STATE_OPEN);
    // Another hotspot on the same thing, so it finds the door open and closes it. With a state of
    // its own it would not know of the first command.
    run(HOTSPOT_TUER_WOHNZIMM_2, SLOT_OEFFNE);  // from the living room
    EXPECT_EQ(thing(THING_HAUSTUER).state, 0);
    run(HOTSPOT_TUER_WOHNZIMM_1, SLOT_OEFFNE);
    EXPECT_EQ(thing(THING_HAUSTUER).state, STATE_OPEN);
}

}  // namespace
}  // namespace zalt::testing
