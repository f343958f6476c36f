// The automatic save of a room entry, "zalt-auto.gam": the game's block
// written like the saved game, beside it, never over it. The saved game
// "zalt.gam" stays the player's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zalt::host {

constexpr const char* AUTO_SAVE_NAME = "zalt-auto.gam";

// From now on the automatic save is written to and read from autoHostPath
// (empty: the plain name, beside zalt.dat); savedHostPath is where the saved
// game lies (empty: the plain "zalt.gam"), to tell which of the two is newer.
// Set once at start-up; a restart of the game keeps it.
void placeAutoSave(const std::string& autoHostPath, const std::string& savedHostPath);

// The name the game's file functions take for the automatic save.
const char* autoSaveFile();

// Makes the directories above the automatic save, as the player's data
// directory may not exist before the first save; only the player may look
// into them. A failure shows when the save is written.
void makeAutoSaveDirectory();

// The automatic save was written later than the saved game (or there is no
// saved game); false when there is no automatic save.
bool autoSaveIsNewer();

// For the hosts. placeAutoSave keeps both places here, a path of limit bytes
// or more as the plain name.
void keepAutoSavePlaces(const std::string& autoHostPath, const std::string& savedHostPath,
                        std::size_t limit);
// When a plain file last changed, in the host's own ticks, the finer part
// second; false when there is no plain file. Each host has its own.
struct ChangeTime {
    std::int64_t whole = 0;
    std::int64_t part = 0;
};
bool fileChangedAt(const char* path, ChangeTime& when);

}  // namespace zalt::host
