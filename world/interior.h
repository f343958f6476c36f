// The scripts inside the villa: the living room (room 4), the kitchen (7),
// the cellar (8) and the hot room upstairs (9).
#pragma once

#include <array>
#include <cstdint>

#include "scene/household.h"
#include "state/verb_handler_table.h"
#include "world/house_garden.h"

namespace zalt {

// Bound to "Benutze" of the living room switch and works as a toggle: one use opens the garage,
// the next closes it. The hotspot is ignored, as the routine works on fixed things. garageWithKey
// answers only while the garage is open.
void garageSwitch(std::int16_t hotspot);
// Bound to both "Benutze" and "Öffne" of the heating upstairs, and neither turns it on again. The
// hotspot matters only when the heating is already off, for the call of lookAt.
void heatingOff(std::int16_t hotspot);
// Serves both living room drawers; the hotspot selects which. It takes nothing out, so the item it
// names is the one drawerTake would give next.
void drawerLook(std::int16_t hotspot);
// Gives one item per call and needs the drawer in STATE_OPEN; the drawers bind toggleOpen for
// that. For a closed or empty drawer it stays silent, where drawerLook still answers.
void drawerTake(std::int16_t hotspot);
// The state of these things tells both whether they are open and whether they are full, and
// takeFromContainer relies on the two being kept apart. A state outside those four is left as it
// is.
void toggleContainer(std::int16_t hotspot);  // oven and box: opened and closed with their content
// Needs the container open and full; otherwise nothing is shown or changed. A further container
// needs a row in CONTAINERS, a starting state of the FULL kind, and bindings for taking and
// opening.
void takeFromContainer(std::int16_t hotspot);
// Bound to the sink as well as to the plates, so it must not look up the plates through the
// hotspot: with the sink's hotspot it would change the wrong thing.
void washPlates(std::int16_t hotspot);
// Calls penalizeClimate anew on every use, as no state here remembers an earlier run.
void runDishwasher(std::int16_t hotspot);
// Sets a fixed state instead of toggling, so using the keyboard again leaves it connected. Its
// look text in the descriptions depends on this state.
void connectKeyboard(std::int16_t hotspot);

// Computer (113) and telephone (114) are bound with their routines by the
// terminal and telephone scripts.
inline constexpr std::array INTERIOR_BINDINGS{
    // Room 4, the living room.
    VerbBinding{HOTSPOT_BILD, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_FENSTER_WOHNZIMM, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_FENSTER_WOHNZIMM, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_SCHALTER, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_SCHALTER, SLOT_BENUTZE, garageSwitch},
    VerbBinding{HOTSPOT_SCHALTER, SLOT_OEFFNE, emptyRoutine},
    VerbBinding{HOTSPOT_FOTO, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_FOTO, SLOT_LIES, readText},
    VerbBinding{HOTSPOT_AQUARIUM, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_SCHUBLADE_WOHNZIMM_1, SLOT_UNTERSUCHE, drawerLook},
    VerbBinding{HOTSPOT_SCHUBLADE_WOHNZIMM_1, SLOT_NIMM, drawerTake},
    VerbBinding{HOTSPOT_SCHUBLADE_WOHNZIMM_1, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_SCHUBLADE_WOHNZIMM_2, SLOT_UNTERSUCHE, drawerLook},
    VerbBinding{HOTSPOT_SCHUBLADE_WOHNZIMM_2, SLOT_NIMM, drawerTake},
    VerbBinding{HOTSPOT_SCHUBLADE_WOHNZIMM_2, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_RISS, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_RISS, SLOT_BENUTZE, remark},
    VerbBinding{HOTSPOT_TUER_WOHNZIMM_1, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TUER_WOHNZIMM_2, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TUER_WOHNZIMM_3, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TUER_WOHNZIMM_4, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TISCH_WOHNZIMM, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_SESSEL_WOHNZIMM_1, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_SESSEL_WOHNZIMM_1, SLOT_SETZE, remark},
    VerbBinding{HOTSPOT_SESSEL_WOHNZIMM_2, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_SESSEL_WOHNZIMM_2, SLOT_SETZE, remark},
    // Room 7, the kitchen.
    VerbBinding{HOTSPOT_SCHNEEBESEN, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_SCHNEEBESEN, SLOT_NIMM, takeItem},
    VerbBinding{HOTSPOT_SCHNEEBESEN, SLOT_BENUTZE, whipCream},
    VerbBinding{HOTSPOT_TELLER, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_TELLER, SLOT_NIMM, remark},
    VerbBinding{HOTSPOT_TELLER, SLOT_BENUTZE, washPlates},
    VerbBinding{HOTSPOT_WASSERHAHN, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_WASSERHAHN, SLOT_BENUTZE, remark},
    VerbBinding{HOTSPOT_SPUELE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_SPUELE, SLOT_BENUTZE, washPlates},
    VerbBinding{HOTSPOT_BACKOFEN, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_BACKOFEN, SLOT_NIMM, takeFromContainer},
    VerbBinding{HOTSPOT_BACKOFEN, SLOT_BENUTZE, remark},
    VerbBinding{HOTSPOT_BACKOFEN, SLOT_OEFFNE, toggleContainer},
    VerbBinding{HOTSPOT_SPUELMASCHINE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_SPUELMASCHINE, SLOT_BENUTZE, runDishwasher},
    VerbBinding{HOTSPOT_KUEHLSCHRANK_KUECHE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_KUEHLSCHRANK_KUECHE, SLOT_OEFFNE, remark},
    VerbBinding{HOTSPOT_TUER_KUECHE_1, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TUER_KUECHE_2, SLOT_OEFFNE, toggleOpen},
    // Room 8, the cellar.
    VerbBinding{HOTSPOT_FEUERLOESCHER_KELLER, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_FEUERLOESCHER_KELLER, SLOT_BENUTZE, remark},
    VerbBinding{HOTSPOT_HEIZANLAGE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_STECKDOSE, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_ELEKTROHEIZUNG, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_ELEKTROHEIZUNG, SLOT_BENUTZE, cellarHeater},
    // Room 9, upstairs.
    VerbBinding{HOTSPOT_POSTER, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_BOX, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_BOX, SLOT_NIMM, takeFromContainer},
    VerbBinding{HOTSPOT_BOX, SLOT_OEFFNE, toggleContainer},
    VerbBinding{HOTSPOT_VOGEL, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_PINWAND, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_PINWAND, SLOT_LIES, readText},
    VerbBinding{HOTSPOT_FENSTER_COMPUTER, SLOT_OEFFNE, openWindowWhileHeating},
    VerbBinding{HOTSPOT_COMPUTER, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_HEIZUNG, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_HEIZUNG, SLOT_BENUTZE, heatingOff},
    VerbBinding{HOTSPOT_HEIZUNG, SLOT_OEFFNE, heatingOff},
    VerbBinding{HOTSPOT_TASTATUR, SLOT_UNTERSUCHE, lookAt},
    VerbBinding{HOTSPOT_TASTATUR, SLOT_BENUTZE, connectKeyboard},
    VerbBinding{HOTSPOT_STUHL, SLOT_BENUTZE, emptyRoutine},
    VerbBinding{HOTSPOT_TUER_COMPUTER, SLOT_OEFFNE, toggleOpen},
    VerbBinding{HOTSPOT_TUER_COMPUTER, SLOT_GEHE,
                birdDies},  // only while the heat is on and the bird alive
    VerbBinding{HOTSPOT_BETT_COMPUTER, SLOT_UNTERSUCHE, lookAt},
};

}  // namespace zalt
