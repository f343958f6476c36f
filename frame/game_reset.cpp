/*
 * Puts global state back by calling each module's own reset, so runGame can start afresh within
 * the same process.
 */
#include "frame/game_reset.h"

#include "comfort/load_question.h"
#include "comfort/presentation.h"
#include "command/room_loop.h"
#include "frame/room_entry.h"
#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/silent_commands.h"
#include "platform/text_history.h"
#include "platform/ticker.h"
#include "state/pending_penalty.h"
#include "state/state_block.h"
#include "world/telephone.h"

namespace zalt {

void resetGame() {
    // No picture may be loaded or drawn after this until startUp has allocated the buffers again.
    freeBuffers();
    resetStateBlock();
    resetDisplay();
    resetPalette();
    resetBlit();
    resetPointer();
    resetPaletteTable();
    resetText();
    resetTicker();
    resetTextHistory();
    resetPendingPenalty();
    // Also points verbLookup back at the VerbHandlerTable.
    resetRoomLoop();
    resetSilentCommands();
    // With the records cleared, room 15 loads room 12's pictures anew.
    forgetRoomPictures();
    resetWalkColumns();
    resetDialledNumber();
    comfort::resetPresentation();
    comfort::resetLoadQuestion();
}

}  // namespace zalt
