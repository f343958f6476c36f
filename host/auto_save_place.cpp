// The automatic save's place and age, alike for every host.
#include <cstring>

#include "host/auto_save_file.h"
#include "host/game_directory.h"

namespace zalt::host {
namespace {

// Longer than any host's path: placed at start-up, read while the game runs.
constexpr std::size_t PLACE_LIMIT = 4096;
char autoPath[PLACE_LIMIT]{};
char savedPath[PLACE_LIMIT]{};

// The plain name stands in when the path is empty or too long for either bound. Staying below
// PLACE_LIMIT leaves room for the ending zero that the copy takes along.
void keep(char (&into)[PLACE_LIMIT], const std::string& path, const char* plain,
          std::size_t limit) {
    const bool fits = !path.empty() && path.size() < limit && path.size() < PLACE_LIMIT;
    const char* chosen = fits ? path.c_str() : plain;
    std::memcpy(into, chosen, std::strlen(chosen) + 1);
}

// An empty buffer means keepAutoSavePlaces has not run yet; the plain name serves until then.
const char* savedFile() {
    return savedPath[0] != 0 ? savedPath : SAVED_GAME_NAME;
}

}  // namespace

void keepAutoSavePlaces(const std::string& autoHostPath, const std::string& savedHostPath,
                        std::size_t limit) {
    keep(autoPath, autoHostPath, AUTO_SAVE_NAME, limit);
    keep(savedPath, savedHostPath, SAVED_GAME_NAME, limit);
}

const char* autoSaveFile() {
    return autoPath[0] != 0 ? autoPath : AUTO_SAVE_NAME;
}

bool autoSaveIsNewer() {
    ChangeTime autoTime;
    ChangeTime savedTime;
    if (!fileChangedAt(autoSaveFile(), autoTime)) return false;
    // The order of the two checks matters: here the automatic save is known to exist, so a missing
    // saved game makes it the newer one.
    if (!fileChangedAt(savedFile(), savedTime)) return true;
    // The finer part decides only between equal whole ticks: 100 and 5 against 100 and 3 is newer,
    // 99 and 9 is not. Equal times give false, so a tie goes to the saved game.
    return autoTime.whole != savedTime.whole ? autoTime.whole > savedTime.whole
                                             : autoTime.part > savedTime.part;
}

}  // namespace zalt::host
