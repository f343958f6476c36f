// The house front, the garden, the items, and the progress model: how the
// villa looks as the tasks get done, and when the certificate is handed over.
#include "world/house_garden.h"

#include <cstdint>

#include "command/inventory.h"
#include "platform/ticker.h"
#include "scene/compose.h"
#include "state/pc_text.h"
#include "state/state_block.h"
#include "world/progress.h"

namespace zalt {
namespace {

using namespace world;

// What "Nimm" gives where the object simply goes into the inventory.
struct Taking {
    std::int16_t thing;
    std::int16_t item;
    std::int16_t lolitaBit;  // 0: none
};
constexpr Taking TAKINGS[] = {
    {THING_FAHRRADPUMPE, ITEM_PUMP, 0},
    {THING_ERDBEEREN, ITEM_STRAWBERRIES, LOLITA_STRAWBERRIES},  // they stay in the garden
    {THING_SCHNEEBESEN, ITEM_WHISK, 0},
};

// One step of the bicycle's state, in which EMPTY and FULL stand for the tyre, CLOSED and OPEN for
// the lock.
struct StateChange {
    std::int16_t from;
    std::int16_t to;
};
constexpr StateChange TYRE_PUMPED[] = {{EMPTY_CLOSED, FULL_CLOSED}, {EMPTY_OPEN, FULL_OPEN}};
constexpr StateChange LOCK_OPENED[] = {{EMPTY_CLOSED, EMPTY_OPEN}, {FULL_CLOSED, FULL_OPEN}};

void setInventoryTop(std::int16_t item) {
    stateBlock.inventoryTop = static_cast<std::uint8_t>(item);
}

}  // namespace

void emptyRoutine(std::int16_t) {}

void busStopLook(std::int16_t) {
    if (stateBlock.currentRoom == 5) {
        showMessage(PC("Du bist zu weit entfernt!"));
    } else {
        showMessage(PC("Buslinie Stadtmitte und zurück."));
    }
}

// Works out the house's state from deedBits at the moment of looking, and before lookAt picks the
// text by that state. With no bit of HOUSE_MASK set the state stays as it was.
void villaCondition(std::int16_t hotspot) {
    const auto done = static_cast<std::int16_t>(stateBlock.deedBits & HOUSE_MASK);
    if (done == HOUSE_MASK) {
        thing(THING_HAUS).state = STATE_NEW;
    } else if (done != 0) {
        thing(THING_HAUS).state = STATE_IMPROVED;
    }
    lookAt(hotspot);
}

void certificateMan(std::int16_t) {
    if ((stateBlock.deedBits & CERTIFICATE_MASK) != CERTIFICATE_MASK) {
        showMessage(
            PC("Der freundliche Mann hat das Umweltzertifikat, gibt es Dir aber erst, "
               "wenn das Haus völlig in Ordnung ist."));
        return;
    }
    showMessage(PC("Der freundliche Mann überreicht Dir das Umweltzertifikat."));
    // The question is asked only without DEED_RAIL_SEAT. With that bit, or on a no, gameFinished
    // is set; a yes leaves it alone.
    if ((stateBlock.deedBits & DEED_RAIL_SEAT) != 0 ||
        !askYesNo(PC("Möchtest Du mit dem Flugzeug zum Notar nach Frankfurt fliegen?"))) {
        stateBlock.gameFinished = 1;
    }
}

// A thing without a row in TAKINGS gives nothing. The thing's own state is not touched, and a
// lolitaBit of 0 leaves lolitaBits as they were.
void takeItem(std::int16_t hotspot) {
    const std::int16_t thingIndex = stateBlock.hotspots[static_cast<std::size_t>(hotspot)].thing;
    for (const Taking& taking : TAKINGS) {
        if (taking.thing != thingIndex) continue;
        addItem(taking.item);
        stateBlock.lolitaBits = static_cast<std::int16_t>(stateBlock.lolitaBits | taking.lolitaBit);
        return;
    }
}

// Takes the one step that fits the current state. From EMPTY_CLOSED the lock gives EMPTY_OPEN and
// the tyre then FULL_OPEN; the other order goes by way of FULL_CLOSED. A part already mended
// matches no row and changes nothing.
void mendBicycle(BicyclePart part) {
    ThingRecord& bicycle = thing(THING_FAHRRAD);
    // Both tables must keep the same length, or the conditional no longer yields an array to loop
    // over and this fails to compile.
    for (const StateChange& change : part == BicyclePart::tyre ? TYRE_PUMPED : LOCK_OPENED) {
        if (bicycle.state != change.from) continue;
        bicycle.state = change.to;
        if (change.to == FULL_OPEN) bicycle.kind = THING_CONVEYANCE;
        return;
    }
}

void pumpTyre(std::int16_t) {
    mendBicycle(BicyclePart::tyre);
    showMessage(PC("Der Reifen ist wieder OK."));
}

void garageWithKey(std::int16_t) {
    if (thing(THING_GARAGE).state == STATE_OPEN && carried(ITEM_CAR_KEY) != 0) {
        showMessage(PC("Wow - ein Cabrio."));
    }
}

void compostLeaves(std::int16_t) {
    thing(THING_LAUBHAUFEN).state = STATE_GONE;
    showMessage(PC("Der Haufen ist im Kompost gut aufgehoben."));
    stateBlock.heroDirty = 1;
    loadHeroSheet();
}

void writeLetter(std::int16_t) {
    carried(ITEM_PAPER) = 0;
    addItem(ITEM_LETTER);
}

// carried holds an item's condition as well as its possession, so the stamped letter overwrites
// its entry instead of passing through addItem, and the inventory top is set separately.
void stampLetter(std::int16_t) {
    carried(ITEM_STAMP) = 0;
    carried(ITEM_LETTER) = LETTER_STAMPED;
    setInventoryTop(ITEM_LETTER);
}

void pourCream(std::int16_t) {
    carried(ITEM_CREAM) = 0;
    carried(ITEM_BOWL) = BOWL_CREAM;
    setInventoryTop(ITEM_BOWL);
}

void whipCream(std::int16_t) {
    // With no cream in the bowl, or once it is whipped, nothing happens; the message and the bit
    // need pourCream first.
    if (carried(ITEM_BOWL) != BOWL_CREAM) return;
    carried(ITEM_BOWL) = BOWL_WHIPPED;
    setInventoryTop(ITEM_BOWL);
    showMessage(PC("Erste Sahne!"));
    stateBlock.lolitaBits = static_cast<std::int16_t>(stateBlock.lolitaBits | LOLITA_CREAM);
}

}  // namespace zalt
