// What the villa, the garden and the items say when looked at, read, or
// answered with a remark: by the object and its state.
#include <cstdint>
#include <string>

#include "state/object_names.h"
#include "state/pc_text.h"
#include "world_fixture.h"

namespace zalt::testing {
namespace {

// The marker must lie outside the states a row may ask for. Zero would not do, because the row for
// HOTSPOT_HEIZUNG with state 0 is a case of its own.
constexpr std::int16_t KEEP = -32768;  // the thing keeps its new-game state

// One row is one routine call: which hotspot, which verb, the state to start from and the single
// text expected.
struct Case {
    std::int16_t hotspot;
    VerbSlot slot;
    // The state belongs to the thing behind the hotspot, not to the hotspot itself, so the test
    // looks up the thing's number before writing it.
    std::int16_t state;  // put into the hotspot's thing first, unless KEEP
    // A row with nullptr still needs a routine in the handler table, because run() fails when the
    // table has none. It means that the routine runs and stays silent.
    const char* text;    // nullptr: nothing is shown
};

// Rows don't depend on each other or on their order, since the world is reset before each one. An
// object whose answer varies has a row per state: the bicycle speaks in states 2, 129 and 130 but
// is silent in 128 and 5.
const Case CASES[] = {
    // The house front.
    {HOTSPOT_FAHRRADPUMPE, SLOT_UNTERSUCHE, KEEP, PC("Dies ist eine Fahrradpumpe.")},
    {HOTSPOT_LAUBHAUFEN_HAUS, SLOT_UNTERSUCHE, KEEP,
     PC("Der Haufen trockenes Laub stört irgendwie.")},
    {HOTSPOT_GARAGE, SLOT_UNTERSUCHE, KEEP, PC("Es scheint eine Autogarage zu sein.")},
    {HOTSPOT_GARAGE, SLOT_UNTERSUCHE, 128, PC("Du siehst einen fahrbereiten Wagen.")},
    {HOTSPOT_GARAGE, SLOT_OEFFNE, KEEP, PC("Alle Deine Versuche bleiben erfolglos.")},
    {HOTSPOT_FAHRRAD_HAUS, SLOT_UNTERSUCHE, KEEP,
     PC("Das Fahrrad ist durch ein dreistelliges Zahlenschloss gesichert und hat einen Platten.")},
    {HOTSPOT_FAHRRAD_HAUS, SLOT_UNTERSUCHE, 2, PC("Das Fahrrad ist verschlossen.")},
    {HOTSPOT_FAHRRAD_HAUS, SLOT_UNTERSUCHE, 129, PC("Es hat einen Platten.")},
    {HOTSPOT_FAHRRAD_HAUS, SLOT_UNTERSUCHE, 130, PC("Heisses Gerät!")},
    {HOTSPOT_FAHRRAD_HAUS, SLOT_UNTERSUCHE, 128, nullptr},
    {HOTSPOT_FAHRRAD_HAUS, SLOT_UNTERSUCHE, 5, nullptr},
    {HOTSPOT_HALTESTELLE_HAUS, SLOT_UNTERSUCHE, KEEP, PC("Buslinie Stadtmitte und zurück.")},
    // The garden.
    {HOTSPOT_KOMPOST, SLOT_UNTERSUCHE, KEEP, PC("Du siehst einen ganz normalen Kompost.")},
    {HOTSPOT_ERDBEEREN, SLOT_UNTERSUCHE, KEEP, PC("Appetitliche, reife Erdbeeren.")},
    {HOTSPOT_LAUBHAUFEN_GARTEN, SLOT_UNTERSUCHE, KEEP,
     PC("Der Haufen trockenes Laub stört irgendwie.")},
    {HOTSPOT_BAUM, SLOT_UNTERSUCHE, KEEP, PC("Der Baum ist aus Holz!!!")},
    {HOTSPOT_ZAUN_GARTEN, SLOT_UNTERSUCHE, KEEP, PC("Der Zaun ist braun.")},
    {HOTSPOT_LIEGE, SLOT_UNTERSUCHE, KEEP,
     PC("Die Liege und der Sonnenschein laden Dich zum Sonnen ein!")},
    // The items.
    {HOTSPOT_INVENTAR_BROSCHUERE, SLOT_UNTERSUCHE, KEEP,
     PC("Scheint irgendeine Information zu sein.")},
    {HOTSPOT_INVENTAR_BROSCHUERE, SLOT_LIES, KEEP,
     PC("Initiative Naturverbundener Hausbesitzer - Holen auch Sie sich das Umweltzertifikat für "
        "Ihr Haus.    Bitte kurze Nachricht schreiben und frankiert abschicken.")},
    {HOTSPOT_INVENTAR_TELEFONBUCH, SLOT_UNTERSUCHE, KEEP, PC("Die gelben Seiten.")},
    {HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_UNTERSUCHE, KEEP, PC("Das ist ein Schneebesen.")},
    {HOTSPOT_INVENTAR_SAHNE, SLOT_UNTERSUCHE, KEEP, PC("Flüssige Schlagsahne.")},
    {HOTSPOT_INVENTAR_KUGELSCHREIBER, SLOT_UNTERSUCHE, KEEP, PC("Ein Werbegeschenk vom Orvanis.")},
    {HOTSPOT_INVENTAR_GELDBEUTEL, SLOT_UNTERSUCHE, KEEP,
     PC("Geld ist jetzt wohl kein Problem mehr!")},
    {HOTSPOT_INVENTAR_FEUERZEUG, SLOT_UNTERSUCHE, KEEP, PC("Ein Mehrwegfeuerzeug.")},
    {HOTSPOT_INVENTAR_FAHRRADPUMPE, SLOT_UNTERSUCHE, KEEP, PC("Dies ist eine Fahrradpumpe.")},
    {HOTSPOT_INVENTAR_ERDBEEREN, SLOT_UNTERSUCHE, KEEP, PC("Appetitliche, reife Erdbeeren.")},
    {HOTSPOT_INVENTAR_BRIEFPAPIER, SLOT_UNTERSUCHE, KEEP,
     PC("Recyceltes Altpapier mit Umweltengel.")},
    {HOTSPOT_INVENTAR_BRIEFMARKE, SLOT_UNTERSUCHE, KEEP, PC("Von der deutschen Bundespost.")},
    {HOTSPOT_INVENTAR_AUTOSCHLUESSEL, SLOT_UNTERSUCHE, KEEP, PC("Mit Fuchsschwanz.")},
    // The living room.
    {HOTSPOT_BILD, SLOT_UNTERSUCHE, KEEP, PC("Ein echter Meier!")},
    {HOTSPOT_FENSTER_WOHNZIMM, SLOT_UNTERSUCHE, KEEP, PC("Du siehst den Garten.")},
    {HOTSPOT_SCHALTER, SLOT_UNTERSUCHE, KEEP, PC("Wofür der nur sein mag?")},
    {HOTSPOT_FOTO, SLOT_UNTERSUCHE, KEEP,
     PC("Wow, die muss ich kennenlernen.   Auf der Rückseite scheint etwas geschrieben zu sein.")},
    {HOTSPOT_FOTO, SLOT_LIES, KEEP,
     PC("Ruf mal wieder an, Deine Adoptivtochter Lolita! ......877763.")},
    {HOTSPOT_AQUARIUM, SLOT_UNTERSUCHE, KEEP, PC("Die Fische haben komische Gesichter.")},
    {HOTSPOT_RISS, SLOT_UNTERSUCHE, KEEP, PC("Du siehst, dass diese Wand nicht isoliert ist.")},
    {HOTSPOT_RISS, SLOT_BENUTZE, KEEP, PC("Du Perversling!")},
    {HOTSPOT_TISCH_WOHNZIMM, SLOT_UNTERSUCHE, KEEP, PC("Das ist ein völlig zerstörter Tisch.")},
    {HOTSPOT_TISCH_WOHNZIMM, SLOT_UNTERSUCHE, 8,
     PC("Da haben die Dir doch glatt den falschen Tisch geliefert!")},
    {HOTSPOT_SESSEL_WOHNZIMM_1, SLOT_UNTERSUCHE, KEEP, PC("Der Sessel ist alt und kaputt.")},
    {HOTSPOT_SESSEL_WOHNZIMM_2, SLOT_UNTERSUCHE, 8, PC("Toller Designer-Stuhl!")},
    {HOTSPOT_SESSEL_WOHNZIMM_1, SLOT_SETZE, KEEP, PC("Denk lieber an die drei Millionen Piepen!")},
    {HOTSPOT_SESSEL_WOHNZIMM_2, SLOT_SETZE, 8, PC("Denk lieber an die drei Millionen Piepen!")},
    // The kitchen.
    {HOTSPOT_SCHNEEBESEN, SLOT_UNTERSUCHE, KEEP, PC("Das ist ein Schneebesen.")},
    {HOTSPOT_TELLER, SLOT_UNTERSUCHE, KEEP, PC("Die beiden Teller sind schmutzig.")},
    {HOTSPOT_TELLER, SLOT_NIMM, KEEP, PC("Was willst Du damit?")},
    {HOTSPOT_WASSERHAHN, SLOT_UNTERSUCHE, KEEP, PC("Der Wasserhahn tropft!")},
    {HOTSPOT_WASSERHAHN, SLOT_UNTERSUCHE, 8, PC("Der Wasserhahn ist wieder OK.")},
    {HOTSPOT_WASSERHAHN, SLOT_BENUTZE, KEEP, PC("Wasser marsch!")},
    {HOTSPOT_SPUELE, SLOT_UNTERSUCHE, KEEP, PC("Eine Spüle, na und?")},
    {HOTSPOT_BACKOFEN, SLOT_UNTERSUCHE, KEEP, PC("Es scheint etwas darin zu sein.")},
    {HOTSPOT_BACKOFEN, SLOT_UNTERSUCHE, 130, PC("Du siehst eine Schüssel.")},
    {HOTSPOT_BACKOFEN, SLOT_UNTERSUCHE, 129, PC("Du siehst nichts besonderes.")},
    {HOTSPOT_BACKOFEN, SLOT_UNTERSUCHE, 1, PC("Du siehst nichts besonderes.")},
    {HOTSPOT_BACKOFEN, SLOT_BENUTZE, KEEP, PC("Das brauchst Du nicht.")},
    {HOTSPOT_SPUELMASCHINE, SLOT_UNTERSUCHE, KEEP, PC("Sie scheint in Ordnung zu sein.")},
    {HOTSPOT_KUEHLSCHRANK_KUECHE, SLOT_UNTERSUCHE, KEEP, PC("Ein kaputtes Vorkriegsmodell.")},
    {HOTSPOT_KUEHLSCHRANK_KUECHE, SLOT_UNTERSUCHE, 8, PC("Ein intaktes Nachkriegsmodell.")},
    {HOTSPOT_KUEHLSCHRANK_KUECHE, SLOT_OEFFNE, KEEP, PC("Du denkst wohl nur ans Essen?")},
    // The cellar.
    {HOTSPOT_FEUERLOESCHER_KELLER, SLOT_UNTERSUCHE, KEEP, PC("Der löscht kein Streichholz mehr!")},
    {HOTSPOT_FEUERLOESCHER_KELLER, SLOT_UNTERSUCHE, 8,
     PC("Ein Feuerlöscher gut in der Hand löscht so manchen Brand!")},
    {HOTSPOT_FEUERLOESCHER_KELLER, SLOT_BENUTZE, KEEP, PC("Wo brennt es denn?")},
    {HOTSPOT_HEIZANLAGE, SLOT_UNTERSUCHE, KEEP, PC("Da lässt sich nichts mehr machen.")},
    {HOTSPOT_HEIZANLAGE, SLOT_UNTERSUCHE, 8, PC("Ob man in der auch Bier brauen kann?")},
    {HOTSPOT_STECKDOSE, SLOT_UNTERSUCHE, KEEP, PC("Eine ganz normale Steckdose.")},
    {HOTSPOT_ELEKTROHEIZUNG, SLOT_UNTERSUCHE, KEEP, PC("Die Heizung ist nicht angeschlossen.")},
    // Upstairs.
    {HOTSPOT_POSTER, SLOT_UNTERSUCHE, KEEP, PC("Dahinter ist kein Safe!")},
    {HOTSPOT_BOX, SLOT_UNTERSUCHE, KEEP, PC("Eine alte Schachtel.")},
    {HOTSPOT_BOX, SLOT_UNTERSUCHE, 130, PC("In der Schachtel ist ein voller Gelbdbeutel.")},
    {HOTSPOT_BOX, SLOT_UNTERSUCHE, 129, PC("Eine alte Schachtel.")},
    {HOTSPOT_VOGEL, SLOT_UNTERSUCHE, KEEP, PC("Der Vogel heisst Karl-Heinz.")},
    {HOTSPOT_VOGEL, SLOT_UNTERSUCHE, 16, PC("Der Vogel hiess Karl-Heinz!")},
    {HOTSPOT_PINWAND, SLOT_UNTERSUCHE, KEEP, PC("An der Pinwand hängen Zettel.")},
    {HOTSPOT_PINWAND, SLOT_LIES, KEEP,
     PC("Auf einem der Zettel steht eine dreistellige Zahlenkombination, 358.")},
    {HOTSPOT_COMPUTER, SLOT_UNTERSUCHE, KEEP, PC("Ein ganz normaler Computer.")},
    {HOTSPOT_HEIZUNG, SLOT_UNTERSUCHE, KEEP, PC("Die Heizung ist voll aufgedreht.")},
    {HOTSPOT_HEIZUNG, SLOT_UNTERSUCHE, 0, PC("Die Heizung ist aus.")},
    {HOTSPOT_TASTATUR, SLOT_UNTERSUCHE, KEEP, PC("Die Tastatur ist nicht angeschlossen.")},
    {HOTSPOT_TASTATUR, SLOT_UNTERSUCHE, 8, PC("Du siehst nichts besonderes.")},
    {HOTSPOT_BETT_COMPUTER, SLOT_UNTERSUCHE, KEEP,
     PC("Bett und Matratze wurden von einer Fliege zerstört!")},
    {HOTSPOT_BETT_COMPUTER, SLOT_UNTERSUCHE, 8, PC("Im Bett ist es recht nett.")},
};

// The tests call routines straight from the handler table through run(), with no walking or
// clicking. While a routine waits for its message to end, the fixture's frame hook writes the text
// into messages and presses a key, so the list is complete when run() returns.
class Looks : public WorldTest {};

// One test walks the whole table, so SetUp runs once and the loop must restore by itself whatever
// the previous row left behind.
TEST_F(Looks, EachObjectSaysWhatItsStateCalls) {
    for (const Case& c : CASES) {
        // Drops the state forced by an earlier row. The garage is set to 128 in one row, and the
        // SLOT_OEFFNE row after it expects the new-game state again.
        resetStateBlock();
        // The room is the same for the whole table, even for objects that stand elsewhere. It
        // matters for the bus stop, whose answer depends on the room: in room 5 the text would be
        // another one. It is set after the reset so that the reset can't overwrite it.
        stateBlock.currentRoom = 3;
        // The list lives in the fixture, not in the state block, so the reset above leaves it
        // filled with the previous row's text.
        messages.clear();
        // For the garage row with 128, the hotspot's record gives the number of its thing, and
        // that thing's state becomes 128. With KEEP the write is skipped, otherwise -32768 would
        // land in the world as a state.
        if (c.state != KEEP)
            thing(stateBlock.hotspots[static_cast<std::size_t>(c.hotspot)].thing).state = c.state;
        // Taken after the room and the forced state are set, so these don't count as changes and a
        // difference can come only from the routine.
        const StateBlock before = stateBlock;
        run(c.hotspot, c.slot);
        // The whole list is compared, so a second message fails the row as surely as a wrong one.
        // The nullptr case is split off because a std::string must not be built from a null
        // pointer.
        const auto expected =
            c.text != nullptr ? std::vector<std::string>{c.text} : std::vector<std::string>{};
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the numbers
        // tell which row it was.
        EXPECT_EQ(messages, expected) << "hotspot " << c.hotspot << " slot " << int{c.slot};
        // Remarks on using or taking something are held to this too: "Wasser marsch!" must leave
        // the tap and the rest of the block as they were.
        EXPECT_TRUE(stateBlock == before) << "hotspot " << c.hotspot << " changed the world";
    }
}

// The bus stop is the same thing in front of the house and in the garden, but
// from the garden it is too far away.
TEST_F(Looks, TheBusStopIsOutOfReachFromTheGarden) {
    // Unlike the table above, the room varies here and the state of the thing does not.
    struct RoomCase {
        std::int16_t hotspot;
        std::int16_t room;
        const char* text;
    };
    // The first and third rows use the same hotspot and differ only in the room, 5 against 11,
    // which shows that the room decides and not the hotspot that was picked.
    const RoomCase cases[] = {
        {HOTSPOT_HALTESTELLE_GARTEN, 5, PC("Du bist zu weit entfernt!")},
        {HOTSPOT_HALTESTELLE_HAUS, 3, PC("Buslinie Stadtmitte und zurück.")},
        {HOTSPOT_HALTESTELLE_GARTEN, 11, PC("Buslinie Stadtmitte und zurück.")},
    };
    for (const RoomCase& c : cases) {
        // The messages are cleared for each row, but the state block is not reset, as the current
        // room is the one value that the rows change.
        messages.clear();
        stateBlock.currentRoom = c.room;
        run(c.hotspot, SLOT_UNTERSUCHE);
        EXPECT_EQ(messages, std::vector<std::string>{c.text}) << "room " << c.room;
    }
}

// The note credits the makers, alike whether it is looked at or read.
TEST_F(Looks, TheNoteShowsOneCreditsLine) {
    // Both answers stay in the list, the look at index 0 and the reading at index 1, so it must
    // not be cleared between the two calls.
    run(HOTSPOT_INVENTAR_NOTIZ, SLOT_UNTERSUCHE);
    run(HOTSPOT_INVENTAR_NOTIZ, SLOT_LIES);
    // Has to be an ASSERT: with fewer than two messages the indexing below would read past the end
    // of the list.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], messages[1]);
    // Only this part of the line is fixed, so the rest of its wording may change without breaking
    // the test.
    EXPECT_NE(messages[0].find("Zalt"), std::string::npos);
}

// An empty routine is not the same as a slot without one. run() fails on a missing routine, so
// these three slots must stay bound to something that can be called.
TEST_F(Looks, EmptyRoutinesDoNothingAtAll) {
    // The three pairs must deduce to one and the same type, or the braced list would not compile.
    // A further pair has to use constants of the same types.
    for (const auto& [hotspot, slot] :
         {std::pair{HOTSPOT_HALTESTELLE_GARTEN, SLOT_BENUTZE},
          std::pair{HOTSPOT_STUHL, SLOT_BENUTZE}, std::pair{HOTSPOT_SCHALTER, SLOT_OEFFNE}}) {
        // A fresh copy per pair, so a failure names the hotspot whose routine made the change.
        const StateBlock before = stateBlock;
        run(static_cast<std::int16_t>(hotspot), slot);
        EXPECT_TRUE(stateBlock == before) << "hotspot " << hotspot;
    }
    // One check after the loop covers the three calls, because nothing clears the list between
    // them.
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace zalt::testing
