// The automatic save's place on Windows: beside the saved game in the
// player's folder, its age told by the file's last write time.
#include <windows.h>

#include <cstddef>
#include <cstring>

#include "host/auto_save_file.h"
#include "host/folders.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {

namespace {

constexpr const char* SAVED_GAME_NAME = "zalt.gam";

// Kept in fixed buffers: placed at start-up, read while the game runs.
char autoPath[WIDE_PATH_LIMIT]{};
char savedPath[WIDE_PATH_LIMIT]{};

void keep(char (&into)[WIDE_PATH_LIMIT], const std::string& path, const char* plain) {
    const std::string& chosen =
        path.empty() || path.size() >= WIDE_PATH_LIMIT ? std::string(plain) : path;
    std::memcpy(into, chosen.c_str(), chosen.size() + 1);
}

const char* savedFile() {
    return savedPath[0] != 0 ? savedPath : SAVED_GAME_NAME;
}

// The last write time of a plain file, or false without one.
bool changedAt(const char* path, FILETIME& when) {
    WidePath wide;
    if (!gameFilePath(path, wide)) return false;
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (::GetFileAttributesExW(wide.text, GetFileExInfoStandard, &info) == 0 ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return false;
    when = info.ftLastWriteTime;
    return true;
}

}  // namespace

void placeAutoSave(const std::string& autoHostPath, const std::string& savedHostPath) {
    keep(autoPath, autoHostPath, AUTO_SAVE_NAME);
    keep(savedPath, savedHostPath, SAVED_GAME_NAME);
}

const char* autoSaveFile() {
    return autoPath[0] != 0 ? autoPath : AUTO_SAVE_NAME;
}

// The player's folder may not exist before the first save; a plain name lies
// in the game directory, which is there.
void makeAutoSaveDirectory() {
    char dir[WIDE_PATH_LIMIT];
    std::memcpy(dir, autoSaveFile(), std::strlen(autoSaveFile()) + 1);
    char* separator = std::strrchr(dir, '\\');
    if (separator == nullptr) return;
    *separator = 0;
    makeFolders(dir);  // a failure shows when the save is written
}

bool autoSaveIsNewer() {
    FILETIME autoTime{};
    FILETIME savedTime{};
    if (!changedAt(autoSaveFile(), autoTime)) return false;
    if (!changedAt(savedFile(), savedTime)) return true;
    return ::CompareFileTime(&autoTime, &savedTime) > 0;
}

}  // namespace zalt::host
