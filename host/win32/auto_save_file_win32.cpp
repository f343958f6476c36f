// The automatic save on Windows: beside the saved game in the player's
// folder, its age told by the file's last write time.
#include <windows.h>

#include <cstddef>
#include <cstring>

#include "host/auto_save_file.h"
#include "host/folders.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {

void placeAutoSave(const std::string& autoHostPath, const std::string& savedHostPath) {
    keepAutoSavePlaces(autoHostPath, savedHostPath, WIDE_PATH_LIMIT);
}

bool fileChangedAt(const char* path, ChangeTime& when) {
    WidePath wide;
    if (!gameFilePath(path, wide)) return false;
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (::GetFileAttributesExW(wide.text, GetFileExInfoStandard, &info) == 0 ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return false;
    // Hundreds of nanoseconds since 1601: one number, so the finer part stays 0.
    when.whole = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
        info.ftLastWriteTime.dwLowDateTime);
    when.part = 0;
    return true;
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

}  // namespace zalt::host
