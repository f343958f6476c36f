// Finding the game directory and the saved game's place on a POSIX system.
#include "host/game_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace zalt::host {
namespace {

// Finds the directory with the game's files and decides where the saved game goes.
// findGameDirectory tries the given directory, then the program's own, then two installed layouts,
// judging them through missingPart. Its result goes into savedGamePlace, which keeps the save
// beside the game's files or builds a path from the environment values passed in.
constexpr const char* NEW_GAME_FILE = "zalt.dat";
constexpr const char* PICTURE_DIRECTORY = "grafik";

bool isReadableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), R_OK) == 0;
}

// Search permission (X_OK) is needed besides reading: without it the names could be listed but the
// files inside not opened.
bool isReadableDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(path.c_str(), R_OK | X_OK) == 0;
}

// What the directory lacks of the game's files, or nullptr when it holds them.
const char* missingPart(const std::string& dir) {
    return missingGamePart(isReadableFile(dir + "/" + NEW_GAME_FILE),
                           isReadableDirectory(dir + "/" + PICTURE_DIRECTORY), '/');
}

}  // namespace

std::string programDirectory() {
    std::array<char, 4096> path{};
    // readlink writes no terminating zero, so the string below is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return "";
    std::string dir(path.data(), static_cast<std::size_t>(length));
    const std::size_t slash = dir.rfind('/');
    if (slash == std::string::npos) return "";
    // "/usr/games/zalt" gives "/usr/games"; a program directly under the root gives "/" rather
    // than an empty string, which would mean unknown.
    return slash == 0 ? "/" : dir.substr(0, slash);
}

GameDirectory findGameDirectory(const char* dataOption, const std::string& programDir) {
    if (GameDirectory given; givenGameDirectory(dataOption, programDir, missingPart, given))
        return given;
    // zalt.dat beside the program: this is its game directory, complete or not.
    if (isReadableFile(programDir + "/" + NEW_GAME_FILE)) {
        // An incomplete directory here ends the search with an error, so an installed copy is not
        // silently used in its place.
        if (const char* missing = missingPart(programDir))
            return noGameDirectory(missing, programDir);
        return foundGameDirectory(programDir, GameDirectoryKind::Beside);
    }
    // ../share/zalt (bin/ and share/) or ../share/games/zalt (Debian's
    // games/ and share/games/), written out: the message names the
    // directories as the player knows them.
    const std::size_t slash = programDir.rfind('/');
    // "/usr/games" gives "/usr", so the first candidate is "/usr/share/zalt"; "/bin" gives an
    // empty prefix and "/share/zalt".
    const std::string prefix =
        slash == std::string::npos || slash == 0 ? std::string() : programDir.substr(0, slash);
    std::string searched = programDir;
    for (const char* installed : {"/share/zalt", "/share/games/zalt"}) {
        const std::string candidate = prefix + installed;
        if (missingPart(candidate) == nullptr)
            return foundGameDirectory(candidate, GameDirectoryKind::Installed);
        searched += ", " + candidate;
    }
    return noGameDirectory("no readable zalt.dat with grafik/", searched);
}

SavedGamePlace savedGamePlace(const GameDirectory& game, const char* xdgDataHome,
                              const char* home) {
    SavedGamePlace place;
    // Both strings are left empty here, which means beside zalt.dat; an installed directory does
    // not get this even when it is writable.
    if (game.kind != GameDirectoryKind::Installed && ::access(game.path.c_str(), W_OK) == 0)
        return place;
    std::string dataHome;
    // A relative value is passed over as if it were unset, and HOME is tried next.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        dataHome = xdgDataHome;
    } else if (home != nullptr && home[0] == '/') {
        dataHome = std::string(home) + "/.local/share";
    } else {
        place.why = home == nullptr || home[0] == 0
                        ? "HOME is not set, and XDG_DATA_HOME names no absolute path"
                        : "HOME is not an absolute path, and XDG_DATA_HOME names none";
        return place;
    }
    const std::string folder = dataHome + "/zalt";
    // XDG_DATA_HOME=/usr/share/games would name the installed game directory.
    struct stat there {};
    struct stat gameDir {};
    // Device and inode numbers are compared because links or another spelling can give one
    // directory two paths. A folder that does not exist yet fails the stat and so passes as a
    // usable place.
    if (::stat(folder.c_str(), &there) == 0 && ::stat(game.path.c_str(), &gameDir) == 0 &&
        there.st_dev == gameDir.st_dev && there.st_ino == gameDir.st_ino) {
        place.why = folder + " is the game directory";
        return place;
    }
    place.path = folder + "/" + SAVED_GAME_NAME;
    return place;
}

bool enterDirectory(const std::string& path) {
    return ::chdir(path.c_str()) == 0;
}

}  // namespace zalt::host
