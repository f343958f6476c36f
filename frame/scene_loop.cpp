// Start-up, the start dialog, the scene loop and shut-down.
#include "frame/scene_loop.h"

#include <array>

#include "comfort/load_question.h"
#include "command/notary.h"
#include "command/room_loop.h"
#include "command/save_dialog.h"
#include "frame/auto_save.h"
#include "frame/game_reset.h"
#include "frame/room_entry.h"
#include "platform/blit.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/game_files.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "scene/compose.h"
#include "scene/frame_tables.h"
#include "scene/penalty_animations.h"
#include "scene/title.h"
#include "state/state_block.h"

namespace zalt {

namespace {

constexpr std::int16_t FIRST_ROOM = 1;
constexpr std::int16_t LAST_ROOM = 16;

// One scene routine per room; room 0 does not exist.
constexpr std::array<SceneRoutine, ROOM_COUNT> SCENE_HANDLER_TABLE{
    nullptr,             // 0
    notaryIntroScene,    // 1
    notaryVerdictScene,  // 2
    roomLoop,            // 3
    roomLoop,            // 4
    roomLoop,            // 5
    lolitaScene,         // 6
    roomLoop,            // 7
    roomLoop,            // 8
    roomLoop,            // 9
    roomLoop,            // 10
    roomLoop,            // 11
    roomLoop,            // 12
    roomLoop,            // 13
    roomLoop,            // 14
    roomLoop,            // 15
    trafficJamScene,     // 16
};

bool isRoom(std::int16_t code) {
    return code >= FIRST_ROOM && code <= LAST_ROOM;
}

// The scene chain of one game, from the room the start dialog left in the
// block to SCENE_RESTART or SCENE_QUIT.
std::int16_t playScenes() {
    for (;;) {
        enterRoom(stateBlock.currentRoom);
        if (sceneRoutine(stateBlock.currentRoom) == roomLoop) autoSaveRoom();
        std::int16_t code = sceneRoutine(stateBlock.currentRoom)();
        // A code that names neither a room nor an end of the chain would
        // send the loop into nothing; it ends the game like a restart does.
        if (!isRoom(code) && code != SCENE_QUIT) {
            code = SCENE_RESTART;
        }
        stateBlock.currentRoom = code;
        if (!isRoom(code)) {
            return code;
        }
    }
}

}  // namespace

SceneRoutine sceneRoutine(std::int16_t room) {
    if (!isRoom(room)) {
        return nullptr;
    }
    return SCENE_HANDLER_TABLE[static_cast<std::size_t>(room)];
}

void drawPanel() {
    loadPicture(DISPLAY_PICTURE, *buffers.backgroundBuffer);
    blitOpaque(*buffers.backgroundBuffer, PANEL_BLIT);
    setFillColour(0);
    fillRect(INVENTORY_WINDOW.x, INVENTORY_WINDOW.y, INVENTORY_WINDOW.right(),
             INVENTORY_WINDOW.bottom());
    saveBackground();
    presentFrame();
    restoreScreen();
    presentFrame();
    loadPalette(paletteTable);
}

void startDialog() {
    loadPicture(DISPLAY_PICTURE, *buffers.backgroundBuffer);
    for (int page = 0; page < 2; ++page) {
        blitOpaque(*buffers.backgroundBuffer, START_DIALOG_BLIT);
        presentFrame();
    }
    // After a restart the block still holds the ended chain's scene code; a
    // file that could not be read leaves it there, so the dialog stays until
    // the block names a room to play.
    for (;;) {
        awaitDecision(Decision::startDialog);
        bool hit = false;
        if (pollInput() == KEY_ENTER) {
            const std::int16_t button = hitTest(HOTSPOT_DIALOG_FIRST, 2);
            if (button == 0) {
                // Without a readable new-game file the game begins with the
                // world the program holds, as at the first start, so *Neu*
                // always leads out of the dialog.
                if (!loadGameFile(NEW_GAME_FILE, stateBlock)) resetStateBlock();
                hit = true;
            } else if (button == 1) {
                const GameFileRead read = readGameFile(SAVED_GAME_FILE, stateBlock);
                if (read == GameFileRead::refused) showMessage(SAVED_GAME_DAMAGED);
                if (read == GameFileRead::unreadable) showMessage(SAVED_GAME_UNREADABLE);
                hit = true;
            }
        }
        presentFrame();
        if (hit && isRoom(stateBlock.currentRoom)) {
            break;
        }
    }
    loadHeroSheet();
}

namespace {

// The program's start: the buffers, the screen, the mouse, the font, the
// title (only at the very first start), the panel.
bool startUp(BufferAllocator allocate, bool withTitle) {
    resetStateBlock();
    if (!allocate()) {
        return false;
    }
    // The buffers are new: no room's pictures are in them yet.
    forgetRoomPictures();
    initDisplay();
    initMouse();
    // The font is built even from a sheet that could not be read.
    loadPicture(FONT_PICTURE, *buffers.backgroundBuffer);
    buildFont(*buffers.backgroundBuffer);
    if (withTitle) titleSequence();
    clearScreens();
    initPointer();
    drawPanel();
    return true;
}

// The game chosen in the load question, read as *Laden* reads the saved
// game: true when it names a room to play; a refused file says so on the
// ticker, and the start dialog follows.
bool loadChosenGame(const char* file) {
    if (readGameFile(file, stateBlock) == GameFileRead::refused) {
        showMessage(SAVED_GAME_DAMAGED);
        return false;
    }
    return isRoom(stateBlock.currentRoom);
}

}  // namespace

int runGame(BufferAllocator allocate) {
    if (!startUp(allocate, true)) {
        return 0;
    }
    const char* chosen = nullptr;
    for (;;) {
        if (chosen != nullptr && loadChosenGame(chosen)) {
            loadHeroSheet();
        } else {
            startDialog();
        }
        if (playScenes() != SCENE_QUIT) {
            chosen = nullptr;
            continue;
        }
        // Esc ended the room: quitting, unless the load question asked for it.
        chosen = comfort::takeLoadRequest();
        if (chosen == nullptr) {
            break;
        }
        // A new start of the program, without the title, that keeps the
        // host, the window and the player's settings.
        resetGame();
        if (!startUp(allocate, false)) {
            return 0;
        }
    }

    stopPointer();
    freeBuffers();
    return 0;
}

}  // namespace zalt
