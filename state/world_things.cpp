/*
 * Flips a hotspot's thing between open and closed, directly in the shared stateBlock.
 */
#include "state/world_things.h"

namespace zalt {

void toggleOpen(std::int16_t hotspot) {
    ThingRecord& record = world::thingOf(hotspot);
    // Two-part states such as EMPTY_OPEN (128 + 1) match neither test.
    if (record.state == STATE_OPEN) {
        record.state = world::STATE_CLOSED;
    } else if (record.state == world::STATE_CLOSED) {
        record.state = STATE_OPEN;
    }
}

}  // namespace zalt
