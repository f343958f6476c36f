// The VerbHandlerTable: put together from the bindings of every group of
// scripts, each for the objects of its rooms, and the one slot that depends on
// the world (the door upstairs while the bird is alive).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "state/state_block.h"
#include "state/verb_handler_table.h"
#include "state/world_things.h"
#include "world/house_garden.h"
#include "world/interior.h"
#include "world/telephone.h"
#include "world/terminal.h"
#include "world/town.h"

namespace zalt {
namespace {

// One group of scripts, the rooms its objects stand in; items may be bound by any.
struct Group {
    const char* name;
    std::span<const VerbBinding> bindings;
    std::vector<int> rooms;
};

const std::vector<Group>& groups() {
    static const std::vector<Group> all = {
        {"house and garden", HOUSE_GARDEN_BINDINGS, {3, 5}},
        {"interior", INTERIOR_BINDINGS, {4, 7, 8, 9}},
        {"town", TOWN_BINDINGS, {10, 11, 12, 13, 14, 15}},
        {"telephone", TELEPHONE_BINDINGS, {3, 9}},
        {"terminal", TERMINAL_BINDINGS, {9}},
    };
    return all;
}

int roomOf(std::int16_t hotspot) {
    for (int room = 0; room < ROOM_COUNT; ++room) {
        const RoomRecord& record = stateBlock.rooms[static_cast<std::size_t>(room)];
        if (hotspot >= record.firstHotspot && hotspot < record.firstHotspot + record.hotspotCount) {
            return room;
        }
    }
    return -1;
}

class VerbTable : public ::testing::Test {
  protected:
    // The door upstairs holds its routine only in the heat with the bird alive.
    void SetUp() override {
        resetStateBlock();
        stateBlock.things[THING_HEIZUNG].state = STATE_OPEN;
        stateBlock.things[THING_VOGEL].state = world::BIRD_ALIVE;
    }
};

// The table holds every group's bindings and nothing else.
TEST_F(VerbTable, TheTableIsTheGroupsBindings) {
    std::set<std::pair<int, int>> bound;
    for (const Group& group : groups()) {
        for (const VerbBinding& binding : group.bindings) {
            EXPECT_EQ(verbRoutine(binding.hotspot, binding.slot), binding.routine)
                << group.name << ": hotspot " << binding.hotspot << " slot " << int{binding.slot};
            bound.insert({binding.hotspot, binding.slot});
        }
    }
    for (std::int16_t hotspot = 0; hotspot < HOTSPOT_COUNT; ++hotspot) {
        for (int slot = 0; slot < VERB_SLOTS; ++slot) {
            if (verbRoutine(hotspot, slot) == nullptr) continue;
            EXPECT_TRUE(bound.contains({hotspot, slot}))
                << "hotspot " << hotspot << " slot " << slot << " has a routine no group binds";
        }
    }
}

// A group binds the objects of its own rooms and the inventory's items.
TEST_F(VerbTable, EachGroupBindsTheObjectsOfItsRooms) {
    for (const Group& group : groups()) {
        for (const VerbBinding& binding : group.bindings) {
            const bool item =
                binding.hotspot >= HOTSPOT_ITEM_FIRST && binding.hotspot < HOTSPOT_PANEL_FIRST;
            const int room = roomOf(binding.hotspot);
            EXPECT_TRUE(item || std::find(group.rooms.begin(), group.rooms.end(), room) !=
                                    group.rooms.end())
                << group.name << " binds hotspot " << binding.hotspot << " of room " << room;
        }
    }
}

TEST_F(VerbTable, InterfaceHotspotsHaveNoRoutines) {
    for (std::int16_t hotspot = 0; hotspot < HOTSPOT_COUNT; ++hotspot) {
        if (hotspot >= HOTSPOT_ITEM_FIRST && hotspot < HOTSPOT_PANEL_FIRST) continue;
        if (hotspot >= HOTSPOT_ROOM_FIRST) continue;
        for (int slot = 0; slot < VERB_SLOTS; ++slot) {
            EXPECT_EQ(verbRoutine(hotspot, slot), nullptr)
                << "hotspot " << hotspot << " slot " << slot;
        }
    }
}

TEST_F(VerbTable, QuestionsOutsideTheTableFindNothing) {
    EXPECT_EQ(verbRoutine(-1, SLOT_UNTERSUCHE), nullptr);
    EXPECT_EQ(verbRoutine(HOTSPOT_COUNT, SLOT_UNTERSUCHE), nullptr);
    EXPECT_EQ(verbRoutine(HOTSPOT_HAUS, -1), nullptr);
    EXPECT_EQ(verbRoutine(HOTSPOT_HAUS, VERB_SLOTS), nullptr);
    EXPECT_NE(verbRoutine(HOTSPOT_HAUS, SLOT_UNTERSUCHE), nullptr);
}

// Only with the heating on and the bird alive does "Gehe zu" on the door
// upstairs run a routine; otherwise the door is an ordinary passage. The
// block alone decides, so a loaded game behaves alike.
TEST_F(VerbTable, TheDoorUpstairsKillsTheBirdOnlyInTheHeat) {
    struct Case {
        std::int16_t heating;
        std::int16_t bird;
        bool inForce;
    };
    const Case cases[] = {
        {STATE_OPEN, world::BIRD_ALIVE, true},      {0, world::BIRD_ALIVE, false},
        {STATE_OPEN, world::BIRD_DEAD, false},      {0, world::BIRD_DEAD, false},
        {STATE_OPEN + 1, world::BIRD_ALIVE, false}, {STATE_OPEN, world::BIRD_ALIVE + 1, false},
    };
    for (const Case& c : cases) {
        stateBlock.things[THING_HEIZUNG].state = c.heating;
        stateBlock.things[THING_VOGEL].state = c.bird;
        EXPECT_EQ(verbRoutine(HOTSPOT_TUER_COMPUTER, SLOT_GEHE) != nullptr, c.inForce)
            << "heating " << c.heating << " bird " << c.bird;
        EXPECT_NE(verbRoutine(HOTSPOT_TUER_COMPUTER, SLOT_OEFFNE),
                  nullptr);  // the door still opens and closes
    }
}

}  // namespace
}  // namespace zalt
