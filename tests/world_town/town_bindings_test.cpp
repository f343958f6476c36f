// Which verbs the town's hotspots answer: exactly the ones the room lists give.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "scene/household.h"
#include "scene/rides.h"
#include "world/telephone.h"
#include "world/terminal.h"
#include "world/town.h"
#include "state/verb_handler_table.h"
#include "world_fixture.h"

namespace zalt::testing {
namespace {

using Bound = std::set<std::pair<int, int>>;  // hotspot, slot

// A pair's place in this list carries no meaning, because the set sorts its members, and a pair
// written twice counts once. A hotspot without a routine simply has no pair: 131, 132, 135, 147
// and 161 are left out, and the test below then demands that none of their slots is bound.
const Bound TOWN_VERBS = {
    // Room 10, the snack-bar street.
    {120, SLOT_OEFFNE},
    {121, SLOT_UNTERSUCHE},
    {121, SLOT_BENUTZE},
    {121, SLOT_OEFFNE},
    {122, SLOT_UNTERSUCHE},
    {122, SLOT_OEFFNE},
    {122, SLOT_GEHE},
    {123, SLOT_UNTERSUCHE},
    {123, SLOT_LIES},
    {124, SLOT_UNTERSUCHE},
    {124, SLOT_OEFFNE},
    {124, SLOT_GEHE},
    {125, SLOT_UNTERSUCHE},
    {126, SLOT_UNTERSUCHE},
    {127, SLOT_UNTERSUCHE},
    // Room 11, the first shopping street.
    {128, SLOT_OEFFNE},
    {129, SLOT_OEFFNE},
    {129, SLOT_GEHE},
    {130, SLOT_UNTERSUCHE},
    {130, SLOT_BENUTZE},
    // Room 12, the second shopping street.
    {133, SLOT_OEFFNE},
    {134, SLOT_OEFFNE},
    // Room 13, the furniture store.
    {136, SLOT_UNTERSUCHE},
    {137, SLOT_UNTERSUCHE},
    {137, SLOT_KAUFE},
    {138, SLOT_UNTERSUCHE},
    {138, SLOT_KAUFE},
    {139, SLOT_UNTERSUCHE},
    {139, SLOT_KAUFE},
    {140, SLOT_UNTERSUCHE},
    {140, SLOT_OEFFNE},
    {140, SLOT_KAUFE},
    {141, SLOT_UNTERSUCHE},
    {141, SLOT_OEFFNE},
    {141, SLOT_KAUFE},
    {142, SLOT_UNTERSUCHE},
    {142, SLOT_BENUTZE},
    {143, SLOT_OEFFNE},
    {144, SLOT_UNTERSUCHE},
    {144, SLOT_KAUFE},
    {145, SLOT_UNTERSUCHE},
    {145, SLOT_KAUFE},
    {146, SLOT_UNTERSUCHE},
    {146, SLOT_BENUTZE},
    {146, SLOT_SETZE},
    {146, SLOT_KAUFE},
    {148, SLOT_UNTERSUCHE},
    {148, SLOT_NIMM},
    {148, SLOT_BENUTZE},
    {149, SLOT_UNTERSUCHE},
    {149, SLOT_BENUTZE},
    {149, SLOT_SETZE},
    {149, SLOT_KAUFE},
    // Room 14, Inge's shop.
    {150, SLOT_UNTERSUCHE},
    {151, SLOT_UNTERSUCHE},
    {151, SLOT_KAUFE},
    {152, SLOT_UNTERSUCHE},
    {152, SLOT_KAUFE},
    {153, SLOT_UNTERSUCHE},
    {153, SLOT_KAUFE},
    {154, SLOT_UNTERSUCHE},
    {154, SLOT_BENUTZE},
    {155, SLOT_UNTERSUCHE},
    {155, SLOT_NIMM},
    {156, SLOT_UNTERSUCHE},
    {156, SLOT_KAUFE},
    {157, SLOT_UNTERSUCHE},
    {157, SLOT_BENUTZE},
    {157, SLOT_KAUFE},
    {158, SLOT_UNTERSUCHE},
    {158, SLOT_KAUFE},
    {159, SLOT_UNTERSUCHE},
    {159, SLOT_KAUFE},
    {160, SLOT_BENUTZE},
    // Room 15, the laundromat.
    {162, SLOT_UNTERSUCHE},
    {162, SLOT_NIMM},
    {162, SLOT_LIES},
    {163, SLOT_UNTERSUCHE},
    {163, SLOT_BENUTZE},
    {164, SLOT_OEFFNE},
};

// Collects the pairs the table really answers and compares whole sets, so a routine too many fails
// just as a missing one does.
TEST(TownBindings, EveryHotspotOfTheTownAnswersExactlyItsVerbs) {
    // verbRoutine may consult the state block, so the answers are taken from a freshly reset one
    // rather than from what an earlier test left behind.
    resetStateBlock();
    Bound bound;
    // Runs to HOTSPOT_COUNT instead of the last hotspot listed, so a routine bound to a later
    // hotspot fails here until its pair is added above.
    for (int hotspot = 120; hotspot < HOTSPOT_COUNT; ++hotspot) {
        for (int slot = 0; slot < VERB_SLOTS; ++slot) {
            // Being non-null is enough here; which function it is gets checked for a few slots in
            // the test below.
            if (verbRoutine(static_cast<std::int16_t>(hotspot), slot) != nullptr) {
                bound.insert({hotspot, slot});
            }
        }
    }
    EXPECT_EQ(bound, TOWN_VERBS);
}

// The sequences and the telephone's and terminal's routines sit where the
// rooms name them.
TEST(TownBindings, SequencesTelephoneAndTerminal) {
    // Compares function addresses, so swapping two routines fails here although the first test,
    // which only asks for non-null, would still pass.
    EXPECT_EQ(verbRoutine(130, SLOT_BENUTZE), &busRideFromTown);
    EXPECT_EQ(verbRoutine(163, SLOT_BENUTZE), &washClothes);
    // Hotspots 63, 114, 19, 113 and 16 lie below 120, where the loop of the first test starts.
    EXPECT_EQ(verbRoutine(63, SLOT_OEFFNE), &bicycleLock);
    EXPECT_EQ(verbRoutine(114, SLOT_BENUTZE), &telephone);
    EXPECT_EQ(verbRoutine(19, SLOT_LIES), &phoneBook);
    EXPECT_EQ(verbRoutine(113, SLOT_BENUTZE), &computerTerminal);
    EXPECT_EQ(verbRoutine(16, SLOT_BENUTZE), &postLetter);
}

}  // namespace
}  // namespace zalt::testing
