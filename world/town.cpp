// The town's routines: the purchases, the letter, the dry cleaner's and the
// snack-bar doors.
#include "world/town.h"

#include "command/inventory.h"
#include "platform/ticker.h"
#include "scene/compose.h"
#include "state/state_block.h"
#include "world/progress.h"

namespace zalt {

namespace {

using world::carried;
using world::thing;
using world::thingOf;

// Compares the hotspot alone, and the first match wins: a second entry for the same hotspot under
// another verb would not be found. Returns null when there is none.
template <typename Entry, std::size_t N>
const Entry* entryFor(const Entry (&table)[N], std::int16_t hotspot) {
    for (const Entry& entry : table) {
        if (entry.hotspot == hotspot) return &entry;
    }
    return nullptr;
}

bool doorOpen(std::int16_t hotspot) {
    return thingOf(hotspot).state == STATE_OPEN;
}

// Copies source place, size and screen position into the state block, where the change lasts
// beyond this call. The hotspot number is used directly as an index and must be valid.
void placePiece(const PiecePlace& place) {
    Hotspot& hotspot = stateBlock.hotspots[static_cast<std::size_t>(place.hotspot)];
    hotspot.pieceX = place.piece.sx;
    hotspot.pieceY = place.piece.sy;
    hotspot.width = place.piece.width;
    hotspot.height = place.piece.height;
    hotspot.x = place.piece.dx;
    hotspot.y = place.piece.dy;
}

}  // namespace

// Buying twice does no harm to the deeds: OR leaves a set bit set, and both harmless extinguishers
// share 0x0800. The bed and the table together give 0x0200 | 0x0080 = 0x0280.
void goodBuy(std::int16_t hotspot) {
    const GoodBuy* buy = entryFor(GOOD_BUYS, hotspot);
    if (buy == nullptr) return;
    stateBlock.deedBits = static_cast<std::int16_t>(stateBlock.deedBits | buy->deed);
    thing(buy->homeThing).state = world::STATE_NEW;
    showMessage(buy->text);
    // Null for purchases that keep their old piece; in the table only the solid table has one.
    if (buy->delivered != nullptr) placePiece(*buy->delivered);
}

// Sets no deed; the entry itself names the recorder that gets the text and points.
void badBuy(std::int16_t hotspot) {
    const BadBuy* buy = entryFor(BAD_BUYS, hotspot);
    if (buy != nullptr) buy->record(buy->text, buy->points);
}

void gainItem(std::int16_t hotspot) {
    const TownGood* good = entryFor(TOWN_GOODS, hotspot);
    if (good == nullptr) return;
    addItem(good->item);
    if (good->text != nullptr) showMessage(good->text);
}

// Bound to the mailbox and to the letter in the inventory, so it ignores the hotspot and asks for
// the slot and the letter by name. The slot is tested first, then the stamp; nothing changes until
// both tests pass.
void postLetter(std::int16_t) {
    if (thing(THING_EINWURFSCHLITZ).state == world::STATE_CLOSED) {
        showMessage(PC("Erst den Einwurfschlitz öffnen."));
        return;
    }
    if (carried(world::ITEM_LETTER) != world::LETTER_STAMPED) {
        showMessage(PC("Der Kasten ist nur für frankierte Briefe."));
        return;
    }
    carried(world::ITEM_LETTER) = 0;
    stateBlock.inventoryTop = world::ITEM_NOTE;
    showMessage(PC("Der Brief wird in den nächsten Tagen zugestellt."));
    stateBlock.deedBits = static_cast<std::int16_t>(stateBlock.deedBits | world::DEED_LETTER);
    thing(THING_TYP).state = world::MAN_SHOWN;
}

void dryCleaner(std::int16_t) {
    stateBlock.heroFacing = FACING_TOWARD;
    // Cleared before loadHeroSheet, so the sheet is loaded with the hero already clean.
    stateBlock.heroDirty = 0;
    loadHeroSheet();
    penalizeOzone(PC("Deine Wäsche wäre im Waschsalon auf umweltfreundlichere Weise sauber "
                     "geworden."),
                  2);
}

// A closed door gives no answer at all.
void snackBarDoorLook(std::int16_t hotspot) {
    const SnackBarDoor* door = entryFor(SNACK_BAR_DOORS, hotspot);
    if (door != nullptr && doorOpen(hotspot)) showMessage(door->lookText);
}

// The first door has 1 point and gives a penalty, the second has 0 and just shows its text. The
// hero turns only after really going in.
void snackBarDoor(std::int16_t hotspot) {
    const SnackBarDoor* door = entryFor(SNACK_BAR_DOORS, hotspot);
    if (door == nullptr || !doorOpen(hotspot)) return;
    if (door->points != 0) {
        penalize(door->enterText, door->points);
    } else {
        showMessage(door->enterText);
    }
    stateBlock.heroFacing = FACING_TOWARD;
}

}  // namespace zalt
