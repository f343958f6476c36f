// Folders of the player's own on Windows, made when missing.
#include <windows.h>

#include "host/folders.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {

namespace {

// A folder that is there, or made now; a file of that name is no folder.
bool madeOrThere(const char* path) {
    WidePath wide;
    if (!widen(path, wide)) return false;
    if (::CreateDirectoryW(wide.text, nullptr) != 0) return true;
    const DWORD attributes = ::GetFileAttributesW(wide.text);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

// An absolute path: a drive ("C:\...") or a share ("\\server\share\...");
// the drive or the share itself is never made.
bool makeFolders(char* path) {
    if (path == nullptr) return false;
    char* p = nullptr;
    if (path[0] != 0 && path[1] == ':' && isSeparator(path[2])) {
        p = path + 3;
    } else if (isSeparator(path[0]) && isSeparator(path[1])) {
        int separators = 0;
        for (p = path + 2; *p != 0 && separators < 2; ++p) separators += isSeparator(*p) ? 1 : 0;
        if (separators < 2) return false;
    } else {
        return false;
    }
    for (; *p != 0; ++p) {
        if (!isSeparator(*p)) continue;
        const char separator = *p;
        *p = 0;
        const bool made = madeOrThere(path);
        *p = separator;
        if (!made) return false;
    }
    return madeOrThere(path);
}

}  // namespace zalt::host
