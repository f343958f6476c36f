// The names come from the hit tests the room loop itself runs.
#include "comfort/pointer_names.h"

#include <algorithm>
#include <cstring>

#include "host/screen.h"
#include "platform/hit_test.h"
#include "platform/text_catalogue.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt::comfort {

namespace {

// Button positions count from HOTSPOT_PANEL_FIRST: the verbs are the first nine, and 17 to 22 are
// the six inventory rows.
constexpr std::int16_t PANEL_BUTTONS = 23;
constexpr std::int16_t VERB_BUTTONS = 9;
constexpr std::int16_t INVENTORY_ROW_FIRST = 17;
constexpr std::int16_t INVENTORY_ROW_LAST = 22;
// The pointer is drawn from its point down and to the right.
constexpr int ABOVE_POINTER = 2;
constexpr int POINTER_HEIGHT = 8;

bool isCarried(int item) {
    return item >= 0 && item < ITEM_COUNT &&
           stateBlock.carried[static_cast<std::size_t>(item)] != 0;
}

// The item an inventory row shows, as the inventory counts its rows.
std::int16_t itemInRow(int row) {
    // inventoryTop is the item in row 0, and each further row moves on to the next carried item.
    // With top 3 and items 3, 5 and 9 carried, row 2 gives 9 and row 3 gives -1. Once -1, it stays
    // -1.
    int item = stateBlock.inventoryTop < ITEM_COUNT ? stateBlock.inventoryTop : -1;
    for (int r = 0; r < row && item >= 0; ++r) {
        int next = item + 1;
        while (next < ITEM_COUNT && !isCarried(next)) ++next;
        item = next < ITEM_COUNT ? next : -1;
    }
    return static_cast<std::int16_t>(item);
}

// hotspot is set last, after the range and the trimmed name have passed, so callers need to test
// only that field: it is -1 for a bad index and for a blank name, even where name is already
// filled.
PointerName named(int hotspot) {
    PointerName out;
    if (hotspot < 0 || hotspot >= HOTSPOT_COUNT) return out;
    out.name = localized(hotspotName(stateBlock, hotspot));
    std::size_t length = std::strlen(out.name);
    while (length > 0 && out.name[length - 1] == ' ') --length;
    if (length == 0) return out;
    out.hotspot = static_cast<std::int16_t>(hotspot);
    out.nameLength = length;
    return out;
}

// bottom is exclusive: the box ends on the row before it. Clamping moves the box back onto the
// screen at the edges, so it need not be centred there.
Box labelBox(const PointerName& name, int centreX, int bottom) {
    const int width = inkWidth(name.name, name.nameLength) + 2;
    const int height = TEXT_HEIGHT + 2;
    return {std::clamp(centreX - width / 2, 0, SCREEN_WIDTH - width),
            std::clamp(bottom - height, 0, SCREEN_HEIGHT - height), width, height};
}

}  // namespace

PointerName objectNameAt(int x, int y) {
    const int roomNumber = stateBlock.currentRoom;
    if (roomNumber < 0 || roomNumber >= ROOM_COUNT) return {};
    PointerName out;
    if (y < ROOM_VIEW_HEIGHT) {
        const RoomRecord& room = stateBlock.rooms[static_cast<std::size_t>(roomNumber)];
        // A position within the room's own hotspots, hence the room's first index is added before
        // the name is looked up.
        const int position = hitTestAt(room.firstHotspot, room.hotspotCount, x, y);
        if (position >= 0) out = named(room.firstHotspot + position);
    } else {
        const int button = hitTestAt(HOTSPOT_PANEL_FIRST, PANEL_BUTTONS, x, y);
        if (button >= INVENTORY_ROW_FIRST && button <= INVENTORY_ROW_LAST) {
            const int item = itemInRow(button - INVENTORY_ROW_FIRST);
            if (item >= 0) out = named(HOTSPOT_ITEM_FIRST + item);
            // An empty row, or an item without a name, shows nothing.
            if (out.hotspot < 0) return {};
            // On the item's own row, over the game's text of it, so that it
            // covers neither the row above nor the arrows.
            const Hotspot& row =
                stateBlock.hotspots[static_cast<std::size_t>(HOTSPOT_PANEL_FIRST + button)];
            const int width = inkWidth(out.name, out.nameLength) + 2;
            // One pixel up and left of the row, because drawPointerName moves the text in by one
            // for the outline; the name then starts at the row's own corner.
            out.label = {std::clamp(row.x - 1, 0, SCREEN_WIDTH - width), row.y - 1, width,
                         TEXT_HEIGHT + 2};
            out.ink = INK_YELLOW;
            return out;
        }
    }
    // Reached by panel buttons that are not inventory rows as well; they name nothing here.
    if (out.hotspot < 0) return {};
    // labelBox has already clamped the top to 0, so the test for room above works out the
    // unclamped top again.
    out.label = labelBox(out, x, y - ABOVE_POINTER);
    // No room above: below the pointer instead.
    if (y - ABOVE_POINTER - out.label.height < 0)
        out.label.y = std::min(y + POINTER_HEIGHT + 1, SCREEN_HEIGHT - out.label.height);
    return out;
}

PointerName verbNameAt(int x, int y) {
    const int button = hitTestAt(HOTSPOT_PANEL_FIRST, VERB_BUTTONS, x, y);
    if (button < 0) return {};
    PointerName out = named(HOTSPOT_PANEL_FIRST + button);
    if (out.hotspot < 0) return {};
    const Hotspot& hotspot = stateBlock.hotspots[static_cast<std::size_t>(out.hotspot)];
    // The bottom given is one row above the button, which leaves a free row between the two.
    out.label = labelBox(out, hotspot.x + hotspot.width / 2, hotspot.y - 1);
    return out;
}

// An empty result draws nothing, so compose can pass on what the lookups return without testing
// it.
void drawPointerName(Canvas& canvas, const PointerName& name) {
    if (name.hotspot < 0) return;
    drawOutlined(canvas, name.label.x + 1, name.label.y + 1, name.name, name.nameLength, name.ink,
                 INK_BLACK);
}

}  // namespace zalt::comfort
