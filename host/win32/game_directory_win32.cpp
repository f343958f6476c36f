// Finding the game directory and the saved game's place on Windows: the game
// lies beside zalt.exe (installed or unpacked from the zip), the player's
// files in the player's folder.
#include <windows.h>

#include "host/game_directory.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {
namespace {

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
    return missingGamePart(isReadableFile(dir + "\\zalt.dat"), isDirectory(dir + "\\grafik"), '\\');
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
    if (GameDirectory given; givenGameDirectory(dataOption, programDir, missingPart, given))
        return given;
    if (const char* missing = missingPart(programDir)) return noGameDirectory(missing, programDir);
    return foundGameDirectory(programDir, GameDirectoryKind::Beside);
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
        place.path = folder + "\\" + SAVED_GAME_NAME;
    }
    return place;
}

bool enterDirectory(const std::string& path) {
    WidePath wide;
    return widen(path, wide) && ::SetCurrentDirectoryW(wide.text) != 0;
}

}  // namespace zalt::host
