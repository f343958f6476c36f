// The VerbHandlerTable: which verbs every hotspot answers, and the one slot
// that depends on the world (the door upstairs while the bird is alive).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "state/state_block.h"
#include "state/verb_handler_table.h"

namespace zalt {
namespace {

// The verbs with a routine, by hotspot: U Untersuche, N Nimm, B Benutze,
// O Öffne/Schliesse, L Lies, S Setze Dich auf, K Kaufe, G Gehe zu.
struct Expected {
    std::int16_t hotspot;
    std::string_view verbs;
};
constexpr Expected EXPECTED[] = {
    {14, "UL"},  {15, ""},    {16, "B"},   {17, "UL"},  {18, ""},    {19, "UL"},  {20, "UB"},
    {21, "UB"},  {22, "UB"},  {23, "U"},   {24, "UB"},  {25, "UB"},  {26, "U"},   {27, "U"},
    {28, "UB"},  {29, "U"},   {53, ""},    {54, ""},    {55, ""},    {56, ""},    {57, ""},
    {58, "UNB"}, {59, "O"},   {60, ""},    {61, "U"},   {62, "UBO"}, {63, "UBO"}, {64, ""},
    {65, "U"},   {66, "UB"},  {67, "U"},   {68, ""},    {69, "U"},   {70, "UO"},  {71, "UBO"},
    {72, "UL"},  {73, "U"},   {74, "UNO"}, {75, "UNO"}, {76, "UB"},  {77, ""},    {78, "O"},
    {79, "O"},   {80, "O"},   {81, "O"},   {82, "U"},   {83, "US"},  {84, "US"},  {85, "UB"},
    {86, "U"},   {87, "UN"},  {88, "UB"},  {89, "U"},   {90, "U"},   {91, "O"},   {92, "UBS"},
    {93, "UNB"}, {94, "UNB"}, {95, "UB"},  {96, "UB"},  {97, "UNBO"}, {98, "UB"}, {99, "UO"},
    {100, ""},   {101, "O"},  {102, "O"},  {103, "UB"}, {104, "U"},  {105, "U"},  {106, ""},
    {107, "UB"}, {108, "U"},  {109, "UNO"}, {110, "U"}, {111, "UL"}, {112, "O"},  {113, "UB"},
    {114, "B"},  {115, "UBO"}, {116, "UB"}, {117, "B"}, {118, "OG"}, {119, "U"},
    {120, "O"}, {121, "UBO"}, {122, "UOG"}, {123, "UL"}, {124, "UOG"}, {125, "U"}, {126, "U"},
    {127, "U"}, {128, "O"}, {129, "OG"}, {130, "UB"}, {131, ""}, {132, ""}, {133, "O"}, {134, "O"},
    {135, ""}, {136, "U"}, {137, "UK"}, {138, "UK"}, {139, "UK"}, {140, "UOK"}, {141, "UOK"},
    {142, "UB"}, {143, "O"}, {144, "UK"}, {145, "UK"}, {146, "UBSK"}, {147, ""}, {148, "UNB"},
    {149, "UBSK"}, {150, "U"}, {151, "UK"}, {152, "UK"}, {153, "UK"}, {154, "UB"}, {155, "UN"},
    {156, "UK"}, {157, "UBK"}, {158, "UK"}, {159, "UK"}, {160, "B"}, {161, ""}, {162, "UNL"},
    {163, "UB"}, {164, "O"},
};

constexpr std::string_view SLOT_LETTERS = "UNBOLSKG";  // in slot order

class VerbTable : public ::testing::Test {
protected:
    void SetUp() override { resetStateBlock(); }
};

TEST_F(VerbTable, EveryObjectAnswersExactlyItsVerbs) {
    for (const Expected& entry : EXPECTED) {
        std::string bound;
        for (int slot = 0; slot < VERB_SLOTS; ++slot) {
            const char verb = SLOT_LETTERS[static_cast<std::size_t>(slot)];
            if (verbRoutine(entry.hotspot, slot) != nullptr) bound += verb;
        }
        std::string expected;
        for (const char verb : SLOT_LETTERS) {
            if (entry.verbs.find(verb) != std::string_view::npos) expected += verb;
        }
        EXPECT_EQ(bound, expected) << "hotspot " << entry.hotspot;
    }
}

TEST_F(VerbTable, InterfaceHotspotsHaveNoRoutines) {
    for (std::int16_t hotspot = 0; hotspot < HOTSPOT_COUNT; ++hotspot) {
        if (hotspot >= HOTSPOT_ITEM_FIRST && hotspot < HOTSPOT_PANEL_FIRST) continue;
        if (hotspot >= HOTSPOT_ROOM_FIRST) continue;
        for (int slot = 0; slot < VERB_SLOTS; ++slot) {
            EXPECT_EQ(verbRoutine(hotspot, slot), nullptr) << "hotspot " << hotspot << " slot " << slot;
        }
    }
}

TEST_F(VerbTable, QuestionsOutsideTheTableFindNothing) {
    EXPECT_EQ(verbRoutine(-1, SLOT_UNTERSUCHE), nullptr);
    EXPECT_EQ(verbRoutine(HOTSPOT_COUNT, SLOT_UNTERSUCHE), nullptr);
    EXPECT_EQ(verbRoutine(67, -1), nullptr);
    EXPECT_EQ(verbRoutine(67, VERB_SLOTS), nullptr);
    EXPECT_NE(verbRoutine(67, SLOT_UNTERSUCHE), nullptr);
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
        {STATE_OPEN, 10, true}, {0, 10, false}, {STATE_OPEN, 16, false}, {0, 16, false},
        {STATE_OPEN + 1, 10, false}, {STATE_OPEN, 11, false},
    };
    for (const Case& c : cases) {
        stateBlock.things[39].state = c.heating;
        stateBlock.things[88].state = c.bird;
        EXPECT_EQ(verbRoutine(118, SLOT_GEHE) != nullptr, c.inForce)
            << "heating " << c.heating << " bird " << c.bird;
        EXPECT_NE(verbRoutine(118, SLOT_OEFFNE), nullptr);  // the door still opens and closes
    }
}

}  // namespace
}  // namespace zalt
