// What the villa, its garden and the items say when looked at, read, or used
// in a way that only earns a remark. Each text belongs to a thing, so the
// same object answers alike in the room and in the inventory.
#include <cstdint>
#include <limits>
#include <span>

#include "command/default_answer.h"
#include "platform/ticker.h"
#include "state/pc_text.h"
#include "state/state_block.h"
#include "world/house_garden.h"
#include "world/progress.h"

namespace zalt {
namespace {

using namespace world;

// A row answers for its thing in the given state; ANY_STATE answers for every
// state that no earlier row of the thing names.
constexpr std::int16_t ANY_STATE = std::numeric_limits<std::int16_t>::min();

// One row of a lookup table. textFor takes the first row that fits, so a thing's rows with a named
// state must stand above its ANY_STATE row; below it they would not be reached.
struct ThingText {
    // The number held in a hotspot's thing field, not a hotspot number; hotspots that share a
    // thing answer alike.
    std::int16_t thing;
    // Compared with the thing's current state. ANY_STATE is -32768, so that number must not serve
    // as a real state.
    std::int16_t state;
    const char* text;
};

// Thing 59 has this text in both LOOKS and READINGS, so examining and reading it show the same
// words.
constexpr const char* CREDITS =
    PC("Zalt - Programmierung: Das Zalt-Team.   Idee und erste Fassung: Das Zalt-Team.   "
       "Grafik überarbeitet vom Zalt-Team.");

// Searched by lookText. Thing 31 shows the order at work: in STATE_OPEN its first row gives the
// car, in another state that row fails and the next gives the garage. Thing 22 and THING_HAUS have
// no ANY_STATE row, so a state outside their rows shows nothing. A NOTHING_SPECIAL row keeps a
// thing answering in its remaining states, as with THING_BACKOFEN once the bowl has been taken.
constexpr ThingText LOOKS[] = {
    // The house front.
    {23, ANY_STATE, PC("Dies ist eine Fahrradpumpe.")},
    {53, ANY_STATE, PC("Der Haufen trockenes Laub stört irgendwie.")},
    {31, STATE_OPEN, PC("Du siehst einen fahrbereiten Wagen.")},
    {31, ANY_STATE, PC("Es scheint eine Autogarage zu sein.")},
    {22, EMPTY_CLOSED,
     PC("Das Fahrrad ist durch ein dreistelliges Zahlenschloss gesichert und hat einen Platten.")},
    {22, FULL_CLOSED, PC("Das Fahrrad ist verschlossen.")},
    {22, EMPTY_OPEN, PC("Es hat einen Platten.")},
    {22, FULL_OPEN, PC("Heisses Gerät!")},
    {THING_HAUS, STATE_OLD, PC("Die Zudev Azadararevoz ist in einem schlechten Zustand.")},
    {THING_HAUS, STATE_IMPROVED, PC("Der Zustand der Villa hat sich schon gebessert.")},
    {THING_HAUS, STATE_NEW,
     PC("Die Zudev Azadararevoz befindet sich in einem prächtigen Zustand.")},
    // The garden.
    {47, ANY_STATE, PC("Du siehst einen ganz normalen Kompost.")},
    {20, ANY_STATE, PC("Appetitliche, reife Erdbeeren.")},
    {3, ANY_STATE, PC("Der Baum ist aus Holz!!!")},
    {96, ANY_STATE, PC("Der Zaun ist braun.")},
    {54, ANY_STATE, PC("Die Liege und der Sonnenschein laden Dich zum Sonnen ein!")},
    // The items (the bowl and the certificate have nothing to say).
    {59, ANY_STATE, CREDITS},
    {14, ANY_STATE, PC("Scheint irgendeine Information zu sein.")},
    {81, ANY_STATE, PC("Die gelben Seiten.")},
    {67, ANY_STATE, PC("Das ist ein Schneebesen.")},
    {64, ANY_STATE, PC("Flüssige Schlagsahne.")},
    {52, ANY_STATE, PC("Ein Werbegeschenk vom Orvanis.")},
    {33, ANY_STATE, PC("Geld ist jetzt wohl kein Problem mehr!")},
    {29, ANY_STATE, PC("Ein Mehrwegfeuerzeug.")},
    {11, ANY_STATE, PC("Recyceltes Altpapier mit Umweltengel.")},
    {10, ANY_STATE, PC("Von der deutschen Bundespost.")},
    {1, ANY_STATE, PC("Mit Fuchsschwanz.")},
    // The living room.
    {6, ANY_STATE, PC("Ein echter Meier!")},
    {92, ANY_STATE, PC("Du siehst den Garten.")},
    {65, ANY_STATE, PC("Wofür der nur sein mag?")},
    {30, ANY_STATE,
     PC("Wow, die muss ich kennenlernen.   Auf der Rückseite scheint etwas geschrieben zu sein.")},
    {0, ANY_STATE, PC("Die Fische haben komische Gesichter.")},
    {94, ANY_STATE, PC("Du siehst, dass diese Wand nicht isoliert ist.")},
    {83, STATE_OLD, PC("Das ist ein völlig zerstörter Tisch.")},
    {83, ANY_STATE, PC("Da haben die Dir doch glatt den falschen Tisch geliefert!")},
    {71, STATE_OLD, PC("Der Sessel ist alt und kaputt.")},
    {71, ANY_STATE, PC("Toller Designer-Stuhl!")},
    // The kitchen.
    {82, ANY_STATE, PC("Die beiden Teller sind schmutzig.")},
    {91, STATE_OLD, PC("Der Wasserhahn tropft!")},
    {91, ANY_STATE, PC("Der Wasserhahn ist wieder OK.")},
    {73, ANY_STATE, PC("Eine Spüle, na und?")},
    {THING_BACKOFEN, FULL_CLOSED, PC("Es scheint etwas darin zu sein.")},
    {THING_BACKOFEN, FULL_OPEN, PC("Du siehst eine Schüssel.")},
    {THING_BACKOFEN, ANY_STATE, NOTHING_SPECIAL},
    {75, ANY_STATE, PC("Sie scheint in Ordnung zu sein.")},
    {49, STATE_OLD, PC("Ein kaputtes Vorkriegsmodell.")},
    {49, ANY_STATE, PC("Ein intaktes Nachkriegsmodell.")},
    // The cellar.
    {27, STATE_OLD, PC("Der löscht kein Streichholz mehr!")},
    {27, ANY_STATE, PC("Ein Feuerlöscher gut in der Hand löscht so manchen Brand!")},
    {38, STATE_OLD, PC("Da lässt sich nichts mehr machen.")},
    {38, ANY_STATE, PC("Ob man in der auch Bier brauen kann?")},
    {76, ANY_STATE, PC("Eine ganz normale Steckdose.")},
    {21, ANY_STATE, PC("Die Heizung ist nicht angeschlossen.")},
    // Upstairs.
    {61, ANY_STATE, PC("Dahinter ist kein Safe!")},
    {THING_BOX, FULL_OPEN, PC("In der Schachtel ist ein voller Gelbdbeutel.")},
    {THING_BOX, ANY_STATE, PC("Eine alte Schachtel.")},
    {THING_VOGEL, BIRD_ALIVE, PC("Der Vogel heisst Karl-Heinz.")},
    {THING_VOGEL, ANY_STATE, PC("Der Vogel hiess Karl-Heinz!")},
    {60, ANY_STATE, PC("An der Pinwand hängen Zettel.")},
    {17, ANY_STATE, PC("Ein ganz normaler Computer.")},
    {THING_HEIZUNG, STATE_OPEN, PC("Die Heizung ist voll aufgedreht.")},
    {THING_HEIZUNG, ANY_STATE, PC("Die Heizung ist aus.")},
    {THING_TASTATUR, STATE_OLD, PC("Die Tastatur ist nicht angeschlossen.")},
    {THING_TASTATUR, ANY_STATE, NOTHING_SPECIAL},
    {4, STATE_OLD, PC("Bett und Matratze wurden von einer Fliege zerstört!")},
    {4, ANY_STATE, PC("Im Bett ist es recht nett.")},
};

// Searched by readingText. The rows are all ANY_STATE, so the thing's state plays no part here.
constexpr ThingText READINGS[] = {
    {59, ANY_STATE, CREDITS},
    {14, ANY_STATE,
     PC("Initiative Naturverbundener Hausbesitzer - Holen auch Sie sich das Umweltzertifikat "
        "für Ihr Haus.    Bitte kurze Nachricht schreiben und frankiert abschicken.")},
    {30, ANY_STATE, PC("Ruf mal wieder an, Deine Adoptivtochter Lolita! ......877763.")},
    {60, ANY_STATE, PC("Auf einem der Zettel steht eine dreistellige Zahlenkombination, 358.")},
};

// Each of these things has one verb besides "Untersuche" that only earns a remark.
constexpr ThingText REMARKS[] = {
    {THING_GARAGE, ANY_STATE, PC("Alle Deine Versuche bleiben erfolglos.")},  // Öffne/Schliesse
    {94, ANY_STATE, PC("Du Perversling!")},                                   // Benutze
    {71, ANY_STATE, PC("Denk lieber an die drei Millionen Piepen!")},         // Setze Dich auf
    {THING_TELLER, ANY_STATE, PC("Was willst Du damit?")},                    // Nimm
    {91, ANY_STATE, PC("Wasser marsch!")},                                    // Benutze
    {THING_BACKOFEN, ANY_STATE, PC("Das brauchst Du nicht.")},                // Benutze
    {49, ANY_STATE, PC("Du denkst wohl nur ans Essen?")},                     // Öffne/Schliesse
    {27, ANY_STATE, PC("Wo brennt es denn?")},                                // Benutze
};

// Finds the first fitting row for the thing behind a hotspot, or nullptr, which callers take as no
// answer. The hotspot is used as an index without a range check, so it must be a valid one. With
// thing 83 in STATE_OLD the search of LOOKS stops at the ruined table; otherwise it goes on to the
// ANY_STATE row below.
const char* textFor(std::span<const ThingText> table, std::int16_t hotspot) {
    const std::int16_t thingIndex = stateBlock.hotspots[static_cast<std::size_t>(hotspot)].thing;
    // Read afresh on each call, so a routine that changes the state before asking gets the new
    // text, as villaCondition does.
    const std::int16_t state = thingOf(hotspot).state;
    for (const ThingText& row : table) {
        if (row.thing == thingIndex && (row.state == state || row.state == ANY_STATE)) {
            return row.text;
        }
    }
    return nullptr;
}

// Keeps nullptr away from showMessage, so that a missing row means silence.
void showIfAny(const char* text) {
    if (text != nullptr) showMessage(text);
}

}  // namespace

// Gives the text without showing it; nullptr when no row fits the thing in its present state.
const char* lookText(std::int16_t hotspot) {
    return textFor(LOOKS, hotspot);
}
const char* readingText(std::int16_t hotspot) {
    return textFor(READINGS, hotspot);
}
// REMARKS knows no verb, so a thing bound to remark under two verbs gives the same words for both.
const char* remarkText(std::int16_t hotspot) {
    return textFor(REMARKS, hotspot);
}

// villaCondition and heatingOff call this too, after they have set or checked the state of their
// thing, so that the text fits it.
void lookAt(std::int16_t hotspot) {
    showIfAny(lookText(hotspot));
}
// Leaves no mark of its own that the text was read: the number 358 on the pinboard, say, is shown
// but not noted here.
void readText(std::int16_t hotspot) {
    showIfAny(readingText(hotspot));
}
// A new binding to this routine needs a row in REMARKS as well, or the verb shows nothing.
void remark(std::int16_t hotspot) {
    showIfAny(remarkText(hotspot));
}

}  // namespace zalt
