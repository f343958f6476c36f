// The scripts inside the villa: the living room (room 4), the kitchen (7),
// the cellar (8) and the hot room upstairs (9).
#pragma once

#include <array>
#include <cstdint>

#include "scene/household.h"
#include "world/house_garden.h"
#include "state/verb_handler_table.h"

namespace zalt {

void garageSwitch(std::int16_t hotspot);
void heatingOff(std::int16_t hotspot);
void drawerLook(std::int16_t hotspot);
void drawerTake(std::int16_t hotspot);
void toggleContainer(std::int16_t hotspot);   // oven and box: opened and closed with their content
void takeFromContainer(std::int16_t hotspot);
void washPlates(std::int16_t hotspot);
void runDishwasher(std::int16_t hotspot);
void connectKeyboard(std::int16_t hotspot);

// Computer (113) and telephone (114) are bound with their routines by the
// terminal and telephone scripts.
inline constexpr std::array INTERIOR_BINDINGS{
    // Room 4, the living room.
    VerbBinding{69, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{70, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{70, SLOT_OEFFNE, toggleOpen},
    VerbBinding{71, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{71, SLOT_BENUTZE, garageSwitch},
    VerbBinding{71, SLOT_OEFFNE, emptyRoutine},
    VerbBinding{72, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{72, SLOT_LIES, readText},
    VerbBinding{73, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{74, SLOT_UNTERSUCHE, drawerLook},
    VerbBinding{74, SLOT_NIMM, drawerTake},
    VerbBinding{74, SLOT_OEFFNE, toggleOpen},
    VerbBinding{75, SLOT_UNTERSUCHE, drawerLook},
    VerbBinding{75, SLOT_NIMM, drawerTake},
    VerbBinding{75, SLOT_OEFFNE, toggleOpen},
    VerbBinding{76, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{76, SLOT_BENUTZE, remark},
    VerbBinding{78, SLOT_OEFFNE, toggleOpen},
    VerbBinding{79, SLOT_OEFFNE, toggleOpen},
    VerbBinding{80, SLOT_OEFFNE, toggleOpen},
    VerbBinding{81, SLOT_OEFFNE, toggleOpen},
    VerbBinding{82, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{83, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{83, SLOT_SETZE, remark},
    VerbBinding{84, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{84, SLOT_SETZE, remark},
    // Room 7, the kitchen.
    VerbBinding{93, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{93, SLOT_NIMM, takeItem},
    VerbBinding{93, SLOT_BENUTZE, whipCream},
    VerbBinding{94, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{94, SLOT_NIMM, remark},
    VerbBinding{94, SLOT_BENUTZE, washPlates},
    VerbBinding{95, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{95, SLOT_BENUTZE, remark},
    VerbBinding{96, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{96, SLOT_BENUTZE, washPlates},
    VerbBinding{97, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{97, SLOT_NIMM, takeFromContainer},
    VerbBinding{97, SLOT_BENUTZE, remark},
    VerbBinding{97, SLOT_OEFFNE, toggleContainer},
    VerbBinding{98, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{98, SLOT_BENUTZE, runDishwasher},
    VerbBinding{99, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{99, SLOT_OEFFNE, remark},
    VerbBinding{101, SLOT_OEFFNE, toggleOpen},
    VerbBinding{102, SLOT_OEFFNE, toggleOpen},
    // Room 8, the cellar.
    VerbBinding{103, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{103, SLOT_BENUTZE, remark},
    VerbBinding{104, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{105, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{107, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{107, SLOT_BENUTZE, cellarHeater},
    // Room 9, upstairs.
    VerbBinding{108, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{109, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{109, SLOT_NIMM, takeFromContainer},
    VerbBinding{109, SLOT_OEFFNE, toggleContainer},
    VerbBinding{110, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{111, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{111, SLOT_LIES, readText},
    VerbBinding{112, SLOT_OEFFNE, openWindowWhileHeating},
    VerbBinding{113, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{115, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{115, SLOT_BENUTZE, heatingOff},
    VerbBinding{115, SLOT_OEFFNE, heatingOff},
    VerbBinding{116, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{116, SLOT_BENUTZE, connectKeyboard},
    VerbBinding{117, SLOT_BENUTZE, emptyRoutine},
    VerbBinding{118, SLOT_OEFFNE, toggleOpen},
    VerbBinding{118, SLOT_GEHE, birdDies},  // only while the heat is on and the bird alive
    VerbBinding{119, SLOT_UNTERSUCHE, lookAt},
};

}  // namespace zalt
