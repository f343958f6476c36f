// Where the town's sequences, the telephone and the terminal are bound.
#include <gtest/gtest.h>

#include "scene/household.h"
#include "scene/rides.h"
#include "state/verb_handler_table.h"
#include "world/telephone.h"
#include "world/terminal.h"
#include "world/town.h"
#include "world_fixture.h"

namespace zalt::testing {
namespace {

// The sequences and the telephone's and terminal's routines sit where the
// rooms name them.
TEST(TownBindings, SequencesTelephoneAndTerminal) {
    EXPECT_EQ(verbRoutine(HOTSPOT_HALTESTELLE_EINKAUF1, SLOT_BENUTZE), &busRideFromTown);
    EXPECT_EQ(verbRoutine(HOTSPOT_WASCHMASCHINE, SLOT_BENUTZE), &washClothes);
    EXPECT_EQ(verbRoutine(HOTSPOT_FAHRRAD_HAUS, SLOT_OEFFNE), &bicycleLock);
    EXPECT_EQ(verbRoutine(HOTSPOT_TELEFON, SLOT_BENUTZE), &telephone);
    EXPECT_EQ(verbRoutine(HOTSPOT_INVENTAR_TELEFONBUCH, SLOT_LIES), &phoneBook);
    EXPECT_EQ(verbRoutine(HOTSPOT_COMPUTER, SLOT_BENUTZE), &computerTerminal);
    EXPECT_EQ(verbRoutine(HOTSPOT_INVENTAR_BRIEF, SLOT_BENUTZE), &postLetter);
}

}  // namespace
}  // namespace zalt::testing
