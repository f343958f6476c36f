// The save dialog over the inventory window, with the penalty bar.
#include "command/save_dialog.h"

#include <algorithm>

#include "command/inventory.h"
#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/game_files.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "scene/frame_tables.h"
#include "state/state_block.h"

namespace zalt {

namespace {

constexpr std::int16_t BAR_BOTTOM = PENALTY_BAR_Y + PENALTY_BAR_HEIGHT - 1;
// The bar ends at the box's right edge, however many points a saved game brings.
constexpr int BAR_RIGHT_LIMIT = SAVE_DIALOG_BLIT.dx + SAVE_DIALOG_BLIT.width - 1;

constexpr std::int16_t BUTTON_NO = 0;
constexpr std::int16_t BUTTON_SAVE = 1;

void drawSaveBox() {
    blitOpaque(*buffers.backgroundBuffer, SAVE_DIALOG_BLIT);
    const int points = stateBlock.penaltyCount;
    if (points > 0) {
        const int right = std::min(PENALTY_BAR_X - 1 + PENALTY_BAR_STEP * points, BAR_RIGHT_LIMIT);
        fillRect(PENALTY_BAR_X, PENALTY_BAR_Y, static_cast<std::int16_t>(right), BAR_BOTTOM);
    }
    presentFrame();
}

}  // namespace

void saveDialog() {
    loadPicture(DISPLAY_PICTURE, *buffers.backgroundBuffer);
    setFillColour(PENALTY_BAR_COLOUR);
    drawSaveBox();
    drawSaveBox();

    std::int16_t button = -1;
    int saved = 0;
    while (button != BUTTON_NO && button != BUTTON_SAVE) {
        awaitDecision(Decision::saveDialog);
        if (pollInput() == KEY_ENTER) {
            button = hitTest(HOTSPOT_DIALOG_FIRST, 2);
            if (button == BUTTON_SAVE) saved = saveGameFile(SAVED_GAME_FILE, stateBlock);
        }
        presentFrame();
    }
    // The dialog closes as after any save, then the ticker says it failed.
    if (saved != 0) {
        redrawInventory();
        showMessage(saved == SAVE_OVER_UNREADABLE ? SAVED_GAME_UNREADABLE : SAVE_FAILED);
    }
}

}  // namespace zalt
