// Folders of the player's own on Windows, made when missing, and the one
// reader of the program.
#include <windows.h>

#include <cstdint>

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

// Opening never waits and nothing but a plain file on a disk is read: a
// folder, a pipe or a device (NUL, CON, COM1) is a file that cannot be read,
// and a file moved out to remote storage is not fetched back. Others may
// read and replace it meanwhile, as a save does.
long readPlainPath(const WidePath& path, void* dest, std::size_t count) {
    const HANDLE file = ::CreateFileW(
        path.text, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_OPEN_NO_RECALL,
        nullptr);
    if (file == INVALID_HANDLE_VALUE) return -1;
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file) != FILE_TYPE_DISK || ::GetFileInformationByHandle(file, &info) == 0 ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::CloseHandle(file);
        return -1;
    }
    auto* bytes = static_cast<std::uint8_t*>(dest);
    std::size_t done = 0;
    bool failed = false;
    while (done < count) {
        const std::size_t rest = count - done;
        const DWORD want = rest > 0x10000000u ? 0x10000000u : static_cast<DWORD>(rest);
        DWORD got = 0;
        if (::ReadFile(file, bytes + done, want, &got, nullptr) == 0) {
            failed = true;  // an I/O error: nothing usable was read
            break;
        }
        if (got == 0) break;  // a short file fills only its own length
        done += got;
    }
    ::CloseHandle(file);
    return failed ? -1 : static_cast<long>(done);
}

bool isUnreadablePlainPath(const WidePath& path) {
    const HANDLE file = ::CreateFileW(path.text, GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_NO_RECALL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return false;
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION &&
        error != ERROR_LOCK_VIOLATION)
        return false;
    // A folder opened as a file is refused the same way; it is no file.
    const DWORD attributes = ::GetFileAttributesW(path.text);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

long readPlainFile(const char* path, void* dest, std::size_t count) {
    WidePath wide;
    if (!gameFilePath(path, wide)) return -1;
    return readPlainPath(wide, dest, count);
}

bool isUnreadablePlainFile(const char* path) {
    WidePath wide;
    return gameFilePath(path, wide) && isUnreadablePlainPath(wide);
}

}  // namespace zalt::host
