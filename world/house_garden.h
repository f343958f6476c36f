// The scripts of the house front (room 3), the garden (room 5) and the
// inventory items, the routines every group of scripts shares, and the
// progress model: the villa's condition and the certificate man.
#pragma once

#include <array>
#include <cstdint>

#include "scene/household.h"
#include "scene/rides.h"
#include "state/verb_handler_table.h"
#include "state/world_things.h"

namespace zalt {

// Shared by every group.
void emptyRoutine(std::int16_t hotspot);  // a verb that is answered by nothing at all

// The look routines of the villa, its garden and the items: one table each,
// keyed by the hotspot's thing (and its state), so that an object shows the
// same text wherever it appears (the bicycle in room 10, the brochure in the
// laundromat). lookAt answers "Untersuche", readText "Lies", remark the
// one-line answers to the other verbs. A thing without a row shows nothing.
void lookAt(std::int16_t hotspot);
void readText(std::int16_t hotspot);
void remark(std::int16_t hotspot);
const char* lookText(std::int16_t hotspot);
const char* readingText(std::int16_t hotspot);
const char* remarkText(std::int16_t hotspot);

// "Untersuche" of the bus stop, which is out of reach from the garden.
void busStopLook(std::int16_t hotspot);

// The progress model.
void villaCondition(std::int16_t hotspot);
void certificateMan(std::int16_t hotspot);

// The house front and the garden.
void takeItem(std::int16_t hotspot);  // "Nimm" of the pump, the strawberries, the whisk
void pumpTyre(std::int16_t hotspot);
void garageWithKey(std::int16_t hotspot);  // "Benutze Garage mit Autoschlüssel"
void compostLeaves(std::int16_t hotspot);

// The bicycle's tyre pumped up or its lock opened, the other part as it was;
// once full and open, the bicycle is a conveyance. The pump and the
// combination lock share it.
enum class BicyclePart : std::uint8_t { tyre, lock };
void mendBicycle(BicyclePart part);

// The item combinations; each is also the entry of the object lying in its
// room (the kitchen's whisk 93, the store's pen 148, the shop's cream 157).
void writeLetter(std::int16_t hotspot);
void stampLetter(std::int16_t hotspot);
void pourCream(std::int16_t hotspot);
void whipCream(std::int16_t hotspot);

// Bicycle lock (63), letter (16) and phone book (19) are bound with their
// routines by the telephone and town scripts.
inline constexpr std::array HOUSE_GARDEN_BINDINGS{
    // Room 3, the house front.
    VerbBinding{HOTSPOT_FAHRRADPUMPE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_FAHRRADPUMPE, SLOT_NIMM, takeItem},
    VerbBinding{HOTSPOT_FAHRRADPUMPE, SLOT_BENUTZE, pumpTyre},
    VerbBinding{HOTSPOT_HAUSTUER, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_LAUBHAUFEN_HAUS, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_GARAGE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_GARAGE, SLOT_BENUTZE, garageWithKey},
    VerbBinding{HOTSPOT_GARAGE, SLOT_OEFFNE, remark},
    VerbBinding{HOTSPOT_FAHRRAD_HAUS, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_FAHRRAD_HAUS, SLOT_BENUTZE, bicycleRide},
    VerbBinding{HOTSPOT_TYP, SLOT_UNTERSUCHE, certificateMan},
    VerbBinding{HOTSPOT_HALTESTELLE_HAUS, SLOT_UNTERSUCHE, busStopLook},
    VerbBinding{HOTSPOT_HALTESTELLE_HAUS, SLOT_BENUTZE, busRideFromVilla},
    VerbBinding{HOTSPOT_HAUS, SLOT_UNTERSUCHE, villaCondition},
    // Room 5, the garden.
    VerbBinding{HOTSPOT_HALTESTELLE_GARTEN, SLOT_UNTERSUCHE, busStopLook},
    VerbBinding{HOTSPOT_HALTESTELLE_GARTEN, SLOT_BENUTZE, emptyRoutine},
    VerbBinding{HOTSPOT_KOMPOST, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_ERDBEEREN, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_ERDBEEREN, SLOT_NIMM, takeItem},
    VerbBinding{HOTSPOT_LAUBHAUFEN_GARTEN, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_LAUBHAUFEN_GARTEN, SLOT_BENUTZE, compostLeaves},
    VerbBinding{HOTSPOT_BAUM, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_ZAUN_GARTEN, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_TUER_GARTEN, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_LIEGE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_LIEGE, SLOT_BENUTZE, sunbathe},
    VerbBinding{HOTSPOT_LIEGE, SLOT_SETZE, sunbathe},
    // The inventory items.
    VerbBinding{HOTSPOT_INVENTAR_NOTIZ, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_NOTIZ, SLOT_LIES, readText},
    VerbBinding{HOTSPOT_INVENTAR_BROSCHUERE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_BROSCHUERE, SLOT_LIES, readText},
    VerbBinding{HOTSPOT_INVENTAR_TELEFONBUCH, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_SCHNEEBESEN, SLOT_BENUTZE, whipCream},
    VerbBinding{HOTSPOT_INVENTAR_SAHNE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_SAHNE, SLOT_BENUTZE, pourCream},
    VerbBinding{HOTSPOT_INVENTAR_KUGELSCHREIBER, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_KUGELSCHREIBER, SLOT_BENUTZE, writeLetter},
    VerbBinding{HOTSPOT_INVENTAR_GELDBEUTEL, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_FEUERZEUG, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_FEUERZEUG, SLOT_BENUTZE, burnLeafHeap},
    VerbBinding{HOTSPOT_INVENTAR_FAHRRADPUMPE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_FAHRRADPUMPE, SLOT_BENUTZE, pumpTyre},
    VerbBinding{HOTSPOT_INVENTAR_ERDBEEREN, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_BRIEFPAPIER, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_BRIEFMARKE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_INVENTAR_BRIEFMARKE, SLOT_BENUTZE, stampLetter},
    VerbBinding{HOTSPOT_INVENTAR_AUTOSCHLUESSEL, SLOT_UNTERSUCHE, lookAt},
};

}  // namespace zalt
