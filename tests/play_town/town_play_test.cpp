// The certificate and Lolita tasks of the telephone, the terminal and the
// town, played through the whole game from a saved game.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace zalt::testing {
namespace {

constexpr int TELEPHONE = 114;
constexpr int COMPUTER = 113;
constexpr int KEYBOARD = 116;
constexpr int STAIRS = 100;

TEST_F(PlayTest, TheFourFirmsAndLolitaByTelephone) {
    startIn(9, STAIRS);
    PlayScript script;
    script.command(VERB_BENUTZE, TELEPHONE).dial("62686").answer(false).answer(true);  // eco paint
    script.command(VERB_BENUTZE, TELEPHONE)
        .dial("96086")
        .answer(false)
        .answer(true);  // special waste
    script.command(VERB_BENUTZE, TELEPHONE)
        .dial("93240")
        .answer(true)                                        // a new heating
        .answer(false)                                       // not the oil heating
        .answer(true)                                        // the gas-solar heating
        .answer(true)                                        // insulation
        .answer(true);                                       // of mineral wool
    script.command(VERB_BENUTZE, TELEPHONE).dial("29458");   // the plumber
    script.command(VERB_BENUTZE, TELEPHONE).dial("877763");  // Lolita
    script.state();

    const host::ScriptResult result = play(script);

    EXPECT_EQ(field(result, "deeds"), "0x007C");
    EXPECT_EQ(field(result, "lolita"), "8");
    EXPECT_EQ(field(result, "penalty"), "0");
    EXPECT_EQ(field(result, "room"), "9");
}

TEST_F(PlayTest, RailSeatAndRosesFromTheTerminalOnceTheKeyboardIsConnected) {
    startIn(9, STAIRS);
    PlayScript script;
    script.command(VERB_BENUTZE, COMPUTER);  // the keyboard is not connected yet
    script.use(KEYBOARD, COMPUTER);
    script.command(VERB_BENUTZE, COMPUTER)
        .dial("2")   // the railway
        .dial("1")   // tourist class: the seat is reserved, back to the main page
        .dial("3")   // the flowers
        .dial("2")   // the roses
        .dial("0");  // leaves the terminal
    script.state();

    const host::ScriptResult result = play(script);

    EXPECT_EQ(field(result, "deeds"), "0x0001");
    EXPECT_EQ(field(result, "lolita"), "1");
    EXPECT_EQ(field(result, "penalty"), "0");
}

TEST_F(PlayTest, ThePurchasesAndTheLetterWrittenAndStampedInTown) {
    startIn(13, 128);
    PlayScript script;
    script.command(VERB_NIMM, 148);  // the pen
    for (int good : {137, 140, 144, 149}) script.command(VERB_KAUFE, good);
    script.command(VERB_OEFFNE, 143).command(VERB_GEHE, 143);  // out to the first street
    script.command(VERB_GEHE, 131);                            // the second street
    script.command(VERB_OEFFNE, 133).command(VERB_GEHE, 133);  // into Inge's shop
    script.command(VERB_KAUFE, 152);                           // the harmless extinguisher
    script.command(VERB_KAUFE, 159);                           // recycled paper: row 0
    script.on(45);                                             // scroll up: pen, paper
    script.use(PlayScript::row(0), PlayScript::row(1));        // write the letter
    script.command(VERB_BENUTZE, 154);                         // the bell: a stamp, row 0
    script.on(45).on(45);                                      // letter, pen, stamp
    script.use(PlayScript::row(2), PlayScript::row(0));        // stamp the letter
    script.state();

    const host::ScriptResult result = play(script);

    EXPECT_EQ(field(result, "room"), "14");
    EXPECT_EQ(field(result, "deeds"), "0x0F80");
    EXPECT_EQ(field(result, "carried"), "1020000010000000");  // note, stamped letter, pen
    EXPECT_EQ(field(result, "penalty"), "0");
}

TEST_F(PlayTest, TheStampedLetterIsPostedOnceTheSlotIsOpen) {
    startIn(10, 63);
    saved.carried[2] = 2;
    PlayScript script;
    script.use(PlayScript::row(1), 121);  // the slot is still closed
    script.state();
    script.command(VERB_OEFFNE, 120);
    script.use(PlayScript::row(1), 121);
    script.state();

    const host::ScriptResult result = play(script);

    ASSERT_GE(result.lines.size(), 2u);
    EXPECT_NE(result.lines[0].find(" deeds=0x0000 "), std::string::npos) << result.lines[0];
    EXPECT_EQ(field(result, "deeds"), "0x0002");
    EXPECT_EQ(field(result, "carried"), "1000000000000000");
}

}  // namespace
}  // namespace zalt::testing
