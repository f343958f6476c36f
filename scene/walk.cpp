// The hero's walk to an object: across first, stepping down off the floor's
// back edge where it bars the way, then up or down, one step per frame.
#include "scene/walk.h"

#include "platform/display.h"
#include "platform/input.h"
#include "scene/compose.h"
#include "state/state_block.h"

namespace zalt {

namespace {

constexpr int FOOT_LEFT = 20;                // columns of the footprint left of heroX
constexpr int FOOT_RIGHT = 18;               // and right of it
constexpr int FLOOR_END = ROOM_VIEW_HEIGHT;  // the room view ends above this row

}  // namespace

bool isStandable(std::int16_t x, std::int16_t y) {
    if (y >= FLOOR_END) return false;
    for (int c = x - FOOT_LEFT; c <= x + FOOT_RIGHT; ++c) {
        // Beyond the screen counts as closed floor.
        if (c < 0 || c >= SCREEN_WIDTH) return false;
        if (y < walkColumns[c]) return false;
    }
    return true;
}

void advanceWalkCycle() {
    stateBlock.heroStep = static_cast<std::int16_t>((stateBlock.heroStep + 1) % 24);
}

void walkTo(std::int16_t hotspot) {
    if (hotspot < 0 || hotspot >= HOTSPOT_COUNT) return;
    StateBlock& block = stateBlock;
    const Hotspot& target = block.hotspots[static_cast<std::size_t>(hotspot)];
    const std::int16_t tx = target.walkX;
    const std::int16_t ty = target.walkY;

    // The way across is chosen once: a hero who overshoots does not turn back.
    const std::int16_t across = block.heroX > tx ? FACING_LEFT : FACING_RIGHT;
    for (;;) {
        const std::int16_t upDown = block.heroY > ty ? FACING_AWAY : FACING_TOWARD;
        if (block.heroX != tx) {
            const auto ahead = static_cast<std::int16_t>(
                block.heroX + FACING_STEPS[static_cast<std::size_t>(across)].x);
            const auto below = static_cast<std::int16_t>(block.heroY + 1);
            if (isStandable(ahead, block.heroY)) {
                block.heroFacing = across;
                block.heroX = ahead;
            } else if (isStandable(block.heroX, below)) {
                block.heroFacing = FACING_TOWARD;
                block.heroY = below;
            }
        } else if (block.heroY != ty) {
            const auto next = static_cast<std::int16_t>(
                block.heroY + FACING_STEPS[static_cast<std::size_t>(upDown)].y);
            if (isStandable(block.heroX, next)) {
                block.heroFacing = upDown;
                block.heroY = next;
            }
        }
        composeScene();
        advanceWalkCycle();
        presentFrame();
        if (block.heroX == tx && block.heroY == ty) break;
        // Any key or click ends the walk; it is spent on that.
        if (pollInput() != 0) break;
    }

    block.heroX = tx;
    block.heroY = ty;
    block.heroFacing = target.walkFacing;
    composeScene();
    presentFrame();
    composeScene();
    presentFrame();
}

}  // namespace zalt
