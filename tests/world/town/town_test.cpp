// The town's commands on a fresh world: what each shows and what it changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/object_names.h"
#include "state/pc_text.h"
#include "state/world_things.h"
#include "world_fixture.h"

namespace zalt::testing {
namespace {

using namespace world;

using zalt::testing::PrintTo;

using Change = void (*)(StateBlock&);

// One command and its whole effect. The setup acts on the live world, and change acts on a copy
// taken after it, so change lists only the difference the command itself makes.
struct TownCase {
    const char* name;
    // Together with slot this picks the routine to run; a pair with no routine bound to it fails
    // the test.
    int hotspot;
    VerbSlot slot;
    Change setup;  // the world before the command, from the initial one
    // Ticker texts in the order they appear. A penalty's message doesn't belong here: it stays
    // pending and goes into penaltyText.
    std::vector<std::string> texts;
    Change change;  // what the command changes
    // Compared only when penaltyText is set, so the default does no harm in cases without a
    // penalty.
    PenaltyKind kind = PenaltyKind::PENALTY_PLAIN;
    // Added to the count the setup left, so this is the price of one command and not a total.
    std::int16_t points = 0;
    // Null asserts that no penalty is pending. A case that costs points therefore needs its text
    // as well.
    const char* penaltyText = nullptr;
};

// Serves as setup for a command on the initial world and as change for one that must alter
// nothing.
void nothing(StateBlock&) {}

// The run of spaces inside the sentence is part of the expectation, as shown texts are compared
// character by character.
const char* const GOOD =
    PC("Herzlichen Glückwunsch - ein guter Kauf,   das Stück wird ihnen umgehend ins Haus "
       "geliefert.");
const char* const EXTINGUISHER = PC("Inges Lehrling bringt den Löscher nachher bei Dir vorbei.");

// GOOD and EXTINGUISHER have to be defined above this table, whose strings are built from them
// during initialisation. Cases that end after change take the defaults: no points and no pending
// penalty.
const TownCase TOWN_CASES[] = {
    // Purchases that renovate the villa.
    {"OakBed",
     HOTSPOT_BETT_GOEBEL_1,
     SLOT_KAUFE,
     nothing,
     {GOOD},
     [](StateBlock& s) {
         // A good purchase leaves two marks: its own bit in deedBits and state 8 on the matching
         // piece in the villa. The goods don't enter the inventory, so carried stays untouched.
         s.deedBits |= 0x0200;
         s.things[THING_BETT_COMPUTER].state = 8;
     }},
    {"EfficientFridge",
     HOTSPOT_KUEHLSCHRANK_GOEBEL_1,
     SLOT_KAUFE,
     nothing,
     {GOOD},
     [](StateBlock& s) {
         s.deedBits |= 0x0400;
         s.things[THING_KUEHLSCHRANK_KUECHE].state = 8;
     }},
    {"SolidTableIsDeliveredAsBiggerPiece",
     HOTSPOT_TISCH_GOEBEL_1,
     SLOT_KAUFE,
     nothing,
     {GOOD},
     [](StateBlock& s) {
         // Unlike the other good purchases, this one also rewrites the hotspot in the living room.
         // If one of the six values were missing here, the comparison of the whole state block
         // would fail.
         s.deedBits |= 0x0080;
         s.things[THING_TISCH_WOHNZIMM].state = 8;
         Hotspot& table = s.hotspots[HOTSPOT_TISCH_WOHNZIMM];
         table.pieceX = 171;
         table.pieceY = 39;
         // With x = 108 and y = 81 the new rectangle covers columns 108 to 200 and rows 81 to 110.
         table.width = 93;
         table.height = 30;
         table.x = 108;
         table.y = 81;
     }},
    {"NaturalArmchair",
     HOTSPOT_SESSEL_GOEBEL_2,
     SLOT_KAUFE,
     nothing,
     {GOOD},
     [](StateBlock& s) {
         s.deedBits |= 0x0100;
         s.things[THING_SESSEL_WOHNZIMM].state = 8;
     }},
    {"HarmlessExtinguisher",
     HOTSPOT_FEUERLOESCHER_INGE_2,
     SLOT_KAUFE,
     nothing,
     {EXTINGUISHER},
     [](StateBlock& s) {
         // The other extinguisher that counts as good sets this same bit and the same state, which
         // the next case relies on.
         s.deedBits |= 0x0800;
         s.things[THING_FEUERLOESCHER_KELLER].state = 8;
     }},
    {"CarbonDioxideExtinguisherIsTheSameTask",
     HOTSPOT_FEUERLOESCHER_INGE_3,
     SLOT_KAUFE,
     [](StateBlock& s) {
         // Starts from the result of the case above. Buying the second model then shows the text
         // again but changes nothing, because both marks are already set.
         s.deedBits |= 0x0800;
         s.things[THING_FEUERLOESCHER_KELLER].state = 8;
     },
     {EXTINGUISHER},
     nothing},
    {"GoodBuyAgainThanksAgain",
     HOTSPOT_BETT_GOEBEL_1,
     SLOT_KAUFE,
     [](StateBlock& s) {
         // The bed is already bought: the thanks come again, while the bit and the state stay as
         // they are and no points are charged.
         s.deedBits |= 0x0200;
         s.things[THING_BETT_COMPUTER].state = 8;
     },
     {GOOD},
     nothing},

    // Purchases that harm: a penalty and nothing else.
    {"FoamMattress",
     HOTSPOT_MATRATZE_GOEBEL_2,
     SLOT_KAUFE,
     nothing,
     {},
     nothing,
     PenaltyKind::PENALTY_OZONE,
     2,
     PC("Die Polsterungen der Matratze sind FCKW-geschäumt.")},
    {"TropicalWoodBed",
     HOTSPOT_BETT_GOEBEL_2,
     SLOT_KAUFE,
     nothing,
     {},
     nothing,
     PenaltyKind::PENALTY_CLIMATE,
     2,
     PC("Durch die Abholzung von Tropenholz wird der Regenwald zerstört und der Treibhauseffekt "
        "verstärkt!")},
    {"RemoteControlledFridge",
     HOTSPOT_KUEHLSCHRANK_GOEBEL_2,
     SLOT_KAUFE,
     nothing,
     {},
     nothing,
     PenaltyKind::PENALTY_CLIMATE,
     1,
     PC("Dieser Kühlschrank verbraucht viel zu viel Energie!")},
    {"ChipboardTable",
     HOTSPOT_TISCH_GOEBEL_2,
     SLOT_KAUFE,
     nothing,
     {},
     nothing,
     PenaltyKind::PENALTY_PLAIN,
     2,
     PC("Die billigen Spanplatten werden mit Formaldehyd-haltigem Klebstoff zusammengefügt.")},
    {"FoamArmchair",
     HOTSPOT_SESSEL_GOEBEL_1,
     SLOT_KAUFE,
     nothing,
     {},
     nothing,
     PenaltyKind::PENALTY_OZONE,
     2,
     PC("Die Polsterungen des Sessels sind FCKW-geschäumt.")},
    {"HalonExtinguisher",
     HOTSPOT_FEUERLOESCHER_INGE_1,
     SLOT_KAUFE,
     nothing,
     {},
     nothing,
     PenaltyKind::PENALTY_OZONE,
     2,
     PC("Halone zerstören die Ozonschicht in hohem Masse.")},
    {"SprayCream",
     HOTSPOT_SPRUEHSAHNE,
     SLOT_KAUFE,
     nothing,
     {},
     nothing,
     PenaltyKind::PENALTY_OZONE,
     2,
     PC("Sahnespray enthält oft ozonschädigendes Treibgas.")},
    {"WhitePaper",
     HOTSPOT_BRIEFPAPIER_INGE_1,
     SLOT_KAUFE,
     nothing,
     {},
     nothing,
     PenaltyKind::PENALTY_CLIMATE,
     2,
     PC("Durch die Verwendung von wiederverwertbarem Papier könnten viele Bäume gerettet "
        "werden.")},

    // Goods that go into the inventory.
    {"PenFromTheStore",
     HOTSPOT_KUGELSCHREIBER,
     SLOT_NIMM,
     nothing,
     {},
     [](StateBlock& s) {
         // Taking an item does two things: it marks the item as carried and moves inventoryTop to
         // it. The purchases below that go into the bag follow the same pattern.
         s.carried[ITEM_PEN] = 1;
         s.inventoryTop = ITEM_PEN;
     }},
    {"IngesBellGivesAStamp",
     HOTSPOT_KLINGEL,
     SLOT_BENUTZE,
     nothing,
     {PC("Eine Briefmarke fällt heraus.")},
     [](StateBlock& s) {
         // The bell sets the stamp to 1 and doesn't count up. In the next case a stamp is already
         // carried, the text appears again, and only inventoryTop changes.
         s.carried[ITEM_STAMP] = 1;
         s.inventoryTop = ITEM_STAMP;
     }},
    {"IngesBellAgainWhileCarryingAStamp",
     HOTSPOT_KLINGEL,
     SLOT_BENUTZE,
     [](StateBlock& s) { s.carried[ITEM_STAMP] = 1; },
     {PC("Eine Briefmarke fällt heraus.")},
     [](StateBlock& s) { s.inventoryTop = ITEM_STAMP; }},
    {"CreamIntoTheBag",
     HOTSPOT_SAHNE,
     SLOT_KAUFE,
     nothing,
     {},
     [](StateBlock& s) {
         // This cream costs nothing in points, whereas the spray cream above brings a penalty and
         // never reaches the inventory.
         s.carried[ITEM_CREAM] = 1;
         s.inventoryTop = ITEM_CREAM;
     }},
    {"RecycledPaperIntoTheBag",
     HOTSPOT_BRIEFPAPIER_INGE_2,
     SLOT_KAUFE,
     nothing,
     {},
     [](StateBlock& s) {
         s.carried[ITEM_PAPER] = 1;
         s.inventoryTop = ITEM_PAPER;
     }},
    {"BrochureFromTheLaundromat",
     HOTSPOT_BROSCHUERE_RAUM15,
     SLOT_NIMM,
     nothing,
     {},
     [](StateBlock& s) {
         // Taking the brochure shows no text; reading it is a separate case near the end of the
         // table.
         s.carried[ITEM_BROCHURE] = 1;
         s.inventoryTop = ITEM_BROCHURE;
     }},

    // The letter.
    {"PostingWithTheSlotClosed",
     HOTSPOT_BRIEFKASTEN,
     SLOT_BENUTZE,
     [](StateBlock& s) { s.carried[ITEM_LETTER] = LETTER_STAMPED; },
     {PC("Erst den Einwurfschlitz öffnen.")},
     nothing},
    {"PostingUnstampedWithTheSlotClosed",
     HOTSPOT_INVENTAR_BRIEF,
     SLOT_BENUTZE,
     [](StateBlock& s) { s.carried[ITEM_LETTER] = LETTER_WRITTEN; },
     {PC("Erst den Einwurfschlitz öffnen.")},
     nothing},
    {"PostingUnstampedKeepsTheLetter",
     HOTSPOT_BRIEFKASTEN,
     SLOT_BENUTZE,
     [](StateBlock& s) {
         // The slot is open here, so the missing stamp is what stops the letter. With the slot
         // closed, the two cases above get the same answer whether or not the letter is stamped:
         // the slot is checked first.
         s.carried[ITEM_LETTER] = LETTER_WRITTEN;
         s.things[THING_EINWURFSCHLITZ].state = STATE_OPEN;
     },
     {PC("Der Kasten ist nur für frankierte Briefe.")},
     nothing},
    {"PostingStampedLetter",
     HOTSPOT_INVENTAR_BRIEF,
     SLOT_BENUTZE,
     [](StateBlock& s) {
         // Posting needs both conditions at once, a stamped letter and an open slot.
         s.carried[ITEM_LETTER] = LETTER_STAMPED;
         // The pump is carried and on top so that the move of inventoryTop to ITEM_NOTE becomes
         // visible. It also shows that posting takes away the letter alone: the pump is still
         // expected in the inventory.
         s.carried[ITEM_PUMP] = 1;
         s.inventoryTop = ITEM_PUMP;
         s.things[THING_EINWURFSCHLITZ].state = STATE_OPEN;
     },
     {PC("Der Brief wird in den nächsten Tagen zugestellt.")},
     [](StateBlock& s) {
         // Zero means the letter is gone, whereas LETTER_WRITTEN and LETTER_STAMPED are stages of
         // one that is still carried.
         s.carried[ITEM_LETTER] = 0;
         s.inventoryTop = ITEM_NOTE;
         // The deed is recorded and the man appears in the same step, at the moment of posting.
         s.deedBits |= 0x0002;
         s.things[THING_TYP].state = MAN_SHOWN;
     }},
    {"PostingStampedLetterIntoTheMailbox",
     HOTSPOT_BRIEFKASTEN,
     SLOT_BENUTZE,
     [](StateBlock& s) {
         // Same outcome as above, reached through the mailbox instead of the letter in the
         // inventory. Both hotspots have to lead to the same result.
         s.carried[ITEM_LETTER] = LETTER_STAMPED;
         s.things[THING_EINWURFSCHLITZ].state = STATE_OPEN;
     },
     {PC("Der Brief wird in den nächsten Tagen zugestellt.")},
     [](StateBlock& s) {
         s.carried[ITEM_LETTER] = 0;
         s.deedBits |= 0x0002;
         s.things[THING_TYP].state = MAN_SHOWN;
     }},

    // The dry cleaner's: clean clothes at a price, also when they were clean.
    {"DryCleanerWashesDirtyClothes",
     HOTSPOT_TUER_EINKAUF1_2,
     SLOT_GEHE,
     [](StateBlock& s) {
         // Dirty clothes and a hero facing away give both changes something to show: clean clothes
         // and a turn toward the player.
         s.heroDirty = 1;
         s.heroFacing = FACING_AWAY;
     },
     {},
     [](StateBlock& s) {
         // The clothes do get clean, yet the two points are charged all the same. The next case
         // starts with clean clothes and pays the same price, so the charge doesn't depend on
         // heroDirty.
         s.heroDirty = 0;
         s.heroFacing = FACING_TOWARD;
     },
     PenaltyKind::PENALTY_OZONE,
     2,
     PC("Deine Wäsche wäre im Waschsalon auf umweltfreundlichere Weise sauber geworden.")},
    {"DryCleanerChargesForCleanClothes",
     HOTSPOT_TUER_EINKAUF1_2,
     SLOT_GEHE,
     [](StateBlock& s) { s.heroFacing = FACING_AWAY; },
     {},
     [](StateBlock& s) { s.heroFacing = FACING_TOWARD; },
     PenaltyKind::PENALTY_OZONE,
     2,
     PC("Deine Wäsche wäre im Waschsalon auf umweltfreundlichere Weise sauber geworden.")},

    // The snack-bar doors do something only while they stand open.
    {"FastFoodDoorClosedShowsNothing",
     HOTSPOT_TUER_IMBISS_1,
     SLOT_UNTERSUCHE,
     nothing,
     {},
     nothing},
    {"FastFoodDoorOpen",
     HOTSPOT_TUER_IMBISS_1,
     SLOT_UNTERSUCHE,
     [](StateBlock& s) { s.things[THING_TUER_IMBISS_2].state = STATE_OPEN; },
     {PC("Du siehst einen Opa ohne Gebiss essen.")},
     nothing},
    {"FastFoodClosedOnlyWalks",
     HOTSPOT_TUER_IMBISS_1,
     SLOT_GEHE,
     [](StateBlock& s) { s.heroFacing = FACING_AWAY; },
     {},
     nothing},
    {"FastFoodCostsAPoint",
     HOTSPOT_TUER_IMBISS_1,
     SLOT_GEHE,
     [](StateBlock& s) {
         // The numbers cross: the hotspot TUER_IMBISS_1 obeys the state of THING_TUER_IMBISS_2,
         // and the hotspot TUER_IMBISS_2 that of THING_TUER_IMBISS_1. Opening the thing with the
         // same number as the hotspot would not prepare this case.
         s.things[THING_TUER_IMBISS_2].state = STATE_OPEN;
         // The visit ends with the hero facing toward the player. In the closed-door case above he
         // keeps facing away, which shows that he never went in.
         s.heroFacing = FACING_AWAY;
     },
     {},
     [](StateBlock& s) { s.heroFacing = FACING_TOWARD; },
     PenaltyKind::PENALTY_PLAIN,
     1,
     PC("In einem Berg von Verpackungen findest Du nur einen Mini-Hamburger.")},
    {"NiceShopDoorClosedShowsNothing",
     HOTSPOT_TUER_IMBISS_2,
     SLOT_UNTERSUCHE,
     nothing,
     {},
     nothing},
    {"NiceShopDoorOpen",
     HOTSPOT_TUER_IMBISS_2,
     SLOT_UNTERSUCHE,
     [](StateBlock& s) { s.things[THING_TUER_IMBISS_1].state = STATE_OPEN; },
     {PC("Scheint ein netter Laden zu sein.")},
     nothing},
    {"NiceShopClosedOnlyWalks",
     HOTSPOT_TUER_IMBISS_2,
     SLOT_GEHE,
     [](StateBlock& s) { s.heroFacing = FACING_AWAY; },
     {},
     nothing},
    {"NiceShopFeedsYou",
     HOTSPOT_TUER_IMBISS_2,
     SLOT_GEHE,
     [](StateBlock& s) {
         // The crossed counterpart of the fast-food door. This visit ends in a text and costs
         // nothing, while the fast food shows no text and leaves a penalty pending.
         s.things[THING_TUER_IMBISS_1].state = STATE_OPEN;
         s.heroFacing = FACING_AWAY;
     },
     {PC("Nach einer Weile kommst Du gesättigt aus dem Laden.")},
     [](StateBlock& s) { s.heroFacing = FACING_TOWARD; }},

    // Fixed answers, one of each kind of verb.
    {"MailboxLook",
     HOTSPOT_BRIEFKASTEN,
     SLOT_UNTERSUCHE,
     nothing,
     {PC("Es ist offensichtlich ein Briefkasten.")},
     nothing},
    {"SignRead",
     HOTSPOT_SCHILD,
     SLOT_LIES,
     nothing,
     {PC("Yes, we are open - zufrieden?")},
     nothing},
    {"BusStopInTown",
     HOTSPOT_HALTESTELLE_EINKAUF1,
     SLOT_UNTERSUCHE,
     nothing,
     {PC("Buslinie Stadtmitte und zurück.")},
     nothing},
    {"FridgeNeedNotBeOpened",
     HOTSPOT_KUEHLSCHRANK_GOEBEL_2,
     SLOT_OEFFNE,
     nothing,
     {PC("Das ist nicht nötig.")},
     nothing},
    {"SalesmanPutsYouOff",
     HOTSPOT_VERKAEUFER,
     SLOT_BENUTZE,
     nothing,
     {PC("Vielleicht später, Kleiner.")},
     nothing},
    {"SittingInTheNaturalArmchair",
     HOTSPOT_SESSEL_GOEBEL_2,
     SLOT_SETZE,
     nothing,
     {PC("Hm, gemütlich!")},
     nothing},
    {"TillIsGuarded",
     HOTSPOT_KASSE,
     SLOT_NIMM,
     nothing,
     {PC("Keine Chance, Inge haut Dir eine runter.")},
     nothing},
    {"IngePutsYouOff",
     HOTSPOT_INGE,
     SLOT_BENUTZE,
     nothing,
     {PC("Vielleicht später, Kleiner.")},
     nothing},
    {"BrochureRead",
     HOTSPOT_BROSCHUERE_RAUM15,
     SLOT_LIES,
     nothing,
     {PC("Initiative Naturverbundener Hausbesitzer - Holen auch Sie sich das Umweltzertifikat "
         "für Ihr Haus.    Bitte kurze Nachricht schreiben und frankiert abschicken.")},
     nothing},
    {"WashingMachineLook",
     HOTSPOT_WASCHMASCHINE,
     SLOT_UNTERSUCHE,
     nothing,
     {PC("Idiotensicheres Modell mit Geldeinwurfschlitz.")},
     nothing},
};

// Combines the fresh world that SetUp builds for each case with the table row as its parameter.
class TownCommand : public WorldTest, public ::testing::WithParamInterface<TownCase> {};

TEST_P(TownCommand, ShowsItsTextsAndChangesOnlyWhatItShould) {
    const TownCase& command = GetParam();
    // Has to come before the copy below. Otherwise the prepared state would be missing from the
    // expectation and count as a change made by the command.
    command.setup(stateBlock);
    StateBlock expected = stateBlock;
    command.change(expected);
    // The sum of two 16-bit values is an int, hence the cast back. For the tropical wood bed this
    // adds 2 to the count at the start.
    expected.penaltyCount = static_cast<std::int16_t>(expected.penaltyCount + command.points);

    // No clicks are planned for these commands, so one that waits for a decision fails here.
    run(command.hotspot, command.slot);

    // Compares the complete state block, not just the fields a case names. This is what makes
    // "nothing" a real check.
    expectOutcome(expected, command.texts, command.penaltyText, command.kind);
}

// The name field becomes part of the test's name. gtest requires these names to be unique within
// the suite and made of letters, digits and underscores, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Town, TownCommand, ::testing::ValuesIn(TOWN_CASES), caseName);

using TownRepeats = WorldTest;

// A harmful purchase is charged anew each time, unlike a good one, which is recorded only once.
TEST_F(TownRepeats, ThreeChipboardTablesCostSixPoints) {
    for (int purchase = 1; purchase <= 3; ++purchase) {
        run(HOTSPOT_TISCH_GOEBEL_2, SLOT_KAUFE);
        // Checked after each purchase, so the count has to go 2, 4, 6; a charge that came late or
        // doubled would show at once.
        EXPECT_EQ(stateBlock.penaltyCount, 2 * purchase);
    }
    // No deed may be recorded for the chipboard table, however often it is bought.
    EXPECT_EQ(stateBlock.deedBits, 0);
}

TEST_F(TownRepeats, TheFastFoodCostsAPointOnEveryVisit) {
    // Opened once for both visits: going in must leave the door open, or the second visit would
    // cost nothing and the count would stop at 1.
    stateBlock.things[THING_TUER_IMBISS_2].state = STATE_OPEN;
    run(HOTSPOT_TUER_IMBISS_1, SLOT_GEHE);
    run(HOTSPOT_TUER_IMBISS_1, SLOT_GEHE);
    EXPECT_EQ(stateBlock.penaltyCount, 2);
}

// Checks that the bell keeps no memory of an earlier stamp. The supply must not run out after the
// first one is used up.
TEST_F(TownRepeats, TheBellRingsAStampAfterTheFirstWasUsed) {
    run(HOTSPOT_KLINGEL, SLOT_BENUTZE);
    // Written straight into the state, without running the command that uses up the stamp.
    // Clearing it makes the 1 expected below proof of a second stamp and not a leftover of the
    // first.
    stateBlock.carried[ITEM_STAMP] = 0;  // stuck on the letter
    // Moved away from the stamp for the same reason: the second ring has to set it again.
    stateBlock.inventoryTop = ITEM_NOTE;
    run(HOTSPOT_KLINGEL, SLOT_BENUTZE);
    EXPECT_EQ(stateBlock.carried[ITEM_STAMP], 1);
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_STAMP);
}

}  // namespace
}  // namespace zalt::testing
