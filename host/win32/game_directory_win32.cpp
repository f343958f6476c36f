// Finding the game directory and the saved game's place on Windows: the game
// lies beside zalt.exe (installed or unpacked from the zip), the player's
// files in the player's folder.
#include <windows.h>

#include <cstring>

#include "host/auto_save_file.h"
#include "host/game_directory.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {
namespace {

constexpr const char* SAVED_GAME_FILE = "zalt.gam";

bool gameDirectoryWritable = true;

DWORD attributesOf(const std::string& path) {
    WidePath wide;
    if (!widen(path, wide)) return INVALID_FILE_ATTRIBUTES;
    return ::GetFileAttributesW(wide.text);
}

// A plain file that opens for reading.
bool isReadableFile(const std::string& path) {
    const DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    WidePath wide;
    widen(path, wide);
    const HANDLE file = ::CreateFileW(wide.text, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool disk = ::GetFileType(file) == FILE_TYPE_DISK;
    ::CloseHandle(file);
    return disk;
}

bool isDirectory(const std::string& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

const char* missingPart(const std::string& dir) {
    if (!isReadableFile(dir + "\\zalt.dat")) return "zalt.dat is missing or unreadable";
    if (!isDirectory(dir + "\\grafik")) return "grafik\\ is missing or unreadable";
    return nullptr;
}

GameDirectory found(const std::string& path, GameDirectoryKind kind) {
    GameDirectory game;
    game.path = path;
    game.kind = kind;
    return game;
}

GameDirectory notFound(const std::string& what, const std::string& searched) {
    GameDirectory game;
    game.error = what + " in " + searched;
    return game;
}

}  // namespace

std::string programDirectory() {
    wchar_t module[WIDE_PATH_LIMIT];
    const DWORD length = ::GetModuleFileNameW(nullptr, module, WIDE_PATH_LIMIT);
    if (length == 0 || length >= WIDE_PATH_LIMIT) return "";
    const std::string path = narrow(module);
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) return "";
    return path.substr(0, slash);
}

GameDirectory findGameDirectory(const char* dataOption, const std::string& programDir) {
    if (dataOption != nullptr) {
        const std::string dir = dataOption;
        if (const char* missing = missingPart(dir)) return notFound(missing, dir);
        return found(dir, GameDirectoryKind::Given);
    }
    if (programDir.empty())
        return notFound("the program cannot tell where it lies", "no directory");
    if (const char* missing = missingPart(programDir)) return notFound(missing, programDir);
    return found(programDir, GameDirectoryKind::Beside);
}

// Windows has no XDG folders: the saved game goes into the player's folder,
// which is the game directory itself only for the portable zip (then the
// plain name, as for a game directory of the player's own on Linux).
SavedGamePlace savedGamePlace(const GameDirectory& game, const char*, const char*) {
    SavedGamePlace place;
    const std::string& folder = playerFolder();
    if (folder.empty()) {
        place.why = "Windows names no folder for the player's files";
    } else if (folder != game.path) {
        place.path = folder + "\\" + SAVED_GAME_FILE;
    }
    return place;
}

std::string savedGamePath(const GameDirectory& game, const char* xdgDataHome, const char* home) {
    return savedGamePlace(game, xdgDataHome, home).path;
}

void placeSavedGame(const SavedGamePlace& place) {
    gameDirectoryWritable = place.path.empty() && place.why.empty();
    if (place.why.empty()) {
        placeFile(SAVED_GAME_FILE, place.path);
    } else {
        refuseFile(SAVED_GAME_FILE, place.why.c_str());
    }
}

bool mayWriteGameDirectory() {
    return gameDirectoryWritable;
}

std::string autoSavePath(const GameDirectory& game, const char* xdgDataHome, const char* home) {
    std::string path = savedGamePath(game, xdgDataHome, home);
    if (path.empty()) return path;
    return path.substr(0, path.size() - std::strlen(SAVED_GAME_FILE)) + AUTO_SAVE_NAME;
}

bool enterDirectory(const std::string& path) {
    WidePath wide;
    return widen(path, wide) && ::SetCurrentDirectoryW(wide.text) != 0;
}

}  // namespace zalt::host
