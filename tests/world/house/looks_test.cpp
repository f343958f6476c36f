// What the villa, the garden and the items say when looked at, read, or
// answered with a remark: by the object and its state.
#include <cstdint>
#include <string>

#include "state/object_names.h"
#include "state/pc_text.h"
#include "world_fixture.h"

namespace zalt::testing {
namespace {

constexpr std::int16_t KEEP = -32768;  // the thing keeps its new-game state

struct Case {
    std::int16_t hotspot;
    VerbSlot slot;
    std::int16_t state;  // put into the hotspot's thing first, unless KEEP
    const char* text;    // nullptr: nothing is shown
};

const Case CASES[] = {
    // The house front.
    {58, SLOT_UNTERSUCHE, KEEP, PC("Dies ist eine Fahrradpumpe.")},
    {61, SLOT_UNTERSUCHE, KEEP, PC("Der Haufen trockenes Laub stört irgendwie.")},
    {62, SLOT_UNTERSUCHE, KEEP, PC("Es scheint eine Autogarage zu sein.")},
    {62, SLOT_UNTERSUCHE, 128, PC("Du siehst einen fahrbereiten Wagen.")},
    {62, SLOT_OEFFNE, KEEP, PC("Alle Deine Versuche bleiben erfolglos.")},
    {63, SLOT_UNTERSUCHE, KEEP,
     PC("Das Fahrrad ist durch ein dreistelliges Zahlenschloss gesichert und hat einen Platten.")},
    {63, SLOT_UNTERSUCHE, 2, PC("Das Fahrrad ist verschlossen.")},
    {63, SLOT_UNTERSUCHE, 129, PC("Es hat einen Platten.")},
    {63, SLOT_UNTERSUCHE, 130, PC("Heisses Gerät!")},
    {63, SLOT_UNTERSUCHE, 128, nullptr},
    {63, SLOT_UNTERSUCHE, 5, nullptr},
    {66, SLOT_UNTERSUCHE, KEEP, PC("Buslinie Stadtmitte und zurück.")},
    // The garden.
    {86, SLOT_UNTERSUCHE, KEEP, PC("Du siehst einen ganz normalen Kompost.")},
    {87, SLOT_UNTERSUCHE, KEEP, PC("Appetitliche, reife Erdbeeren.")},
    {88, SLOT_UNTERSUCHE, KEEP, PC("Der Haufen trockenes Laub stört irgendwie.")},
    {89, SLOT_UNTERSUCHE, KEEP, PC("Der Baum ist aus Holz!!!")},
    {90, SLOT_UNTERSUCHE, KEEP, PC("Der Zaun ist braun.")},
    {92, SLOT_UNTERSUCHE, KEEP, PC("Die Liege und der Sonnenschein laden Dich zum Sonnen ein!")},
    // The items.
    {17, SLOT_UNTERSUCHE, KEEP, PC("Scheint irgendeine Information zu sein.")},
    {17, SLOT_LIES, KEEP,
     PC("Initiative Naturverbundener Hausbesitzer - Holen auch Sie sich das Umweltzertifikat für "
        "Ihr Haus.    Bitte kurze Nachricht schreiben und frankiert abschicken.")},
    {19, SLOT_UNTERSUCHE, KEEP, PC("Die gelben Seiten.")},
    {20, SLOT_UNTERSUCHE, KEEP, PC("Das ist ein Schneebesen.")},
    {21, SLOT_UNTERSUCHE, KEEP, PC("Flüssige Schlagsahne.")},
    {22, SLOT_UNTERSUCHE, KEEP, PC("Ein Werbegeschenk vom Orvanis.")},
    {23, SLOT_UNTERSUCHE, KEEP, PC("Geld ist jetzt wohl kein Problem mehr!")},
    {24, SLOT_UNTERSUCHE, KEEP, PC("Ein Mehrwegfeuerzeug.")},
    {25, SLOT_UNTERSUCHE, KEEP, PC("Dies ist eine Fahrradpumpe.")},
    {26, SLOT_UNTERSUCHE, KEEP, PC("Appetitliche, reife Erdbeeren.")},
    {27, SLOT_UNTERSUCHE, KEEP, PC("Recyceltes Altpapier mit Umweltengel.")},
    {28, SLOT_UNTERSUCHE, KEEP, PC("Von der deutschen Bundespost.")},
    {29, SLOT_UNTERSUCHE, KEEP, PC("Mit Fuchsschwanz.")},
    // The living room.
    {69, SLOT_UNTERSUCHE, KEEP, PC("Ein echter Meier!")},
    {70, SLOT_UNTERSUCHE, KEEP, PC("Du siehst den Garten.")},
    {71, SLOT_UNTERSUCHE, KEEP, PC("Wofür der nur sein mag?")},
    {72, SLOT_UNTERSUCHE, KEEP,
     PC("Wow, die muss ich kennenlernen.   Auf der Rückseite scheint etwas geschrieben zu sein.")},
    {72, SLOT_LIES, KEEP, PC("Ruf mal wieder an, Deine Adoptivtochter Lolita! ......877763.")},
    {73, SLOT_UNTERSUCHE, KEEP, PC("Die Fische haben komische Gesichter.")},
    {76, SLOT_UNTERSUCHE, KEEP, PC("Du siehst, dass diese Wand nicht isoliert ist.")},
    {76, SLOT_BENUTZE, KEEP, PC("Du Perversling!")},
    {82, SLOT_UNTERSUCHE, KEEP, PC("Das ist ein völlig zerstörter Tisch.")},
    {82, SLOT_UNTERSUCHE, 8, PC("Da haben die Dir doch glatt den falschen Tisch geliefert!")},
    {83, SLOT_UNTERSUCHE, KEEP, PC("Der Sessel ist alt und kaputt.")},
    {84, SLOT_UNTERSUCHE, 8, PC("Toller Designer-Stuhl!")},
    {83, SLOT_SETZE, KEEP, PC("Denk lieber an die drei Millionen Piepen!")},
    {84, SLOT_SETZE, 8, PC("Denk lieber an die drei Millionen Piepen!")},
    // The kitchen.
    {93, SLOT_UNTERSUCHE, KEEP, PC("Das ist ein Schneebesen.")},
    {94, SLOT_UNTERSUCHE, KEEP, PC("Die beiden Teller sind schmutzig.")},
    {94, SLOT_NIMM, KEEP, PC("Was willst Du damit?")},
    {95, SLOT_UNTERSUCHE, KEEP, PC("Der Wasserhahn tropft!")},
    {95, SLOT_UNTERSUCHE, 8, PC("Der Wasserhahn ist wieder OK.")},
    {95, SLOT_BENUTZE, KEEP, PC("Wasser marsch!")},
    {96, SLOT_UNTERSUCHE, KEEP, PC("Eine Spüle, na und?")},
    {97, SLOT_UNTERSUCHE, KEEP, PC("Es scheint etwas darin zu sein.")},
    {97, SLOT_UNTERSUCHE, 130, PC("Du siehst eine Schüssel.")},
    {97, SLOT_UNTERSUCHE, 129, PC("Du siehst nichts besonderes.")},
    {97, SLOT_UNTERSUCHE, 1, PC("Du siehst nichts besonderes.")},
    {97, SLOT_BENUTZE, KEEP, PC("Das brauchst Du nicht.")},
    {98, SLOT_UNTERSUCHE, KEEP, PC("Sie scheint in Ordnung zu sein.")},
    {99, SLOT_UNTERSUCHE, KEEP, PC("Ein kaputtes Vorkriegsmodell.")},
    {99, SLOT_UNTERSUCHE, 8, PC("Ein intaktes Nachkriegsmodell.")},
    {99, SLOT_OEFFNE, KEEP, PC("Du denkst wohl nur ans Essen?")},
    // The cellar.
    {103, SLOT_UNTERSUCHE, KEEP, PC("Der löscht kein Streichholz mehr!")},
    {103, SLOT_UNTERSUCHE, 8, PC("Ein Feuerlöscher gut in der Hand löscht so manchen Brand!")},
    {103, SLOT_BENUTZE, KEEP, PC("Wo brennt es denn?")},
    {104, SLOT_UNTERSUCHE, KEEP, PC("Da lässt sich nichts mehr machen.")},
    {104, SLOT_UNTERSUCHE, 8, PC("Ob man in der auch Bier brauen kann?")},
    {105, SLOT_UNTERSUCHE, KEEP, PC("Eine ganz normale Steckdose.")},
    {107, SLOT_UNTERSUCHE, KEEP, PC("Die Heizung ist nicht angeschlossen.")},
    // Upstairs.
    {108, SLOT_UNTERSUCHE, KEEP, PC("Dahinter ist kein Safe!")},
    {109, SLOT_UNTERSUCHE, KEEP, PC("Eine alte Schachtel.")},
    {109, SLOT_UNTERSUCHE, 130, PC("In der Schachtel ist ein voller Gelbdbeutel.")},
    {109, SLOT_UNTERSUCHE, 129, PC("Eine alte Schachtel.")},
    {110, SLOT_UNTERSUCHE, KEEP, PC("Der Vogel heisst Karl-Heinz.")},
    {110, SLOT_UNTERSUCHE, 16, PC("Der Vogel hiess Karl-Heinz!")},
    {111, SLOT_UNTERSUCHE, KEEP, PC("An der Pinwand hängen Zettel.")},
    {111, SLOT_LIES, KEEP,
     PC("Auf einem der Zettel steht eine dreistellige Zahlenkombination, 358.")},
    {113, SLOT_UNTERSUCHE, KEEP, PC("Ein ganz normaler Computer.")},
    {115, SLOT_UNTERSUCHE, KEEP, PC("Die Heizung ist voll aufgedreht.")},
    {115, SLOT_UNTERSUCHE, 0, PC("Die Heizung ist aus.")},
    {116, SLOT_UNTERSUCHE, KEEP, PC("Die Tastatur ist nicht angeschlossen.")},
    {116, SLOT_UNTERSUCHE, 8, PC("Du siehst nichts besonderes.")},
    {119, SLOT_UNTERSUCHE, KEEP, PC("Bett und Matratze wurden von einer Fliege zerstört!")},
    {119, SLOT_UNTERSUCHE, 8, PC("Im Bett ist es recht nett.")},
};

class Looks : public WorldTest {};

TEST_F(Looks, EachObjectSaysWhatItsStateCalls) {
    for (const Case& c : CASES) {
        resetStateBlock();
        stateBlock.currentRoom = 3;
        messages.clear();
        if (c.state != KEEP)
            thing(stateBlock.hotspots[static_cast<std::size_t>(c.hotspot)].thing).state = c.state;
        const StateBlock before = stateBlock;
        run(c.hotspot, c.slot);
        const auto expected =
            c.text != nullptr ? std::vector<std::string>{c.text} : std::vector<std::string>{};
        EXPECT_EQ(messages, expected) << "hotspot " << c.hotspot << " slot " << int{c.slot};
        EXPECT_TRUE(stateBlock == before) << "hotspot " << c.hotspot << " changed the world";
    }
}

// The bus stop is the same thing in front of the house and in the garden, but
// from the garden it is too far away.
TEST_F(Looks, TheBusStopIsOutOfReachFromTheGarden) {
    struct RoomCase {
        std::int16_t hotspot;
        std::int16_t room;
        const char* text;
    };
    const RoomCase cases[] = {
        {85, 5, PC("Du bist zu weit entfernt!")},
        {66, 3, PC("Buslinie Stadtmitte und zurück.")},
        {85, 11, PC("Buslinie Stadtmitte und zurück.")},
    };
    for (const RoomCase& c : cases) {
        messages.clear();
        stateBlock.currentRoom = c.room;
        run(c.hotspot, SLOT_UNTERSUCHE);
        EXPECT_EQ(messages, std::vector<std::string>{c.text}) << "room " << c.room;
    }
}

// The note credits the makers, alike whether it is looked at or read.
TEST_F(Looks, TheNoteShowsOneCreditsLine) {
    run(HOTSPOT_INVENTAR_NOTIZ, SLOT_UNTERSUCHE);
    run(HOTSPOT_INVENTAR_NOTIZ, SLOT_LIES);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], messages[1]);
    EXPECT_NE(messages[0].find("Zalt"), std::string::npos);
}

TEST_F(Looks, EmptyRoutinesDoNothingAtAll) {
    for (const auto& [hotspot, slot] :
         {std::pair{85, SLOT_BENUTZE}, std::pair{117, SLOT_BENUTZE}, std::pair{71, SLOT_OEFFNE}}) {
        const StateBlock before = stateBlock;
        run(static_cast<std::int16_t>(hotspot), slot);
        EXPECT_TRUE(stateBlock == before) << "hotspot " << hotspot;
    }
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace zalt::testing
