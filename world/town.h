// The town: the snack-bar street with the mailbox (room 10), the two shopping
// streets (11, 12), the furniture store (13), Inge's shop (14) and the
// laundromat (15). Every hotspot's data is written once, in the tables below;
// the bindings are derived from them.
#pragma once

#include <array>
#include <cstdint>

#include "command/penalties.h"
#include "state/pc_text.h"
#include "scene/frame_tables.h"
#include "scene/household.h"
#include "scene/rides.h"
#include "world/effects.h"
#include "world/house_garden.h"
#include "world/script_tables.h"
#include "state/verb_handler_table.h"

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
inline constexpr PiecePlace SOLID_TABLE_PIECE{82, NEW_TABLE_PIECE};

inline constexpr GoodBuy GOOD_BUYS[] = {
    {137, 0x0200, 4, GOOD_BUY_TEXT},                       // oak bed: the bed upstairs
    {140, 0x0400, 49, GOOD_BUY_TEXT},                      // efficient fridge: the kitchen's
    {144, 0x0080, 83, GOOD_BUY_TEXT, &SOLID_TABLE_PIECE},  // solid table: the living room's
    {149, 0x0100, 71, GOOD_BUY_TEXT},                      // natural armchair: the living room's
    {152, 0x0800, 27, EXTINGUISHER_TEXT},                  // harmless extinguishers: the cellar's
    {153, 0x0800, 27, EXTINGUISHER_TEXT},
};

inline constexpr BadBuy BAD_BUYS[] = {
    {138, &penalizeOzone, 2, PC("Die Polsterungen der Matratze sind FCKW-geschäumt.")},
    {139, &penalizeClimate, 2,
     PC("Durch die Abholzung von Tropenholz wird der Regenwald zerstört und der Treibhauseffekt "
        "verstärkt!")},
    {141, &penalizeClimate, 1, PC("Dieser Kühlschrank verbraucht viel zu viel Energie!")},
    {145, &penalize, 2,
     PC("Die billigen Spanplatten werden mit Formaldehyd-haltigem Klebstoff zusammengefügt.")},
    {146, &penalizeOzone, 2, PC("Die Polsterungen des Sessels sind FCKW-geschäumt.")},
    {151, &penalizeOzone, 2, PC("Halone zerstören die Ozonschicht in hohem Masse.")},
    {156, &penalizeOzone, 2, PC("Sahnespray enthält oft ozonschädigendes Treibgas.")},
    {158, &penalizeClimate, 2,
     PC("Durch die Verwendung von wiederverwertbarem Papier könnten viele Bäume gerettet "
        "werden.")},
};

inline constexpr TownGood TOWN_GOODS[] = {
    {148, SLOT_NIMM, 8},                                           // the pen in the store
    {154, SLOT_BENUTZE, 14, PC("Eine Briefmarke fällt heraus.")},  // Inge's bell: a stamp
    {157, SLOT_KAUFE, 7},                                          // the cream
    {159, SLOT_KAUFE, 13},                                         // the recycled paper
    {162, SLOT_NIMM, 3},                                           // the laundromat's brochure
};

inline constexpr SnackBarDoor SNACK_BAR_DOORS[] = {
    {122, PC("Du siehst einen Opa ohne Gebiss essen."),
     PC("In einem Berg von Verpackungen findest Du nur einen Mini-Hamburger."), 1},
    {124, PC("Scheint ein netter Laden zu sein."),
     PC("Nach einer Weile kommst Du gesättigt aus dem Laden."), 0},
};

inline constexpr FixedText TOWN_TEXTS[] = {
    // Room 10, the snack-bar street.
    {121, SLOT_UNTERSUCHE, PC("Es ist offensichtlich ein Briefkasten.")},
    {123, SLOT_UNTERSUCHE, PC("Ja, wir haben geöffnet.")},
    {123, SLOT_LIES, PC("Yes, we are open - zufrieden?")},
    {125, SLOT_UNTERSUCHE, PC("Wahrscheinlich Verpackungsreste von nur einer Mahlzeit!")},
    {127, SLOT_UNTERSUCHE, PC("Dromedar Filters!")},
    // Room 13, the furniture store.
    {136, SLOT_UNTERSUCHE, PC("Federmat 3D Ultra Plus Extra 2000.")},
    {137, SLOT_UNTERSUCHE, PC("Das Bett ist aus solidem Eichenholz.")},
    {138, SLOT_UNTERSUCHE, PC("Pur - superbequeme Weichschaummatratze.")},
    {139, SLOT_UNTERSUCHE, PC("Dies ist wohl das Modell 'Tropicana'.")},
    {140, SLOT_UNTERSUCHE, PC("Das Gerät macht einen guten Eindruck.")},
    {140, SLOT_OEFFNE, PC("Das ist nicht nötig.")},
    {141, SLOT_UNTERSUCHE, PC("Echt stark - mit Fernsteuerung.")},
    {141, SLOT_OEFFNE, PC("Das ist nicht nötig.")},
    {142, SLOT_UNTERSUCHE,
     PC("Vielleich darf ich Ihnen unseren Verkaufsschlager, das Modell 'Tropicana' empfehlen.")},
    {142, SLOT_BENUTZE, PC("Vielleicht später, Kleiner.")},
    {144, SLOT_UNTERSUCHE, PC("Der Tisch gefällt Dir wirklich gut.")},
    {145, SLOT_UNTERSUCHE, PC("Qualität durch vierfach verleimte Spanplatten.")},
    {146, SLOT_UNTERSUCHE, PC("Schaumi - der passende Stuhl zum 'Tropicana'.")},
    {146, SLOT_BENUTZE, PC("Hm, gemütlich!")},
    {146, SLOT_SETZE, PC("Hm, gemütlich!")},
    {149, SLOT_UNTERSUCHE, PC("Christoph Columbus - natural materials only.")},
    {149, SLOT_BENUTZE, PC("Hm, gemütlich!")},
    {149, SLOT_SETZE, PC("Hm, gemütlich!")},
    // Room 14, Inge's shop.
    {150, SLOT_UNTERSUCHE, PC("Produkte mit abgelaufenen Haltbarkeitsdaten.")},
    {151, SLOT_UNTERSUCHE, PC("Halonifax löscht schnell und sicher!")},
    {152, SLOT_UNTERSUCHE, PC("Du siehst keine äusserlichen Besonderheiten.")},
    {153, SLOT_UNTERSUCHE, PC("CO2-Löscher, feuererprobt.")},
    {154, SLOT_UNTERSUCHE, PC("Die Klingel für die Inge.")},
    {155, SLOT_UNTERSUCHE, PC("Klasse Kasse!")},
    {155, SLOT_NIMM, PC("Keine Chance, Inge haut Dir eine runter.")},
    {156, SLOT_UNTERSUCHE, PC("Sprühfix Dessertsahne.")},
    {158, SLOT_UNTERSUCHE, PC("Feines, weisses Schreibpapier.")},
    {159, SLOT_UNTERSUCHE, PC("Recyceltes Altpapier mit Umweltengel.")},
    {160, SLOT_BENUTZE, PC("Vielleicht später, Kleiner.")},
    // Room 15, the laundromat.
    {163, SLOT_UNTERSUCHE, PC("Idiotensicheres Modell mit Geldeinwurfschlitz.")},
};

// The routines that are no table of their own. Objects that are also items,
// or stand in the villa as well, answer with the same look texts there.
inline constexpr std::array TOWN_ROUTINES{
    // Room 10, the snack-bar street.
    VerbBinding{120, SLOT_OEFFNE, toggleOpen},
    VerbBinding{121, SLOT_BENUTZE, postLetter},  // the mailbox, with the letter
    VerbBinding{121, SLOT_OEFFNE, emptyRoutine},
    VerbBinding{122, SLOT_OEFFNE, toggleOpen},
    VerbBinding{124, SLOT_OEFFNE, toggleOpen},
    VerbBinding{126, SLOT_UNTERSUCHE, lookAt},  // the bicycle
    // Room 11, the first shopping street.
    VerbBinding{128, SLOT_OEFFNE, toggleOpen},
    VerbBinding{129, SLOT_OEFFNE, toggleOpen},
    VerbBinding{129, SLOT_GEHE, dryCleaner},
    VerbBinding{130, SLOT_UNTERSUCHE, busStopLook},
    VerbBinding{130, SLOT_BENUTZE, busRideFromTown},
    // Room 12, the second shopping street.
    VerbBinding{133, SLOT_OEFFNE, toggleOpen},
    VerbBinding{134, SLOT_OEFFNE, toggleOpen},
    // Room 13, the furniture store.
    VerbBinding{143, SLOT_OEFFNE, toggleOpen},
    VerbBinding{148, SLOT_UNTERSUCHE, lookAt},  // the pen
    VerbBinding{148, SLOT_BENUTZE, writeLetter},
    // Room 14, Inge's shop.
    VerbBinding{157, SLOT_UNTERSUCHE, lookAt},  // the cream
    VerbBinding{157, SLOT_BENUTZE, pourCream},
    // Room 15, the laundromat.
    VerbBinding{162, SLOT_UNTERSUCHE, lookAt},  // the brochure
    VerbBinding{162, SLOT_LIES, readText},
    VerbBinding{163, SLOT_BENUTZE, washClothes},
    VerbBinding{164, SLOT_OEFFNE, toggleOpen},
    // The letter, with the mailbox or its slot.
    VerbBinding{16, SLOT_BENUTZE, postLetter},
};

inline constexpr auto TOWN_BINDINGS = joinBindings(
    TOWN_ROUTINES, bindFixedTexts<TOWN_TEXTS>(), bindEach(GOOD_BUYS, SLOT_KAUFE, &goodBuy),
    bindEach(BAD_BUYS, SLOT_KAUFE, &badBuy), bindEachInSlot(TOWN_GOODS, &gainItem),
    bindEach(SNACK_BAR_DOORS, SLOT_UNTERSUCHE, &snackBarDoorLook),
    bindEach(SNACK_BAR_DOORS, SLOT_GEHE, &snackBarDoor));

}  // namespace zalt
