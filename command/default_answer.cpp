/*
 * Puts one fixed message on the ticker whatever the hotspot, in the shape of a verb routine.
 */
#include "command/default_answer.h"

#include "platform/ticker.h"

namespace zalt {

void nothingSpecial(std::int16_t) {
    showMessage(NOTHING_SPECIAL);
}

}  // namespace zalt
