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
void takeItem(std::int16_t hotspot);        // "Nimm" of the pump, the strawberries, the whisk
void pumpTyre(std::int16_t hotspot);
void garageWithKey(std::int16_t hotspot);   // "Benutze Garage mit Autoschlüssel"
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
    VerbBinding{58, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{58, SLOT_NIMM, takeItem},
    VerbBinding{58, SLOT_BENUTZE, pumpTyre},
    VerbBinding{59, SLOT_OEFFNE, toggleOpen},
    VerbBinding{61, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{62, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{62, SLOT_BENUTZE, garageWithKey},
    VerbBinding{62, SLOT_OEFFNE, remark},
    VerbBinding{63, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{63, SLOT_BENUTZE, bicycleRide},
    VerbBinding{65, SLOT_UNTERSUCHE, certificateMan},
    VerbBinding{66, SLOT_UNTERSUCHE, busStopLook},
    VerbBinding{66, SLOT_BENUTZE, busRideFromVilla},
    VerbBinding{67, SLOT_UNTERSUCHE, villaCondition},
    // Room 5, the garden.
    VerbBinding{85, SLOT_UNTERSUCHE, busStopLook},
    VerbBinding{85, SLOT_BENUTZE, emptyRoutine},
    VerbBinding{86, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{87, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{87, SLOT_NIMM, takeItem},
    VerbBinding{88, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{88, SLOT_BENUTZE, compostLeaves},
    VerbBinding{89, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{90, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{91, SLOT_OEFFNE, toggleOpen},
    VerbBinding{92, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{92, SLOT_BENUTZE, sunbathe},
    VerbBinding{92, SLOT_SETZE, sunbathe},
    // The inventory items.
    VerbBinding{14, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{14, SLOT_LIES, readText},
    VerbBinding{17, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{17, SLOT_LIES, readText},
    VerbBinding{19, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{20, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{20, SLOT_BENUTZE, whipCream},
    VerbBinding{21, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{21, SLOT_BENUTZE, pourCream},
    VerbBinding{22, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{22, SLOT_BENUTZE, writeLetter},
    VerbBinding{23, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{24, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{24, SLOT_BENUTZE, burnLeafHeap},
    VerbBinding{25, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{25, SLOT_BENUTZE, pumpTyre},
    VerbBinding{26, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{27, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{28, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{28, SLOT_BENUTZE, stampLetter},
    VerbBinding{29, SLOT_UNTERSUCHE, lookAt},
};

}  // namespace zalt
