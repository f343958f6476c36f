// The terminal upstairs: every page, its choices and its odd entries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "scene/compose.h"
#include "state/object_names.h"
#include "state/pc_text.h"
#include "world/terminal.h"
#include "world_fixture.h"

namespace zalt::testing {
namespace {

using zalt::testing::PrintTo;

using Change = void (*)(StateBlock&);
// For sessions that must leave the state block as it was; the comparison of the whole block then
// catches a stray change.
void nothing(StateBlock&) {}

const char* const HOLIDAY =
    PC("Wenn Du die 3 Millionen Piepen hast, kannst Du immer noch Urlaub machen.");
const char* const REALLY = PC("Willst Du wirklich?");
const char* const FLIGHT_PENALTY =
    PC("Es lohnt sich nicht, solche kurzen Strecken zufliegen. Das Flugzeug dreht endlose "
       "Warteschleifen!");
const char* const RESERVED = PC("Dein Platz ist reserviert.");
const char* const POT = PC("Meinst Du, so etwas kommt bei Lolita an?");
const char* const ORCHIDS = PC("Findest Du das nicht ein wenig dick aufgetragen?");
const char* const ROSES = PC("Die Blumen werden zu Lolita geschickt.");

// NONE means the entry raises no question, so no click on "Ja" or "Nein" is planned for it.
enum Answer { NONE, YES, NO };

// One input on the pad. The end key is added when it is dialled, so "12" makes three clicks and an
// empty string is the end key alone.
struct Entry {
    const char* keys;
    // Set this exactly where the game asks. A missing or surplus answer puts the planned clicks
    // out of step with the awaited decisions and the run fails.
    Answer answer = NONE;
};

struct TerminalCase {
    const char* name;
    std::vector<Entry> entries;  // the last one leaves the main page
    std::vector<std::string> texts;
    Change change;
    // Zero also means that no penalty may be left pending.
    std::int16_t points = 0;  // of the flight, the terminal's only penalty
};

// The number of closing zeros shows where a choice leads. A booked flight returns to the main
// page, so one "0" ends the session; a declined one stays on the airline page and needs two. In
// the first-digit case "12" brings the holiday text and "23" asks the question, but even a yes to
// it books nothing: the points stay 0. The text constants must stay above this table, because its
// strings are built from them during initialisation.
const TerminalCase SESSIONS[] = {
    {"MainPageOnly", {{"0"}}, {}, nothing},
    {"MainPageIgnoresOddEntries", {{"4"}, {""}, {"11"}, {"10"}, {"0"}}, {}, nothing},

    {"RailSeatTouristClass",
     {{"2"}, {"1"}, {"0"}},
     {RESERVED},
     [](StateBlock& s) { s.deedBits |= 0x0001; }},
    {"RailSeatFirstClass",
     {{"2"}, {"3"}, {"0"}},
     {RESERVED},
     [](StateBlock& s) { s.deedBits |= 0x0001; }},
    {"RailwayIgnoresOddEntriesWithoutAText",
     {{"2"}, {"4"}, {""}, {"12"}, {"9"}, {"0"}, {"0"}},
     {},
     nothing},

    {"Roses",
     {{"3"}, {"1"}, {"3"}, {"22"}, {"2"}, {"0"}},
     {POT, ORCHIDS, ROSES},
     [](StateBlock& s) { s.lolitaBits |= 1; }},
    {"FlowerPageLongerEntriesCommentAndStay",
     {{"3"}, {"13"}, {"31"}, {""}, {"0"}, {"0"}},
     {POT, ORCHIDS},
     nothing},

    {"FlightBooked", {{"1"}, {"2", YES}, {"0"}}, {REALLY}, nothing, 2},
    {"FlightDeclinedThePageStays", {{"1"}, {"2", NO}, {"0"}, {"0"}}, {REALLY}, nothing},
    {"AirlineReactsToTheFirstDigitOnly",
     {{"1"}, {"12"}, {"23", YES}, {"23", NO}, {"1"}, {"3"}, {""}, {"0"}, {"0"}},
     {HOLIDAY, REALLY, REALLY, HOLIDAY, HOLIDAY},
     nothing},
    {"ThreeFlightsCostSix",
     {{"1"}, {"2", YES}, {"1"}, {"2", YES}, {"1"}, {"2", YES}, {"0"}},
     {REALLY, REALLY, REALLY},
     nothing,
     6},

    {"EveryPageInTurn", {{"1"}, {"0"}, {"2"}, {"0"}, {"3"}, {"0"}, {"0"}}, {}, nothing},
};

class TerminalTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        stateBlock.currentRoom = 9;
        stateBlock.things[THING_TASTATUR].state = 8;  // the keyboard is connected
        // Background values run from 1 to 90 and display values from 100 to 189. Zero therefore
        // only appears where something was blanked, and leftover display pixels can't pass for
        // restored background.
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                const auto at = static_cast<std::size_t>(320 * y + x);
                backgroundPagePixels()[at] = static_cast<std::uint8_t>(1 + (x + y) % 90);
                display.pages[0][at] = static_cast<std::uint8_t>(100 + (x + 2 * y) % 90);
                display.pages[1][at] = display.pages[0][at];
            }
        }
    }

    // Must run before the routine starts, since the fixture throws as soon as the game waits with
    // no click queued.
    void planEntries(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            dial(entry.keys);
            if (entry.answer != NONE) answer(entry.answer == YES);
        }
    }
};

class TerminalSession : public TerminalTest, public ::testing::WithParamInterface<TerminalCase> {};

TEST_P(TerminalSession, ChoosesOrdersAndLeaves) {
    const TerminalCase& session = GetParam();
    StateBlock expected = stateBlock;
    session.change(expected);
    // Assigned, not added: the session is expected to start without penalty points.
    expected.penaltyCount = session.points;
    planEntries(session.entries);

    run(HOTSPOT_COMPUTER, SLOT_BENUTZE);

    // Without points the text is null, and the penalty kind passed here is then not compared.
    expectOutcome(expected, session.texts, session.points != 0 ? FLIGHT_PENALTY : nullptr,
                  PenaltyKind::PENALTY_CLIMATE);
}

INSTANTIATE_TEST_SUITE_P(Terminal, TerminalSession, ::testing::ValuesIn(SESSIONS), caseName);

TEST_F(TerminalTest, WithoutTheKeyboardItOnlySaysSo) {
    // Overrides the connected state from SetUp.
    stateBlock.things[THING_TASTATUR].state = 6;
    // One copy of the 128 rows of the room view serves for both pages, as SetUp fills them alike.
    const std::vector<std::uint8_t> before(display.pages[0].begin(),
                                           display.pages[0].begin() + 320 * 128);

    run(HOTSPOT_COMPUTER, SLOT_BENUTZE);

    EXPECT_EQ(shown, std::vector<std::string>{PC("Die Tastatur ist nicht angeschlossen.")});
    EXPECT_TRUE(awaited.empty());
    for (const auto& page : display.pages) {
        EXPECT_EQ(0, std::memcmp(page.data(), before.data(), before.size()));
    }
}

TEST_F(TerminalTest, PagesBlankTheRoomViewOnBothDisplayPagesAndLeaveThePanel) {
    // Empty lines draw no letters, so the whole view must come out as zero.
    drawMenuPage({"", "", "", "", ""});
    for (const auto& page : display.pages) {
        for (int at = 0; at < 320 * 128; ++at) ASSERT_EQ(page[static_cast<std::size_t>(at)], 0);
        // First pixel below the view, x = 0 and y = 128: 100 + 256 % 90 = 176, the value SetUp put
        // there.
        EXPECT_EQ(page[320 * 128], 100 + 256 % 90);
    }
}

TEST_F(TerminalTest, LeavingRestoresTheRoomOnBothDisplayPages) {
    planEntries({{"1"}, {"0"}, {"0"}});

    run(HOTSPOT_COMPUTER, SLOT_BENUTZE);

    std::vector<std::vector<std::uint8_t>> pages;
    // Copied before the reference picture is composed below, so that composing can't alter what is
    // compared.
    for (const auto& page : display.pages)
        pages.emplace_back(page.begin(), page.begin() + 320 * 128);
    // Builds the reference: background first, then the scene on top of it.
    restoreRect(0, 0, 320, 128);
    composeScene();
    const std::vector<std::uint8_t> room(drawPagePixels(), drawPagePixels() + 320 * 128);
    EXPECT_EQ(pages[0], room);
    EXPECT_EQ(pages[1], room);
}

}  // namespace
}  // namespace zalt::testing
