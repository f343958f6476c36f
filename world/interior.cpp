// Inside the villa: the switch for the garage, the heating upstairs, the
// drawers, the oven and the box with what they hold, the dirty plates and
// the keyboard that is not plugged in.
#include "world/interior.h"

#include <array>
#include <cstdint>

#include "command/default_answer.h"
#include "command/inventory.h"
#include "command/penalties.h"
#include "platform/ticker.h"
#include "state/pc_text.h"
#include "state/state_block.h"
#include "state/world_names.h"
#include "world/progress.h"

namespace zalt {
namespace {

using namespace world;

// Fills the unused place in a drawer; it must be ruled out before carried is called with an item.
constexpr std::int16_t NO_ITEM = -1;
constexpr std::int16_t NO_THING = -1;
constexpr std::int16_t ROOM_UPSTAIRS = 9;
constexpr TextKey NAME_GARAGE = nameKey(PC("Garage "));
constexpr TextKey NAME_CAR = nameKey(PC("Auto "));

// A drawer gives its contents one at a time, in this order.
struct DrawerContent {
    std::int16_t item;
    const char* seen;      // "Untersuche" while this is the next thing to take
    const char* onTaking;  // shown when it is taken, or nullptr
};
struct Drawer {
    std::int16_t thing;
    std::array<DrawerContent, 2> contents;
};
// Traced for the first drawer: the phone book comes first, and taking it points to the key below;
// then the car key is next; with both carried, the drawer counts as empty.
constexpr Drawer DRAWERS[] = {
    {THING_SCHUBLADE_WOHNZIMM_1,
     {{{ITEM_PHONE_BOOK, PC("In der Schublade liegt ein Telefonbuch."),
        PC("Unter dem Telefonbuch entdeckst Du einen Autoschlüssel.")},
       {ITEM_CAR_KEY, PC("Du siehst einen Autoschluessel."), nullptr}}}},
    {THING_SCHUBLADE_WOHNZIMM_2,
     {{{ITEM_LIGHTER, PC("Du siehst ein Feuerzeug."), nullptr}, {NO_ITEM, nullptr, nullptr}}}},
};

// The oven and the box hold one item each; taking the purse makes the bus
// usable (the bus stop becomes a conveyance).
struct Container {
    std::int16_t thing;
    std::int16_t item;
    // The thing whose kind becomes THING_CONVEYANCE when the item is taken, or NO_THING.
    std::int16_t madeConveyance;
};
constexpr Container CONTAINERS[] = {
    {THING_BACKOFEN, ITEM_BOWL, NO_THING},
    {THING_BOX, ITEM_PURSE, THING_HALTESTELLE},
};

std::int16_t thingIndexOf(std::int16_t hotspot) {
    return stateBlock.hotspots[static_cast<std::size_t>(hotspot)].thing;
}

const Drawer* drawerOf(std::int16_t hotspot) {
    for (const Drawer& drawer : DRAWERS) {
        if (drawer.thing == thingIndexOf(hotspot)) return &drawer;
    }
    return nullptr;
}

// The next content still in the open drawer, or nullptr when it is empty.
const DrawerContent* nextInDrawer(const Drawer& drawer) {
    for (const DrawerContent& content : drawer.contents) {
        // The drawer keeps no record of its own: what is left follows from the inventory, so an
        // item whose carried value falls back to 0 lies in the drawer again.
        if (content.item != NO_ITEM && carried(content.item) == 0) return &content;
    }
    return nullptr;
}

}  // namespace

// The garage, the switch, the hotspot's name and the kind of the car key change together; a new
// state of the garage has to set all of them, or the name and the usable things no longer match
// the door. In a state other than open or closed only the noise is heard.
void garageSwitch(std::int16_t) {
    showMessage(PC("Du hörst ein merkwürdiges Geräusch."));
    ThingRecord& garage = thing(THING_GARAGE);
    Hotspot& garageHotspot = stateBlock.hotspots[HOTSPOT_GARAGE];
    if (garage.state == STATE_OPEN) {
        garage.kind = THING_PLAIN;
        garage.state = STATE_CLOSED;
        thing(THING_SCHALTER).state = STATE_CLOSED;
        garageHotspot.name = NAME_GARAGE;
        thing(THING_AUTOSCHLUESSEL).kind = THING_PLAIN;
    } else if (garage.state == STATE_CLOSED) {
        garage.state = STATE_OPEN;
        thing(THING_SCHALTER).state = STATE_OPEN;
        garageHotspot.name = NAME_CAR;
        thing(THING_AUTOSCHLUESSEL).kind = THING_CONVEYANCE;
        garage.kind = THING_CONVEYANCE;
    }
}

// Only from STATE_OPEN does this set the deed bit, clear the entryMessage of room 9 and show the
// praise. After that it answers like a look, and lookAt finds the heating's ANY_STATE row.
void heatingOff(std::int16_t hotspot) {
    ThingRecord& heating = thing(THING_HEIZUNG);
    if (heating.state != STATE_OPEN) {
        lookAt(hotspot);
        return;
    }
    heating.state = STATE_CLOSED;
    stateBlock.deedBits = static_cast<std::int16_t>(stateBlock.deedBits | DEED_HEATING_OFF);
    stateBlock.rooms[ROOM_UPSTAIRS].entryMessage = 0;
    showMessage(PC("Eine gute Idee, die Heizung auszuschalten."));
}

void drawerLook(std::int16_t hotspot) {
    const Drawer* drawer = drawerOf(hotspot);
    if (drawer == nullptr) return;
    // A closed drawer gives the default answer and does not betray its contents.
    if (thingOf(hotspot).state != STATE_OPEN) {
        nothingSpecial(hotspot);
        return;
    }
    const DrawerContent* next = nextInDrawer(*drawer);
    showMessage(next != nullptr ? next->seen : PC("Gääähnende Leere!"));
}

void drawerTake(std::int16_t hotspot) {
    const Drawer* drawer = drawerOf(hotspot);
    if (drawer == nullptr || thingOf(hotspot).state != STATE_OPEN) return;
    const DrawerContent* next = nextInDrawer(*drawer);
    if (next == nullptr) return;
    // next points into the constant table, so its onTaking still belongs to the item just added,
    // although nextInDrawer would now give the following one.
    addItem(next->item);
    if (next->onTaking != nullptr) showMessage(next->onTaking);
}

// Flips only open and closed; full or empty is kept. The oven goes from FULL_CLOSED to FULL_OPEN,
// by takeFromContainer to EMPTY_OPEN, and then closes as EMPTY_CLOSED.
void toggleContainer(std::int16_t hotspot) {
    ThingRecord& container = thingOf(hotspot);
    switch (container.state) {
        case EMPTY_CLOSED:
            container.state = EMPTY_OPEN;
            break;
        case EMPTY_OPEN:
            container.state = EMPTY_CLOSED;
            break;
        case FULL_CLOSED:
            container.state = FULL_OPEN;
            break;
        case FULL_OPEN:
            container.state = FULL_CLOSED;
            break;
        default:
            break;
    }
}

void takeFromContainer(std::int16_t hotspot) {
    for (const Container& container : CONTAINERS) {
        if (container.thing != thingIndexOf(hotspot)) continue;
        ThingRecord& record = thing(container.thing);
        // Closed or already emptied, it gives nothing. The state drops to EMPTY_OPEN below, so a
        // second take stops here.
        if (record.state != FULL_OPEN) return;
        record.state = EMPTY_OPEN;
        if (container.madeConveyance != NO_THING) {
            thing(container.madeConveyance).kind = THING_CONVEYANCE;
        }
        addItem(container.item);
        return;
    }
}

void washPlates(std::int16_t) {
    thing(THING_TELLER).state = STATE_GONE;
    showMessage(PC("Die Teller sind wieder sauber."));
}

// Only the penalty is passed on; the plates keep their state, unlike in washPlates.
void runDishwasher(std::int16_t) {
    penalizeClimate(
        PC("Es lohnt sich nicht, für so wenig Geschirr die Spülmaschine laufen zu lassen!"), 2);
}

void connectKeyboard(std::int16_t) {
    // Leaving STATE_OLD moves the keyboard's look text from its unplugged row to NOTHING_SPECIAL.
    thing(THING_TASTATUR).state = STATE_NEW;
}

}  // namespace zalt
