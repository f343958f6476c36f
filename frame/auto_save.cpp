#include "frame/auto_save.h"

#include "host/auto_save_file.h"
#include "platform/game_files.h"
#include "state/state_block.h"

namespace zalt {

namespace {
// A setting of the edition, not of the game: a restart keeps it.
bool enabled = false;
}  // namespace

void setAutoSave(bool on) {
    enabled = on;
}

bool autoSaveOn() {
    return enabled;
}

void autoSaveRoom() {
    if (!enabled) return;
    host::makeAutoSaveDirectory();
    static_cast<void>(saveGameFile(host::autoSaveFile(), stateBlock));
}

}  // namespace zalt
