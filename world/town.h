// The town: the snack-bar street with the mailbox (room 10), the two shopping
// streets (11, 12), the furniture store (13), Inge's shop (14) and the
// laundromat (15). Every hotspot's data is written once, in the tables below;
// the bindings are derived from them.
#pragma once

#include <array>
#include <cstdint>

#include "command/penalties.h"
#include "scene/frame_tables.h"
#include "scene/household.h"
#include "scene/rides.h"
#include "state/pc_text.h"
#include "state/verb_handler_table.h"
#include "world/effects.h"
#include "world/house_garden.h"
#include "world/script_tables.h"

namespace zalt {

// A new piece for a hotspot: its place in the overlay picture and on the screen.
struct PiecePlace {
    std::int16_t hotspot;
    BlitRect piece;
};

// A purchase that renovates the villa: a deed, the thing at home made new, a
// thank-you text, and for the table a bigger piece in the living room.
struct GoodBuy {
    std::int16_t hotspot;
    std::int16_t deed;
    std::int16_t homeThing;
    const char* text;
    const PiecePlace* delivered = nullptr;
};

// A purchase that harms: only its penalty, recorded again on every purchase.
struct BadBuy {
    std::int16_t hotspot;
    PenaltyRecorder record;
    std::int16_t points;
    const char* text;
};

// A verb that puts an item into the inventory, with the text it shows, if any.
struct TownGood {
    std::int16_t hotspot;
    VerbSlot slot;
    std::int16_t item;
    const char* text = nullptr;
};

// The two doors of the snack-bar street: what the open door shows, and what
// going in gives (a penalty when points is not 0, else the text).
struct SnackBarDoor {
    std::int16_t hotspot;
    const char* lookText;
    const char* enterText;
    std::int16_t points;
};

void goodBuy(std::int16_t hotspot);
void badBuy(std::int16_t hotspot);
void gainItem(std::int16_t hotspot);
void postLetter(std::int16_t hotspot);
void dryCleaner(std::int16_t hotspot);
void snackBarDoorLook(std::int16_t hotspot);
void snackBarDoor(std::int16_t hotspot);

inline constexpr const char* GOOD_BUY_TEXT =
    PC("Herzlichen Glückwunsch - ein guter Kauf,   das Stück wird ihnen umgehend ins Haus "
       "geliefert.");
inline constexpr const char* EXTINGUISHER_TEXT =
    PC("Inges Lehrling bringt den Löscher nachher bei Dir vorbei.");

// The solid table, once delivered, stands in the living room as a bigger piece.
inline constexpr PiecePlace SOLID_TABLE_PIECE{HOTSPOT_TISCH_WOHNZIMM, NEW_TABLE_PIECE};

inline constexpr GoodBuy GOOD_BUYS[] = {
    // The oak bed: the bed upstairs.
    {HOTSPOT_BETT_GOEBEL_1, 0x0200, THING_BETT_COMPUTER, GOOD_BUY_TEXT},
    // The efficient fridge: the kitchen's.
    {HOTSPOT_KUEHLSCHRANK_GOEBEL_1, 0x0400, THING_KUEHLSCHRANK_KUECHE, GOOD_BUY_TEXT},
    // The solid table and the natural armchair: the living room's.
    {HOTSPOT_TISCH_GOEBEL_1, 0x0080, THING_TISCH_WOHNZIMM, GOOD_BUY_TEXT, &SOLID_TABLE_PIECE},
    {HOTSPOT_SESSEL_GOEBEL_2, 0x0100, THING_SESSEL_WOHNZIMM, GOOD_BUY_TEXT},
    // The harmless extinguishers: the cellar's.
    {HOTSPOT_FEUERLOESCHER_INGE_2, 0x0800, THING_FEUERLOESCHER_KELLER, EXTINGUISHER_TEXT},
    {HOTSPOT_FEUERLOESCHER_INGE_3, 0x0800, THING_FEUERLOESCHER_KELLER, EXTINGUISHER_TEXT},
};

inline constexpr BadBuy BAD_BUYS[] = {
    {HOTSPOT_MATRATZE_GOEBEL_2, &penalizeOzone, 2,
     PC("Die Polsterungen der Matratze sind FCKW-geschäumt.")},
    {HOTSPOT_BETT_GOEBEL_2, &penalizeClimate, 2,
     PC("Durch die Abholzung von Tropenholz wird der Regenwald zerstört und der Treibhauseffekt "
        "verstärkt!")},
    {HOTSPOT_KUEHLSCHRANK_GOEBEL_2, &penalizeClimate, 1,
     PC("Dieser Kühlschrank verbraucht viel zu viel Energie!")},
    {HOTSPOT_TISCH_GOEBEL_2, &penalize, 2,
     PC("Die billigen Spanplatten werden mit Formaldehyd-haltigem Klebstoff zusammengefügt.")},
    {HOTSPOT_SESSEL_GOEBEL_1, &penalizeOzone, 2,
     PC("Die Polsterungen des Sessels sind FCKW-geschäumt.")},
    {HOTSPOT_FEUERLOESCHER_INGE_1, &penalizeOzone, 2,
     PC("Halone zerstören die Ozonschicht in hohem Masse.")},
    {HOTSPOT_SPRUEHSAHNE, &penalizeOzone, 2,
     PC("Sahnespray enthält oft ozonschädigendes Treibgas.")},
    {HOTSPOT_BRIEFPAPIER_INGE_1, &penalizeClimate, 2,
     PC("Durch die Verwendung von wiederverwertbarem Papier könnten viele Bäume gerettet "
        "werden.")},
};

inline constexpr TownGood TOWN_GOODS[] = {
    {HOTSPOT_KUGELSCHREIBER, SLOT_NIMM, 8},  // the pen in the store
    {HOTSPOT_KLINGEL, SLOT_BENUTZE, 14, PC("Eine Briefmarke fällt heraus.")},  // a stamp
    {HOTSPOT_SAHNE, SLOT_KAUFE, 7},                                            // the cream
    {HOTSPOT_BRIEFPAPIER_INGE_2, SLOT_KAUFE, 13},                              // the recycled paper
    {HOTSPOT_BROSCHUERE_RAUM15, SLOT_NIMM, 3},  // the laundromat's brochure
};

inline constexpr SnackBarDoor SNACK_BAR_DOORS[] = {
    {HOTSPOT_TUER_IMBISS_1, PC("Du siehst einen Opa ohne Gebiss essen."),
     PC("In einem Berg von Verpackungen findest Du nur einen Mini-Hamburger."), 1},
    {HOTSPOT_TUER_IMBISS_2, PC("Scheint ein netter Laden zu sein."),
     PC("Nach einer Weile kommst Du gesättigt aus dem Laden."), 0},
};

inline constexpr FixedText TOWN_TEXTS[] = {
    // Room 10, the snack-bar street.
    {HOTSPOT_BRIEFKASTEN, SLOT_UNTERSUCHE, PC("Es ist offensichtlich ein Briefkasten.")},
    {HOTSPOT_SCHILD, SLOT_UNTERSUCHE, PC("Ja, wir haben geöffnet.")},
    {HOTSPOT_SCHILD, SLOT_LIES, PC("Yes, we are open - zufrieden?")},
    {HOTSPOT_MUELL, SLOT_UNTERSUCHE, PC("Wahrscheinlich Verpackungsreste von nur einer Mahlzeit!")},
    {HOTSPOT_ZIGARETTE, SLOT_UNTERSUCHE, PC("Dromedar Filters!")},
    // Room 13, the furniture store.
    {HOTSPOT_MATRATZE_GOEBEL_1, SLOT_UNTERSUCHE, PC("Federmat 3D Ultra Plus Extra 2000.")},
    {HOTSPOT_BETT_GOEBEL_1, SLOT_UNTERSUCHE, PC("Das Bett ist aus solidem Eichenholz.")},
    {HOTSPOT_MATRATZE_GOEBEL_2, SLOT_UNTERSUCHE, PC("Pur - superbequeme Weichschaummatratze.")},
    {HOTSPOT_BETT_GOEBEL_2, SLOT_UNTERSUCHE, PC("Dies ist wohl das Modell 'Tropicana'.")},
    {HOTSPOT_KUEHLSCHRANK_GOEBEL_1, SLOT_UNTERSUCHE, PC("Das Gerät macht einen guten Eindruck.")},
    {HOTSPOT_KUEHLSCHRANK_GOEBEL_1, SLOT_OEFFNE, PC("Das ist nicht nötig.")},
    {HOTSPOT_KUEHLSCHRANK_GOEBEL_2, SLOT_UNTERSUCHE, PC("Echt stark - mit Fernsteuerung.")},
    {HOTSPOT_KUEHLSCHRANK_GOEBEL_2, SLOT_OEFFNE, PC("Das ist nicht nötig.")},
    {HOTSPOT_VERKAEUFER, SLOT_UNTERSUCHE,
     PC("Vielleich darf ich Ihnen unseren Verkaufsschlager, das Modell 'Tropicana' empfehlen.")},
    {HOTSPOT_VERKAEUFER, SLOT_BENUTZE, PC("Vielleicht später, Kleiner.")},
    {HOTSPOT_TISCH_GOEBEL_1, SLOT_UNTERSUCHE, PC("Der Tisch gefällt Dir wirklich gut.")},
    {HOTSPOT_TISCH_GOEBEL_2, SLOT_UNTERSUCHE, PC("Qualität durch vierfach verleimte Spanplatten.")},
    {HOTSPOT_SESSEL_GOEBEL_1, SLOT_UNTERSUCHE, PC("Schaumi - der passende Stuhl zum 'Tropicana'.")},
    {HOTSPOT_SESSEL_GOEBEL_1, SLOT_BENUTZE, PC("Hm, gemütlich!")},
    {HOTSPOT_SESSEL_GOEBEL_1, SLOT_SETZE, PC("Hm, gemütlich!")},
    {HOTSPOT_SESSEL_GOEBEL_2, SLOT_UNTERSUCHE, PC("Christoph Columbus - natural materials only.")},
    {HOTSPOT_SESSEL_GOEBEL_2, SLOT_BENUTZE, PC("Hm, gemütlich!")},
    {HOTSPOT_SESSEL_GOEBEL_2, SLOT_SETZE, PC("Hm, gemütlich!")},
    // Room 14, Inge's shop.
    {HOTSPOT_REGAL, SLOT_UNTERSUCHE, PC("Produkte mit abgelaufenen Haltbarkeitsdaten.")},
    {HOTSPOT_FEUERLOESCHER_INGE_1, SLOT_UNTERSUCHE, PC("Halonifax löscht schnell und sicher!")},
    {HOTSPOT_FEUERLOESCHER_INGE_2, SLOT_UNTERSUCHE,
     PC("Du siehst keine äusserlichen Besonderheiten.")},
    {HOTSPOT_FEUERLOESCHER_INGE_3, SLOT_UNTERSUCHE, PC("CO2-Löscher, feuererprobt.")},
    {HOTSPOT_KLINGEL, SLOT_UNTERSUCHE, PC("Die Klingel für die Inge.")},
    {HOTSPOT_KASSE, SLOT_UNTERSUCHE, PC("Klasse Kasse!")},
    {HOTSPOT_KASSE, SLOT_NIMM, PC("Keine Chance, Inge haut Dir eine runter.")},
    {HOTSPOT_SPRUEHSAHNE, SLOT_UNTERSUCHE, PC("Sprühfix Dessertsahne.")},
    {HOTSPOT_BRIEFPAPIER_INGE_1, SLOT_UNTERSUCHE, PC("Feines, weisses Schreibpapier.")},
    {HOTSPOT_BRIEFPAPIER_INGE_2, SLOT_UNTERSUCHE, PC("Recyceltes Altpapier mit Umweltengel.")},
    {HOTSPOT_INGE, SLOT_BENUTZE, PC("Vielleicht später, Kleiner.")},
    // Room 15, the laundromat.
    {HOTSPOT_WASCHMASCHINE, SLOT_UNTERSUCHE, PC("Idiotensicheres Modell mit Geldeinwurfschlitz.")},
};

// The routines that are no table of their own. Objects that are also items,
// or stand in the villa as well, answer with the same look texts there.
inline constexpr std::array TOWN_ROUTINES{
    // Room 10, the snack-bar street.
    VerbBinding{HOTSPOT_EINWURFSCHLITZ, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_BRIEFKASTEN, SLOT_BENUTZE, postLetter},  // the mailbox, with the letter
    VerbBinding{HOTSPOT_BRIEFKASTEN, SLOT_OEFFNE, emptyRoutine},
    VerbBinding{HOTSPOT_TUER_IMBISS_1, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TUER_IMBISS_2, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_FAHRRAD_IMBISS, SLOT_UNTERSUCHE, lookAt},  // the bicycle
    // Room 11, the first shopping street.
    VerbBinding{HOTSPOT_TUER_EINKAUF1_1, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TUER_EINKAUF1_2, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TUER_EINKAUF1_2, SLOT_GEHE, dryCleaner},
    VerbBinding{HOTSPOT_HALTESTELLE_EINKAUF1, SLOT_UNTERSUCHE, busStopLook},
    VerbBinding{HOTSPOT_HALTESTELLE_EINKAUF1, SLOT_BENUTZE, busRideFromTown},
    // Room 12, the second shopping street.
    VerbBinding{HOTSPOT_TUER_EINKAUF2_1, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TUER_EINKAUF2_2, SLOT_OEFFNE, toggleOpen},
    // Room 13, the furniture store.
    VerbBinding{HOTSPOT_TUER_GOEBEL, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_KUGELSCHREIBER, SLOT_UNTERSUCHE, lookAt},  // the pen
    VerbBinding{HOTSPOT_KUGELSCHREIBER, SLOT_BENUTZE, writeLetter},
    // Room 14, Inge's shop.
    VerbBinding{HOTSPOT_SAHNE, SLOT_UNTERSUCHE, lookAt},  // the cream
    VerbBinding{HOTSPOT_SAHNE, SLOT_BENUTZE, pourCream},
    // Room 15, the laundromat.
    VerbBinding{HOTSPOT_BROSCHUERE_RAUM15, SLOT_UNTERSUCHE, lookAt},  // the brochure
    VerbBinding{HOTSPOT_BROSCHUERE_RAUM15, SLOT_LIES, readText},
    VerbBinding{HOTSPOT_WASCHMASCHINE, SLOT_BENUTZE, washClothes},
    VerbBinding{HOTSPOT_TUER_RAUM15, SLOT_OEFFNE, toggleOpen},
    // The letter, with the mailbox or its slot.
    VerbBinding{HOTSPOT_INVENTAR_BRIEF, SLOT_BENUTZE, postLetter},
};

inline constexpr auto TOWN_BINDINGS = joinBindings(
    TOWN_ROUTINES, bindFixedTexts<TOWN_TEXTS>(), bindEach(GOOD_BUYS, SLOT_KAUFE, &goodBuy),
    bindEach(BAD_BUYS, SLOT_KAUFE, &badBuy), bindEachInSlot(TOWN_GOODS, &gainItem),
    bindEach(SNACK_BAR_DOORS, SLOT_UNTERSUCHE, &snackBarDoorLook),
    bindEach(SNACK_BAR_DOORS, SLOT_GEHE, &snackBarDoor));

}  // namespace zalt
