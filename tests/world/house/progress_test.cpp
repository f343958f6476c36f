// The progress model: the villa's condition follows the ten tasks on the
// house, and the certificate man hands over only when all twelve are done.
#include <cstdint>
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

const char* const BAD = PC("Die Zudev Azadararevoz ist in einem schlechten Zustand.");
const char* const BETTER = PC("Der Zustand der Villa hat sich schon gebessert.");
const char* const SPLENDID =
    PC("Die Zudev Azadararevoz befindet sich in einem prächtigen Zustand.");

class Progress : public WorldTest {};

TEST_F(Progress, TheVillaShowsTheTasksDoneOnTheHouse) {
    struct Case {
        std::int16_t deeds;
        std::int16_t state;
        const char* text;
    };
    std::vector<Case> cases = {
        {0x0000, 6, BAD},    {0x0001, 6, BAD},  // the rail seat
        {0x0002, 6, BAD},                       // the letter
        {0x0008, 6, BAD},                       // the special waste
        {0x000B, 6, BAD},    {0x1FF4, 8, SPLENDID}, {0x1FFF, 8, SPLENDID},
        {0x1FF0, 7, BETTER}, {0x1FE4, 7, BETTER},
    };
    for (const int bit : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        cases.push_back({static_cast<std::int16_t>(1 << bit), 7, BETTER});
    }
    for (const Case& c : cases) {
        resetStateBlock();
        messages.clear();
        stateBlock.deedBits = c.deeds;
        run(HOTSPOT_HAUS, SLOT_UNTERSUCHE);
        EXPECT_EQ(thing(THING_HAUS).state, c.state) << "deeds " << std::hex << c.deeds;
        EXPECT_EQ(messages, Texts{c.text}) << "deeds " << std::hex << c.deeds;
    }
}

// The condition never falls back (the bits only grow), and the looks follow it.
TEST_F(Progress, TheVillaImprovesStepByStep) {
    run(HOTSPOT_HAUS, SLOT_UNTERSUCHE);
    stateBlock.deedBits = 0x1000;
    run(HOTSPOT_HAUS, SLOT_UNTERSUCHE);
    stateBlock.deedBits = 0x1FF4;
    run(HOTSPOT_HAUS, SLOT_UNTERSUCHE);
    EXPECT_EQ(messages, (Texts{BAD, BETTER, SPLENDID}));
}

const char* const REFUSAL =
    PC("Der freundliche Mann hat das Umweltzertifikat, gibt es Dir aber erst, "
       "wenn das Haus völlig in Ordnung ist.");
const char* const HANDOVER = PC("Der freundliche Mann überreicht Dir das Umweltzertifikat.");
const char* const FLIGHT = PC("Möchtest Du mit dem Flugzeug zum Notar nach Frankfurt fliegen?");

TEST_F(Progress, TheCertificateNeedsAllTwelveTasks) {
    std::vector<std::int16_t> short_of_one;
    for (int bit = 1; bit <= 12; ++bit) {
        short_of_one.push_back(static_cast<std::int16_t>(0x1FFF & ~(1 << bit)));
    }
    short_of_one.push_back(0);
    short_of_one.push_back(0x1FF4);  // the house alone
    for (const std::int16_t deeds : short_of_one) {
        resetStateBlock();
        messages.clear();
        stateBlock.deedBits = deeds;
        run(HOTSPOT_TYP, SLOT_UNTERSUCHE);
        EXPECT_EQ(messages, Texts{REFUSAL}) << "deeds " << std::hex << deeds;
        EXPECT_EQ(stateBlock.gameFinished, 0);
    }
}

TEST_F(Progress, WithARailSeatTheHeroGoesToTheNotaryAtOnce) {
    stateBlock.deedBits = 0x1FFF;
    run(HOTSPOT_TYP, SLOT_UNTERSUCHE);
    EXPECT_EQ(messages, Texts{HANDOVER});
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(stateBlock.gameFinished, 1);
    EXPECT_EQ(carried(ITEM_CERTIFICATE), 0) << "the certificate is not carried";
}

// Without a rail seat he is asked about the flight: "Ja" leaves everything as
// it was and the question comes again; "Nein" goes to the notary.
TEST_F(Progress, WithoutARailSeatTheHeroIsAskedAboutFlying) {
    stateBlock.deedBits = 0x1FFE;
    answer = Answer::yes;
    const StateBlock before = stateBlock;
    run(HOTSPOT_TYP, SLOT_UNTERSUCHE);
    EXPECT_TRUE(stateBlock == before);
    run(HOTSPOT_TYP, SLOT_UNTERSUCHE);
    EXPECT_TRUE(stateBlock == before);
    answer = Answer::no;
    run(HOTSPOT_TYP, SLOT_UNTERSUCHE);
    EXPECT_EQ(stateBlock.gameFinished, 1);
    EXPECT_EQ(messages, (Texts{HANDOVER, FLIGHT, HANDOVER, FLIGHT, HANDOVER, FLIGHT}));
    EXPECT_EQ(questions, (Texts{FLIGHT, FLIGHT, FLIGHT}));
    EXPECT_EQ(stateBlock.penaltyCount, 0);
}

}  // namespace
}  // namespace zalt::testing
