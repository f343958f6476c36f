// The pointer hit test of every dialog, the panel and the rooms.
#include "platform/hit_test.h"

#include "platform/input.h"
#include "state/state_block.h"

namespace zalt {

namespace {

bool clickable(const Hotspot& hotspot) {
    // A hotspot with either of these masks is skipped, so the search goes on to later hotspots
    // that share its rectangle.
    if (hotspot.showMask == MASK_REMOVED || hotspot.showMask == MASK_DECOR) return false;
    // This range test must come before the lookup below, where thing is an index into
    // stateBlock.things.
    if (hotspot.thing < 0 || hotspot.thing >= THING_COUNT) return false;
    return stateBlock.things[static_cast<std::size_t>(hotspot.thing)].state != STATE_GONE;
}

// The right and bottom edges are outside: x 10 with width 5 holds 10 to 14, and a width of 0 holds
// nothing.
bool holds(const Hotspot& hotspot, int x, int y) {
    return hotspot.x <= x && x < hotspot.x + hotspot.width && hotspot.y <= y &&
           y < hotspot.y + hotspot.height;
}

}  // namespace

std::int16_t hitTest(std::int16_t first, std::int16_t count) {
    return hitTestAt(first, count, pointer.pointerX, pointer.pointerY);
}

std::int16_t hitTestAt(std::int16_t first, std::int16_t count, int x, int y) {
    for (int position = 0; position < count; ++position) {
        const int index = first + position;
        if (index < 0) continue;
        if (index >= HOTSPOT_COUNT) break;
        const Hotspot& hotspot = stateBlock.hotspots[static_cast<std::size_t>(index)];
        // The result counts from first, not from the table's start: with first 20, a hit at index
        // 23 returns 3.
        if (holds(hotspot, x, y) && clickable(hotspot)) return static_cast<std::int16_t>(position);
    }
    return -1;
}

}  // namespace zalt
