// Where the game's files live on this machine: the game directory with the
// read-only files (zalt.dat, grafik/) and the place of the saved game.
// Worked out once at start-up, before the game runs.
#pragma once

#include <string>

namespace zalt::host {

// How the game directory was found.
enum class GameDirectoryKind {
    Given,      // --data DIR
    Beside,     // the program's own directory (the build tree)
    Installed,  // ../share/zalt or ../share/games/zalt from the program's directory
};

struct GameDirectory {
    std::string path;  // empty when none was found
    GameDirectoryKind kind = GameDirectoryKind::Beside;
    std::string error;  // why none was found, naming every directory searched
};

// The saved game's plain name, as the game asks for it.
constexpr const char* SAVED_GAME_NAME = "zalt.gam";

// For each host's findGameDirectory: what a directory lacks of the game's
// files (told the host's way, with its separator after grafik), or null when
// it holds them; a directory found; none, saying what was missing where.
const char* missingGamePart(bool newGameReadable, bool picturesReadable, char separator);
GameDirectory foundGameDirectory(const std::string& path, GameDirectoryKind kind);
GameDirectory noGameDirectory(const std::string& what, const std::string& searched);
// What every host's search decides first: the directory --data names (found,
// or what it lacks), and none for a program that cannot tell where it lies.
// False when neither decides and the search goes on beside the program.
bool givenGameDirectory(const char* dataOption, const std::string& programDir,
                        const char* (*missingPart)(const std::string& dir), GameDirectory& game);

// The directory of the running program; empty when the system does not say.
std::string programDirectory();

// The game directory: the one given by --data (dataOption, or nullptr), else
// programDir when zalt.dat lies there, else programDir/../share/zalt (the
// GNU layout), else programDir/../share/games/zalt (Debian's games layout).
// It must hold a readable zalt.dat and a readable grafik/ directory.
GameDirectory findGameDirectory(const char* dataOption, const std::string& programDir);

// Where "zalt.gam" goes: empty for beside zalt.dat (a game directory of the
// player's own that can be written), else $XDG_DATA_HOME/zalt/zalt.gam, with
// HOME/.local/share when XDG_DATA_HOME is unset, empty or not absolute. An
// installed game directory belongs to the system, so it is never written,
// whoever plays. Empty as well when neither variable gives a place. On Windows
// the variables mean nothing: the player's folder (%APPDATA%\Zalt, or the
// program's own beside portable.txt) holds it.
std::string savedGamePath(const GameDirectory& game, const char* xdgDataHome, const char* home);
// Where the automatic save "zalt-auto.gam" goes: always beside "zalt.gam"
// (empty for beside zalt.dat, as for the saved game).
std::string autoSavePath(const GameDirectory& game, const char* xdgDataHome, const char* home);

// Where zalt.gam goes, with the reason when there is no place for it.
struct SavedGamePlace {
    std::string path;  // empty: beside zalt.dat (or nowhere, when why says so)
    std::string why;   // empty when a place was found
};
// As savedGamePath, and for an installed game without a usable place the
// reason (HOME unset or not absolute). The place is never the game
// directory itself.
SavedGamePlace savedGamePlace(const GameDirectory& game, const char* xdgDataHome, const char* home);

// Makes zalt.gam go where the place says: placeFile for a path; with a reason,
// every save fails and says why on stderr, and Laden finds no saved game. In
// both cases the game directory is not the player's to write (see below).
void placeSavedGame(const SavedGamePlace& place);

// Whether files of the player's may go into the game directory (the current
// directory): only while the saved game goes there too, so an installed game
// directory is never written, whatever the environment.
bool mayWriteGameDirectory();

// Makes the game directory the current one, where the game's plain file
// names are looked up; false if it cannot be entered.
bool enterDirectory(const std::string& path);

// From now on the game file `name` (such as "zalt.gam") is read from and
// written to hostPath; the missing directories of hostPath are made when it
// is first written. An empty hostPath keeps the plain name. A path longer
// than the system allows refuses the file, as refuseFile does.
void placeFile(const char* name, const std::string& hostPath);

// From now on the game file `name` is not there for reading and cannot be
// written; a failed write says why on stderr.
void refuseFile(const char* name, const char* why);

}  // namespace zalt::host
