// The house front, the garden and the item combinations: what each command
// changes in the world and what it says.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "state/object_names.h"
#include "state/pc_text.h"
#include "world_fixture.h"

namespace zalt::testing {
namespace {

using Texts = std::vector<std::string>;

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
    const Case cases[] = {
        {58, 1, 2, THING_PLAIN},          {25, 1, 2, THING_PLAIN}, {58, 129, 130, THING_CONVEYANCE},
        {25, 129, 130, THING_CONVEYANCE}, {25, 2, 2, THING_PLAIN}, {25, 130, 130, THING_PLAIN},
        {25, 5, 5, THING_PLAIN},
    };
    for (const Case& c : cases) {
        resetStateBlock();
        messages.clear();
        thing(THING_FAHRRAD).state = c.stateBefore;
        run(c.pump, SLOT_BENUTZE);
        EXPECT_EQ(thing(THING_FAHRRAD).state, c.stateAfter) << "from " << c.stateBefore;
        EXPECT_EQ(thing(THING_FAHRRAD).kind, c.kindAfter) << "from " << c.stateBefore;
        EXPECT_EQ(messages, Texts{PC("Der Reifen ist wieder OK.")});
    }
}

TEST_F(HouseGarden, TakingThingsThatSimplyGoIntoTheInventory) {
    struct Case {
        std::int16_t hotspot;
        int item;
        std::int16_t lolitaBits;
    };
    const Case cases[] = {{58, 11, 0}, {87, 12, 2}, {93, 6, 0}};
    for (const Case& c : cases) {
        resetStateBlock();
        run(c.hotspot, SLOT_NIMM);
        EXPECT_EQ(carried(c.item), 1) << "hotspot " << c.hotspot;
        EXPECT_EQ(stateBlock.inventoryTop, c.item);
        EXPECT_EQ(stateBlock.lolitaBits, c.lolitaBits);
    }
    EXPECT_TRUE(messages.empty());
}

// The strawberries stay in the garden: they can be taken again, the item
// comes back to the top of the inventory and the bit stays set.
TEST_F(HouseGarden, TheStrawberriesCanBeTakenAgain) {
    run(HOTSPOT_ERDBEEREN, SLOT_NIMM);
    stateBlock.inventoryTop = 0;
    run(HOTSPOT_ERDBEEREN, SLOT_NIMM);
    EXPECT_EQ(carried(12), 1);
    EXPECT_EQ(stateBlock.inventoryTop, 12);
    EXPECT_EQ(stateBlock.lolitaBits, 2);
    EXPECT_EQ(stateBlock.hotspots[HOTSPOT_ERDBEEREN].showMask, 0);
    EXPECT_EQ(thing(THING_ERDBEEREN).state, 0);
}

TEST_F(HouseGarden, TheLeavesOnTheCompostAreGoneFromHouseAndGarden) {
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
    const Case cases[] = {{0, 1, false}, {128, 0, false}, {128, 1, true}};
    for (const Case& c : cases) {
        resetStateBlock();
        messages.clear();
        thing(THING_GARAGE).state = c.garage;
        carried(15) = c.key;
        run(HOTSPOT_GARAGE, SLOT_BENUTZE);
        EXPECT_EQ(messages, c.shown ? Texts{PC("Wow - ein Cabrio.")} : Texts{});
    }
}

TEST_F(HouseGarden, WritingALetterUsesUpThePaper) {
    for (const std::uint8_t letterBefore : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}}) {
        resetStateBlock();
        carried(8) = 1;
        carried(13) = 1;
        carried(2) = letterBefore;
        run(HOTSPOT_INVENTAR_KUGELSCHREIBER, SLOT_BENUTZE);
        EXPECT_EQ(carried(13), 0);
        EXPECT_EQ(carried(2), 1) << "a new letter is never stamped";
        EXPECT_EQ(stateBlock.inventoryTop, 2);
    }
}

TEST_F(HouseGarden, StampingTheLetterUsesUpTheStamp) {
    carried(2) = 1;
    carried(14) = 1;
    run(HOTSPOT_INVENTAR_BRIEFMARKE, SLOT_BENUTZE);
    EXPECT_EQ(carried(14), 0);
    EXPECT_EQ(carried(2), 2);
    EXPECT_EQ(stateBlock.inventoryTop, 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(HouseGarden, PouringTheCreamFillsTheBowlAgain) {
    for (const std::uint8_t bowlBefore : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
        resetStateBlock();
        carried(4) = bowlBefore;
        carried(7) = 1;
        run(HOTSPOT_INVENTAR_SAHNE, SLOT_BENUTZE);
        EXPECT_EQ(carried(7), 0);
        EXPECT_EQ(carried(4), 2) << "bowl was " << int{bowlBefore};
        EXPECT_EQ(stateBlock.inventoryTop, 4);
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
    const Case cases[] = {{20, 2, true}, {93, 2, true}, {20, 1, false}, {20, 3, false}};
    for (const Case& c : cases) {
        resetStateBlock();
        messages.clear();
        carried(4) = c.bowlBefore;
        carried(6) = 1;
        const StateBlock before = stateBlock;
        run(c.whisk, SLOT_BENUTZE);
        if (c.whipped) {
            EXPECT_EQ(carried(4), 3);
            EXPECT_EQ(stateBlock.inventoryTop, 4);
            EXPECT_EQ(stateBlock.lolitaBits, 4);
            EXPECT_EQ(messages, Texts{PC("Erste Sahne!")});
        } else {
            EXPECT_TRUE(stateBlock == before) << "bowl " << int{c.bowlBefore};
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(HouseGarden, WhippingAgainAfterPouringShowsTheTextAgain) {
    carried(4) = 2;
    run(HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE);
    carried(7) = 1;
    run(HOTSPOT_INVENTAR_SAHNE, SLOT_BENUTZE);
    run(HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE);
    EXPECT_EQ(carried(4), 3);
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
    const Case cases[] = {
        {59, 0, 128}, {59, 128, 0},   {91, 0, 128}, {70, 6, 6},
        {70, -1, -1}, {70, 129, 129}, {70, 5, 5},
    };
    for (const Case& c : cases) {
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
    run(HOTSPOT_TUER_WOHNZIMM_2, SLOT_OEFFNE);  // from the living room
    EXPECT_EQ(thing(THING_HAUSTUER).state, 0);
    run(HOTSPOT_TUER_WOHNZIMM_1, SLOT_OEFFNE);
    EXPECT_EQ(thing(THING_HAUSTUER).state, STATE_OPEN);
}

}  // namespace
}  // namespace zalt::testing
