// What the hosts' game directories share: the first steps and the messages
// of a search, and the saved game's place once each host has worked it out.
#include <cstring>

#include "host/auto_save_file.h"
#include "host/game_directory.h"

namespace zalt::host {
namespace {

// Counts as writable until placeSavedGame says otherwise.
bool gameDirectoryWritable = true;

}  // namespace

// Only the first missing part is named, zalt.dat before the pictures; nullptr means both are
// there.
const char* missingGamePart(bool newGameReadable, bool picturesReadable, char separator) {
    if (!newGameReadable) return "zalt.dat is missing or unreadable";
    if (!picturesReadable)
        return separator == '\\' ? "grafik\\ is missing or unreadable"
                                 : "grafik/ is missing or unreadable";
    return nullptr;
}

GameDirectory foundGameDirectory(const std::string& path, GameDirectoryKind kind) {
    GameDirectory game;
    game.path = path;
    game.kind = kind;
    return game;
}

GameDirectory noGameDirectory(const std::string& what, const std::string& searched) {
    GameDirectory game;
    game.error = what + " in " + searched;
    return game;
}

// True ends the search, with either a directory or an error in game. False leaves game untouched,
// and the host has to search for itself. A directory named by the option is final: if a part is
// missing there, no other place is tried.
bool givenGameDirectory(const char* dataOption, const std::string& programDir,
                        const char* (*missingPart)(const std::string& dir), GameDirectory& game) {
    if (dataOption != nullptr) {
        const std::string dir = dataOption;
        const char* missing = missingPart(dir);
        game = missing != nullptr ? noGameDirectory(missing, dir)
                                  : foundGameDirectory(dir, GameDirectoryKind::Given);
        return true;
    }
    if (!programDir.empty()) return false;
    game = noGameDirectory("the program cannot tell where it lies", "no directory");
    return true;
}

std::string savedGamePath(const GameDirectory& game, const char* xdgDataHome, const char* home) {
    return savedGamePlace(game, xdgDataHome, home).path;
}

std::string autoSavePath(const GameDirectory& game, const char* xdgDataHome, const char* home) {
    std::string path = savedGamePath(game, xdgDataHome, home);
    if (path.empty()) return path;
    // Swaps the file name at the end, so the path has to end in SAVED_GAME_NAME.
    return path.substr(0, path.size() - std::strlen(SAVED_GAME_NAME)) + AUTO_SAVE_NAME;
}

void placeSavedGame(const SavedGamePlace& place) {
    // The game directory is writable only when there is neither a path elsewhere nor a reason for
    // refusal. Screenshots ask for this through mayWriteGameDirectory before falling back to the
    // current directory.
    gameDirectoryWritable = place.path.empty() && place.why.empty();
    if (place.why.empty()) {
        placeFile(SAVED_GAME_NAME, place.path);
    } else {
        refuseFile(SAVED_GAME_NAME, place.why.c_str());
    }
}

bool mayWriteGameDirectory() {
    return gameDirectoryWritable;
}

}  // namespace zalt::host
