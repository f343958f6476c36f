// The inventory window at the right of the command panel.
#include "command/inventory.h"

#include <cstddef>

#include "platform/blit.h"
#include "platform/display.h"
#include "platform/font.h"
#include "scene/frame_tables.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt {

namespace {

constexpr int INVENTORY_ROWS = 6;
constexpr std::int16_t TEXT_X = 218;
constexpr std::int16_t TEXT_Y = 146;
constexpr std::uint8_t TEXT_COLOUR = 255;

bool isCarried(int item) {
    return stateBlock.carried[static_cast<std::size_t>(item)] != 0;
}

// The first row shows inventoryTop as it is; a number no item has shows nothing.
std::int16_t topItem() {
    const std::int16_t top = stateBlock.inventoryTop;
    // The -1 makes drawInventory show no rows and nextCarried find nothing.
    return top < ITEM_COUNT ? top : -1;
}

}  // namespace

// Searches upwards without wrapping round. With items 2 and 5 carried, 2 gives 5 and 5 gives -1;
// -1 gives -1 again, so calls can be chained past the end.
std::int16_t nextCarried(std::int16_t item) {
    if (item < 0) return -1;
    for (int next = item + 1; next < ITEM_COUNT; ++next) {
        if (isCarried(next)) return static_cast<std::int16_t>(next);
    }
    return -1;
}

void drawInventory() {
    setFillColour(0);
    fillRect(INVENTORY_WINDOW.x, INVENTORY_WINDOW.y, INVENTORY_WINDOW.right(),
             INVENTORY_WINDOW.bottom());
    setTextPos(TEXT_X, TEXT_Y);
    setTextColour(TEXT_COLOUR);
    std::int16_t item = topItem();
    for (int row = 0; row < INVENTORY_ROWS && item != -1; ++row) {
        drawText(hotspotName(stateBlock, HOTSPOT_ITEM_FIRST + item));
        newLine();
        item = nextCarried(item);
    }
}

// Draws and presents twice, once for each display page; after a single pass the other page would
// still hold the old list.
void redrawInventory() {
    drawInventory();
    presentFrame();
    drawInventory();
    presentFrame();
}

// The new item becomes the top row, so it is in view at the next redraw. Nothing is drawn here:
// the room loop redraws after the verb routine. A number outside the table is ignored.
void addItem(std::int16_t item) {
    if (item < 0 || item >= ITEM_COUNT) return;
    stateBlock.carried[static_cast<std::size_t>(item)] = 1;
    stateBlock.inventoryTop = static_cast<std::uint8_t>(item);
}

void scrollInventoryUp() {
    int top = topItem();
    if (top > 0) {
        // Steps down to the nearest carried item: with 3 and 7 carried, 7 goes to 3. The test for
        // 0 comes first and keeps the search inside the table.
        do {
            --top;
        } while (top != 0 && !isCarried(top));
        stateBlock.inventoryTop = static_cast<std::uint8_t>(top);
    }
    redrawInventory();
}

void scrollInventoryDown() {
    const std::int16_t next = nextCarried(topItem());
    // At the last carried item the list stays where it is, with no redraw.
    if (next == -1) return;
    stateBlock.inventoryTop = static_cast<std::uint8_t>(next);
    redrawInventory();
}

}  // namespace zalt
