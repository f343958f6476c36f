// The number pad, the bicycle's lock, every branch of the five telephone
// parties, and the phone-book page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "state/object_names.h"
#include "state/pc_text.h"
#include "world/telephone.h"
#include "world_fixture.h"

namespace zalt::testing {
namespace {

using zalt::testing::PrintTo;

using Change = void (*)(StateBlock&);
// Stands in for calls that leave the world alone. The test calls change without a null check, so
// each case needs a real function here.
void nothing(StateBlock&) {}

// The test puts this text in front of each case's list, so the table leaves it out.
const char* const DIAL = PC("Wähle bitte eine Nummer!");
const char* const NO_LINE = PC("Kein Anschluss unter dieser Nummer!");
// Closes most calls that got as far as a deal, but not those that end with WRONG_NUMBER or
// PAINTER_ANNOYED, nor the calls without questions.
const char* const HANG_UP = PC("Dann auf Wiederhören - Klick -");

const char* const LOLITA = PC(
    "Hallo, hier ist Lolita!    Du bist also der Zalt der Zudev Azadararevoz.     Ich würde Dich "
    "gern einmal kennenlernen.    Vielleicht lädst Du mich ja zu Erdbeeren mit Sahne ein.    Ich "
    "würde mich freuen, mal wieder etwas von Dir zu hören.  Tschüss!");

// "Nein" skips both heating offers and goes straight to INSULATION.
const char* const HEATING_1 =
    PC("Guten Tag, gehe ich recht in der Annahme, dass Sie sich für eine neue Heizanlage "
       "interessieren?");
// "Ja" brings OIL_PENALTY and then INSULATION; GAS_SOLAR is offered only after a "Nein".
const char* const OIL = PC(
    "Das trifft sich gut, die Ölheizanlage 'Standard' können wir im Augenblick besonders günstig "
    "inklusive Einbau anbieten.   Dürfen wir Ihnen die Anlage liefern?");
const char* const OIL_PENALTY =
    PC("Bei der gewöhnlichen Verbrennung von Öl wird CO2 frei und der Treibhauseffekt verstärkt!");
const char* const GAS_SOLAR =
    PC("Dann kann ich Ihnen vielleicht eine umweltfreundliche Erdgas-Solar Kombinationsanlage "
       "empfehlen?");
const char* const GAS_SOLAR_BOUGHT =
    PC("Ein guter Kauf, wir werden die Anlage unverzüglich installieren.");
// Asked whatever became of the heating, so one call can settle both matters. "Nein" ends the call
// with WRONG_NUMBER.
const char* const INSULATION = PC(
    "Ausser Heizanlagen führen wir noch Isolierplatten aller Art.  Sind Sie daran interessiert?");
const char* const WRONG_NUMBER = PC("Dann sind Sie bei mir wohl falsch verbunden.");
const char* const MINERAL_WOOL =
    PC("Da kann ich Ihnen unsere Mineralfaserdämmplatten einbauen, wenn Sie möchten?");
const char* const MINERAL_WOOL_FITTED =
    PC("Ich freue mich, dass Sie sich für die umweltfreundliche Alternative entschieden haben.");
// Despite its offer this takes no answer: it follows a "Nein" to MINERAL_WOOL, and the penalty
// comes with it.
const char* const FOAM = PC("Wir können Ihnen die Wand aber auch wie üblich ausschäumen!");
const char* const FOAM_PENALTY = PC("In der Regel enthalten diese Schäume FCKW!");

const char* const PAINTER_1 =
    PC("Malermeister Braun, hallo.   Ihr Haus benötigt also eine neue Lackierung.  Sind Sie damit "
       "einverstanden, dass wir in der nächsten Zeit bei Ihnen vorbeischauen?");
const char* const SOLVENT_PENALTY = PC("Das Lösemittel des Lackes ist FCKW-haltig.");
// Follows a "Nein" to PAINTER_1. A second "Nein" ends the call with PAINTER_ANNOYED and no deed.
const char* const PAINTER_2 =
    PC("Schon wieder so ein Umwelt-Priester, der den umweltfreundlichen Lack will?");
const char* const ECO_PAINT = PC("Mir soll es recht sein, Sie bekommen Ihren Öko-Anstrich.");
const char* const PAINTER_ANNOYED =
    PC("Bin ich hier die Telefonseelsorge, oder was?   Auf Wiederhören.");

const char* const WASTE_1 =
    PC("Rens Abfalldienst - sind Sie damit einverstanden, dass wir Ihren ganzen Plunder mit dem "
       "Sperrmüllwagen abholen?");
const char* const WASTE_2 =
    PC("Haben Sie vielleicht noch Müll, der besonders entsorgt werden muss?");
const char* const WASTE_TAKEN = PC("Ok, Ihr Müll wird fachgerecht entsorgt.");
// Two ways lead here: "Ja" to WASTE_1, or "Nein" to both questions.
const char* const FRIDGE_PENALTY =
    PC("Kühlmittel und Isolation eines Kühlschrankes enthalten FCKW und schaden der Ozonschicht in "
       "hohem Masse. Dir auch, das Spiel ist zu Ende!");

const char* const PLUMBER =
    PC("Was, wegen eines tropfenden Wasserhahns wecken Sie mich aus meinem Büroschlaf auf?    "
       "Meinetwegen, ich komme.");

// One call from dialling to hanging up: the input to feed in, then the texts, world changes and
// penalty expected from it.
struct CallCase {
    const char* name;
    const char* keys;  // typed on the pad before the end key
    // One entry per yes/no question, in the order asked. Texts that ask nothing take no entry, so
    // this list is often shorter than texts.
    std::vector<bool> answers;
    // A penalty's text does not belong in this list; it goes into penaltyText.
    std::vector<std::string> texts;  // after the request to dial
    // Applied to a copy of the block taken before the call. It should make the deed and thing
    // changes but leave the penalty count to points.
    Change change;
    PenaltyKind kind = PenaltyKind::PENALTY_PLAIN;
    // The total after the call, not a single penalty. Oil costs 5 and foam 1, so the case with
    // both expects 6, with the kind and text of the foam, which came last.
    std::int16_t points = 0;
    const char* penaltyText = nullptr;
};

// Shared by the two cases that end in mineral wool. Foam sets the same deed bit but leaves both
// things in place, which is why its cases have a lambda of their own.
void insulated(StateBlock& s) {
    s.deedBits |= 0x0010;
    s.things[THING_RISS].state = STATE_GONE;
    s.things[THING_OHNE_NAMEN].state = STATE_GONE;
}

// Each party has a case per branch, and the first rows cover the dialling itself: a seventh digit
// is dropped, the clear key discards "12" so that 29458 remains, and a number one digit short or
// long reaches nobody. The name becomes part of the test's name.
const CallCase CALLS[] = {
    {"Lolita", "877763", {}, {LOLITA}, [](StateBlock& s) { s.lolitaBits |= 8; }},
    {"SeventhDigitCannotBeTyped",
     "8777639",
     {},
     {LOLITA},
     [](StateBlock& s) { s.lolitaBits |= 8; }},
    {"ClearKeyStartsANewNumber",
     "12C29458",
     {},
     {PLUMBER},
     [](StateBlock& s) {
         s.deedBits |= 0x0040;
         // The deed bit alone is not enough: the call must also switch these two things, here and
         // in the plumber's own case, which expects the same result.
         s.things[THING_NIX_HAUS_2].state = 9;
         s.things[THING_WASSERHAHN].state = 8;
     }},
    {"OneDigitShortOfLolita", "87776", {}, {NO_LINE}, nothing},
    {"AFirmsNumberWithADigitMore", "932400", {}, {NO_LINE}, nothing},
    {"EmptyNumber", "", {}, {NO_LINE}, nothing},

    // The heating firm.
    {"OilHeatingThenMineralWool",
     "93240",
     {true, true, true, true},
     {HEATING_1, OIL, INSULATION, MINERAL_WOOL, MINERAL_WOOL_FITTED, HANG_UP},
     insulated,
     PenaltyKind::PENALTY_CLIMATE,
     5,
     OIL_PENALTY},
    {"OilHeatingThenFoamAddsUpToSix",
     "93240",
     {true, true, true, false},
     {HEATING_1, OIL, INSULATION, MINERAL_WOOL, FOAM, HANG_UP},
     [](StateBlock& s) { s.deedBits |= 0x0010; },
     PenaltyKind::PENALTY_OZONE,
     6,
     FOAM_PENALTY},
    {"GasSolarHeatingNoInsulation",
     "93240",
     {true, false, true, false},
     {HEATING_1, OIL, GAS_SOLAR, GAS_SOLAR_BOUGHT, INSULATION, WRONG_NUMBER},
     [](StateBlock& s) {
         // Oil has no counterpart to this: the case with oil and mineral wool expects bit 0x0010
         // but not 0x0020.
         s.deedBits |= 0x0020;
         s.things[THING_NIX_HAUS_3].state = 9;
         s.things[THING_HEIZANLAGE].state = 8;
     }},
    {"NeitherHeatingThenMineralWool",
     "93240",
     {true, false, false, true, true},
     {HEATING_1, OIL, GAS_SOLAR, INSULATION, MINERAL_WOOL, MINERAL_WOOL_FITTED, HANG_UP},
     insulated},
    {"NoHeatingNoInsulation",
     "93240",
     {false, false},
     {HEATING_1, INSULATION, WRONG_NUMBER},
     nothing},
    {"NoHeatingFoam",
     "93240",
     {false, true, false},
     {HEATING_1, INSULATION, MINERAL_WOOL, FOAM, HANG_UP},
     [](StateBlock& s) { s.deedBits |= 0x0010; },
     PenaltyKind::PENALTY_OZONE,
     1,
     FOAM_PENALTY},

    // The painter.
    {"SolventPaintEarnsTheDeedAndAPenalty",
     "62686",
     {true},
     {PAINTER_1, HANG_UP},
     [](StateBlock& s) { s.deedBits |= 0x0004; },
     PenaltyKind::PENALTY_OZONE,
     2,
     SOLVENT_PENALTY},
    {"EcoPaint",
     "62686",
     {false, true},
     {PAINTER_1, PAINTER_2, ECO_PAINT, HANG_UP},
     [](StateBlock& s) {
         s.deedBits |= 0x0004;
         // Solvent paint earns the same deed bit, so this thing is what tells the two paints apart
         // in the world.
         s.things[THING_NIX_HAUS_1].state = STATE_GONE;
     }},
    {"NoPaint", "62686", {false, false}, {PAINTER_1, PAINTER_2, PAINTER_ANNOYED}, nothing},

    // The waste service.
    {"BulkWasteEndsTheGame",
     "96086",
     {true},
     {WASTE_1, HANG_UP},
     nothing,
     PenaltyKind::PENALTY_OZONE,
     5,
     FRIDGE_PENALTY},
    {"SpecialWaste",
     "96086",
     {false, true},
     {WASTE_1, WASTE_2, WASTE_TAKEN, HANG_UP},
     [](StateBlock& s) { s.deedBits |= 0x0008; }},
    {"NoSpecialWasteEndsTheGameAlike",
     "96086",
     {false, false},
     {WASTE_1, WASTE_2, HANG_UP},
     nothing,
     PenaltyKind::PENALTY_OZONE,
     5,
     FRIDGE_PENALTY},

    // The plumber.
    {"Plumber",
     "29458",
     {},
     {PLUMBER},
     [](StateBlock& s) {
         s.deedBits |= 0x0040;
         s.things[THING_NIX_HAUS_2].state = 9;
         s.things[THING_WASSERHAHN].state = 8;
     }},
};

// Joins the world fixture with the table, so that each call runs as a test of its own in a newly
// set up world.
class TelephoneCall : public WorldTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(TelephoneCall, AsksShowsAndChangesTheWorld) {
    const CallCase& call = GetParam();
    // Copied before the call, so a change that the case does not list shows up as a difference.
    StateBlock expected = stateBlock;
    call.change(expected);
    expected.penaltyCount = call.points;
    // The keys and answers must be lined up before run(), because the routine asks its questions
    // while it runs and returns only when the call is over.
    dial(call.keys);
    for (bool yes : call.answers) answer(yes);

    run(HOTSPOT_TELEFON, SLOT_BENUTZE);

    // Builds the full list in the order shown, starting with the request to dial that precedes
    // each call.
    std::vector<std::string> texts{DIAL};
    texts.insert(texts.end(), call.texts.begin(), call.texts.end());
    expectOutcome(expected, texts, call.penaltyText, call.kind);
}

// The last argument makes the test names, which googletest needs to be unique and built from
// letters, digits and underscores. Case names in the table should keep to that.
INSTANTIATE_TEST_SUITE_P(Telephone, TelephoneCall, ::testing::ValuesIn(CALLS), caseName);

using Telephone = WorldTest;

// Deeds are bits and things get fixed states, so repeating a call must add nothing.
TEST_F(Telephone, ACallCanBeMadeAgainWithTheSameEffect) {
    dial("62686");
    answer(false);
    answer(true);
    run(HOTSPOT_TELEFON, SLOT_BENUTZE);
    // The second call is compared with this, not with the new game, because the first call does
    // change the world.
    const StateBlock afterFirst = stateBlock;
    dial("62686");
    answer(false);
    answer(true);
    run(HOTSPOT_TELEFON, SLOT_BENUTZE);
    EXPECT_TRUE(stateBlock == afterFirst);
    // Shows that the second call went through its whole dialogue again and was not cut short,
    // which the equal state alone could not prove.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string(ECO_PAINT)), 2);
}

// The pad: its picture on both pages, the number line, the keys.
using NumberPad = WorldTest;

TEST_F(NumberPad, ShowsThePadFromTheControlPictureOnBothPages) {
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            // The values run from 1 to 200, so 0 never occurs and can stand for "not drawn". Each
            // row is shifted by three against the one above, so a copy displaced by a pixel or a
            // row does not match.
            buffers.backgroundBuffer->at(x, y) = static_cast<std::uint8_t>(1 + (x + 3 * y) % 200);
        }
    }
    std::vector<std::vector<std::uint8_t>> pagesSeen;
    // The earlier hook is copied into the new one before being replaced, and is still called, so
    // the fixture's own work in each frame goes on.
    machine.onFrame = [&, hook = machine.onFrame](std::uint64_t frame, const std::uint8_t* page,
                                                  const std::uint8_t* palette) {
        // The page is copied because its memory may be drawn on again after this frame.
        pagesSeen.emplace_back(page, page + PAGE_BYTES);
        hook(frame, page, palette);
    };
    // No digits: the entry ends at once, as the test is about the picture.
    dial("");
    try {
        // Called directly and not through run(), so a wait that never ends arrives here as an
        // exception and is turned into a failure with its reason.
        enterNumber();
    } catch (const GameWaits& waits) {
        FAIL() << waits.what();
    }
    // Guards the indexing of frames 0 and 1 below.
    ASSERT_GE(pagesSeen.size(), 2u);
    for (std::size_t shownFrame : {std::size_t{0}, std::size_t{1}}) {
        // The pad is 88 by 54 pixels, taken from (36, 76) in the buffer and put at (217, 143). The
        // last pixel, (304, 196), therefore comes from (123, 129).
        for (int y = 143; y < 143 + 54; ++y) {
            for (int x = 217; x < 217 + 88; ++x) {
                ASSERT_EQ(pagesSeen[shownFrame][static_cast<std::size_t>(320 * y + x)],
                          buffers.backgroundBuffer->at(x - 217 + 36, y - 143 + 76))
                    << "frame " << shownFrame << " at " << x << "," << y;
            }
        }
        // The pixel directly above the pad's top left corner. The pattern holds no 0, so a copy
        // reaching one row too high would be noticed.
        EXPECT_EQ(pagesSeen[shownFrame][320 * 142 + 217], 0) << "only the pad's rectangle";
    }
}

TEST_F(NumberPad, KeepsAtMostSixDigitsBehindThePrompt) {
    dial("1234567");
    run(HOTSPOT_TELEFON, SLOT_BENUTZE);
    // The buffer holds the three characters of the prompt and then the digits, while
    // dialledDigits() gives the digits alone, which is what numbers are compared with.
    EXPECT_STREQ(dialledNumber, " : 123456");
    EXPECT_STREQ(dialledDigits(), "123456");
}

TEST_F(NumberPad, ClicksBesideTheKeysDoNothing) {
    clicks.push_back({Decision::numberPad, 250, 140});  // above the pad
    // Inside the pad's rectangle but on no key, so being within the picture must not count as a
    // press.
    clicks.push_back({Decision::numberPad, 247, 150});  // between two keys
    // A real key after the two misses proves that the pad still listens and that the misses left
    // no digit behind.
    clicks.push_back(padKey('5'));
    clicks.push_back(padKey('#'));
    try {
        enterNumber();
    } catch (const GameWaits& waits) {
        FAIL() << waits.what();
    }
    EXPECT_STREQ(dialledDigits(), "5");
}

TEST_F(NumberPad, ANewEntryStartsEmptyButTheLastOneStaysReadable) {
    dial("358");
    try {
        enterNumber();
        // Read after the entry has ended: callers fetch the number then, so it must outlive
        // enterNumber().
        EXPECT_STREQ(dialledDigits(), "358");
        dial("");
        enterNumber();
    } catch (const GameWaits& waits) {
        FAIL() << waits.what();
    }
    EXPECT_STREQ(dialledDigits(), "");
}

// Needs no world, hence the plain TEST. A number that merely begins like the other must fail in
// both directions, shorter and longer, and an empty one matches only another empty one.
TEST(NumberComparison, OnlyTheSameDigitsMatch) {
    const char* digits = "877763";
    EXPECT_TRUE(sameNumber(digits, digits));
    EXPECT_TRUE(sameNumber("877763", "877763"));
    EXPECT_FALSE(sameNumber("87776", "877763"));
    EXPECT_FALSE(sameNumber("8777630", "877763"));
    EXPECT_TRUE(sameNumber("", ""));
    EXPECT_FALSE(sameNumber("", "0"));
}

// The bicycle's combination lock.
struct LockCase {
    const char* name;
    const char* keys;
    // States 1 and 2 are the locked bicycle with a flat and with a pumped tyre. Opening the lock
    // adds 128, giving 129 and 130.
    std::int16_t stateBefore;
    std::int16_t stateAfter;
    // Becomes THING_CONVEYANCE only on the step from 2 to 130. A bicycle already at 130 keeps its
    // kind, and as the test sets just the state, that is still THING_PLAIN.
    std::int16_t kindAfter;
    // Chooses the text by the number entered, not by whether the state changed: the right
    // combination on an open lock is also reported as open.
    bool opens;
};

const LockCase LOCKS[] = {
    {"FlatTyreUnlocked", "358", 1, 129, THING_PLAIN, true},
    {"PumpedTyreUnlockedRidesAway", "358", 2, 130, THING_CONVEYANCE, true},
    {"OpenLockStaysOpen", "358", 129, 129, THING_PLAIN, true},
    {"ReadyBicycleStaysReady", "358", 130, 130, THING_PLAIN, true},
    {"WrongCombination", "357", 1, 1, THING_PLAIN, false},
    {"EmptyCombination", "", 2, 2, THING_PLAIN, false},
    {"CombinationWithADigitMore", "3580", 1, 1, THING_PLAIN, false},
};

class BicycleLock : public WorldTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(BicycleLock, OpensOnlyWithTheCombination) {
    const LockCase& lock = GetParam();
    // Set before the copy is made, so the expected block differs from the real one just by what
    // the routine should do.
    stateBlock.things[THING_FAHRRAD].state = lock.stateBefore;
    StateBlock expected = stateBlock;
    expected.things[THING_FAHRRAD].state = lock.stateAfter;
    expected.things[THING_FAHRRAD].kind = lock.kindAfter;
    dial(lock.keys);

    run(HOTSPOT_FAHRRAD_HAUS, SLOT_OEFFNE);

    const char* text =
        lock.opens ? PC("Das Schloss ist offen.") : PC("Die Nummer scheint falsch zu sein.");
    EXPECT_EQ(shown, std::vector<std::string>{text});
    EXPECT_TRUE(stateBlock == expected);
    // The check above can only say that the blocks differ; this one compares the bicycle's record
    // by itself and so points to the cause.
    EXPECT_EQ(stateBlock.things[THING_FAHRRAD], expected.things[THING_FAHRRAD]);
}

INSTANTIATE_TEST_SUITE_P(Bicycle, BicycleLock, ::testing::ValuesIn(LOCKS), caseName);

// The phone book: its page over the room view until any input, then the room.
using PhoneBook = WorldTest;

TEST_F(PhoneBook, ShowsThePageUntilAnyInputThenRestoresTheRoomView) {
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            // This buffer gets values from 1 to 100 and the room's page 101 to 200. The ranges
            // don't overlap, so a pixel shows which of the two it came from.
            buffers.backgroundBuffer->at(x, y) = static_cast<std::uint8_t>(1 + (2 * x + y) % 100);
            backgroundPagePixels()[320 * y + x] = static_cast<std::uint8_t>(101 + (x + y) % 100);
        }
    }
    // The hook only gathers its findings here, and they are checked once the routine has returned.
    bool pageShownWhileWaiting = true;
    int framesWaiting = 0;
    machine.onFrame = [&, hook = machine.onFrame](std::uint64_t frame, const std::uint8_t* page,
                                                  const std::uint8_t* palette) {
        // While the leaving click is still queued, the page must be up. The test therefore has to
        // look before the old hook runs, as that may use up the click.
        if (!clicks.empty()) {  // still waiting: both pages show the phone book
            ++framesWaiting;
            // Only the 128 rows of the room view are compared; what lies below is not part of this
            // test.
            for (int y = 0; y < 128; ++y) {
                for (int x = 0; x < 320; ++x) {
                    if (page[320 * y + x] != buffers.backgroundBuffer->at(x, y)) {
                        pageShownWhileWaiting = false;
                    }
                }
            }
        }
        hook(frame, page, palette);
    };
    leavePhoneBook();

    run(HOTSPOT_INVENTAR_TELEFONBUCH, SLOT_LIES);

    EXPECT_TRUE(pageShownWhileWaiting);
    // Without this the check above would pass even if no frame had been looked at. Two frames are
    // needed to have seen both pages.
    EXPECT_GE(framesWaiting, 2);
    EXPECT_EQ(awaited, std::vector<Decision>{Decision::phoneBook});
    // Both pages must hold the room again, or the phone book would flash up at the next page
    // change. The cast gives the two list entries one common pointer type.
    for (const std::uint8_t* page :
         {static_cast<const std::uint8_t*>(drawPagePixels()), shownPagePixels()}) {
        EXPECT_EQ(0, std::memcmp(page, backgroundPagePixels(), 320 * 128));
    }
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace zalt::testing
