// The certificate and Lolita tasks of the telephone, the terminal and the
// town, played through the whole game from a saved game.
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "state/object_names.h"
#include "state/world_things.h"

namespace zalt::testing {
namespace {

TEST_F(PlayTest, TheFourFirmsAndLolitaByTelephone) {
    startIn(9, HOTSPOT_TREPPE);
    PlayScript script;
    script.command(VERB_BENUTZE, HOTSPOT_TELEFON)
        .dial("62686")
        .answer(false)
        .answer(true);  // eco paint
    script.command(VERB_BENUTZE, HOTSPOT_TELEFON)
        .dial("96086")
        .answer(false)
        .answer(true);  // special waste
    script.command(VERB_BENUTZE, HOTSPOT_TELEFON)
        .dial("93240")
        .answer(true)                                              // a new heating
        .answer(false)                                             // not the oil heating
        .answer(true)                                              // the gas-solar heating
        .answer(true)                                              // insulation
        .answer(true);                                             // of mineral wool
    script.command(VERB_BENUTZE, HOTSPOT_TELEFON).dial("29458");   // the plumber
    script.command(VERB_BENUTZE, HOTSPOT_TELEFON).dial("877763");  // Lolita
    script.state();

    const host::ScriptResult result = play(script);

    EXPECT_EQ(field(result, "deeds"), "0x007C");
    EXPECT_EQ(field(result, "lolita"), "8");
    EXPECT_EQ(field(result, "penalty"), "0");
    EXPECT_EQ(field(result, "room"), "9");
}

TEST_F(PlayTest, RailSeatAndRosesFromTheTerminalOnceTheKeyboardIsConnected) {
    startIn(9, HOTSPOT_TREPPE);
    PlayScript script;
    script.command(VERB_BENUTZE, HOTSPOT_COMPUTER);  // the keyboard is not connected yet
    script.use(HOTSPOT_TASTATUR, HOTSPOT_COMPUTER);
    script.command(VERB_BENUTZE, HOTSPOT_COMPUTER)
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
    startIn(13, HOTSPOT_TUER_EINKAUF1_1);
    PlayScript script;
    script.command(VERB_NIMM, HOTSPOT_KUGELSCHREIBER);  // the pen
    for (int good : {HOTSPOT_BETT_GOEBEL_1, HOTSPOT_KUEHLSCHRANK_GOEBEL_1, HOTSPOT_TISCH_GOEBEL_1,
                     HOTSPOT_SESSEL_GOEBEL_2})
        script.command(VERB_KAUFE, good);
    script.command(VERB_OEFFNE, HOTSPOT_TUER_GOEBEL)
        .command(VERB_GEHE, HOTSPOT_TUER_GOEBEL);         // out to the first street
    script.command(VERB_GEHE, HOTSPOT_STRASSE_EINKAUF1);  // the second street
    script.command(VERB_OEFFNE, HOTSPOT_TUER_EINKAUF2_1)
        .command(VERB_GEHE, HOTSPOT_TUER_EINKAUF2_1);          // into Inge's shop
    script.command(VERB_KAUFE, HOTSPOT_FEUERLOESCHER_INGE_2);  // the harmless extinguisher
    script.command(VERB_KAUFE, HOTSPOT_BRIEFPAPIER_INGE_2);    // recycled paper: row 0
    script.on(HOTSPOT_SCROLL_UP);                              // scroll up: pen, paper
    script.use(PlayScript::row(0), PlayScript::row(1));        // write the letter
    script.command(VERB_BENUTZE, HOTSPOT_KLINGEL);             // the bell: a stamp, row 0
    script.on(HOTSPOT_SCROLL_UP).on(HOTSPOT_SCROLL_UP);        // letter, pen, stamp
    script.use(PlayScript::row(2), PlayScript::row(0));        // stamp the letter
    script.state();

    const host::ScriptResult result = play(script);

    EXPECT_EQ(field(result, "room"), "14");
    EXPECT_EQ(field(result, "deeds"), "0x0F80");
    EXPECT_EQ(field(result, "carried"), "1020000010000000");  // note, stamped letter, pen
    EXPECT_EQ(field(result, "penalty"), "0");
}

TEST_F(PlayTest, TheStampedLetterIsPostedOnceTheSlotIsOpen) {
    startIn(10, HOTSPOT_FAHRRAD_HAUS);
    saved.carried[world::ITEM_LETTER] = world::LETTER_STAMPED;
    PlayScript script;
    script.use(PlayScript::row(1), HOTSPOT_BRIEFKASTEN);  // the slot is still closed
    script.state();
    script.command(VERB_OEFFNE, HOTSPOT_EINWURFSCHLITZ);
    script.use(PlayScript::row(1), HOTSPOT_BRIEFKASTEN);
    script.state();

    const host::ScriptResult result = play(script);

    ASSERT_GE(result.lines.size(), 2u);
    EXPECT_NE(result.lines[0].find(" deeds=0x0000 "), std::string::npos) << result.lines[0];
    EXPECT_EQ(field(result, "deeds"), "0x0002");
    EXPECT_EQ(field(result, "carried"), "1000000000000000");
}

}  // namespace
}  // namespace zalt::testing
