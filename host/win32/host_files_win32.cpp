// Files on Windows, with the rules of every edition: only plain files are
// read, and a save is a new file of its own, flushed, then moved over the old
// one in one step, so a failed save leaves the old file as it was.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "host/game_directory.h"
#include "host/host.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {
namespace {

constexpr char NEW_PREFIX[] = ".new-";
constexpr int NEW_NAME_LETTERS = 6;
constexpr int NEW_NAME_TRIES = 100;

// One game file kept elsewhere than the game directory: the saved game, in
// the player's folder.
struct PlacedFile {
    char name[16]{};
    WidePath path;
};
PlacedFile placed;

bool isPlaced(const char* name) {
    return placed.path.length > 0 && std::strcmp(name, placed.name) == 0;
}

bool toHostPath(const char* name, WidePath& path) {
    if (name == nullptr || name[0] == 0) return false;
    if (isPlaced(name)) {
        path = placed.path;
        return true;
    }
    return gameFilePath(name, path);
}

// Makes the folders above the file, as the player's folder may not exist
// before the first save; a failure shows at the write.
void makeParentFolders(const WidePath& path) {
    WidePath dir = path;
    // Past the drive ("C:\") or the share ("\\server\share\").
    std::size_t from = 3;
    if (dir.length > 1 && dir.text[0] == L'\\' && dir.text[1] == L'\\') {
        int separators = 0;
        for (from = 2; from < dir.length && separators < 2; ++from)
            separators += dir.text[from] == L'\\' ? 1 : 0;
    }
    for (std::size_t i = from; i < dir.length; ++i) {
        if (dir.text[i] != L'\\') continue;
        dir.text[i] = 0;
        ::CreateDirectoryW(dir.text, nullptr);
        dir.text[i] = L'\\';
    }
}

// Opens for reading and keeps the handle only for a plain file on a disk: a
// folder, a pipe or a device (NUL, CON, COM1) counts as a file that cannot be
// opened. Others may read and replace it meanwhile, as a save does.
HANDLE openPlainFile(const WidePath& path) {
    const HANDLE file = ::CreateFileW(
        path.text, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return INVALID_HANDLE_VALUE;
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file) != FILE_TYPE_DISK || ::GetFileInformationByHandle(file, &info) == 0 ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

long readPath(const WidePath& path, std::uint8_t* dest, std::uint32_t count) {
    const HANDLE file = openPlainFile(path);
    if (file == INVALID_HANDLE_VALUE) return -1;
    std::uint32_t done = 0;
    bool failed = false;
    while (done < count) {
        DWORD got = 0;
        if (::ReadFile(file, dest + done, count - done, &got, nullptr) == 0) {
            failed = true;  // an I/O error: nothing usable was read
            break;
        }
        if (got == 0) break;  // a short file fills only its own length
        done += got;
    }
    ::CloseHandle(file);
    return failed ? -1 : static_cast<long>(done);
}

// Six letters that differ from run to run and from call to call; the
// exclusive create below is what makes the name unique.
void pickLetters(char* out) {
    static std::uint64_t calls = 0;
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    std::uint64_t x = static_cast<std::uint64_t>(now.QuadPart) ^
                      (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 40) ^
                      (++calls * 0x9E3779B97F4A7C15u);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9u;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBu;
    x ^= x >> 31;
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int i = 0; i < NEW_NAME_LETTERS; ++i) {
        out[i] = LETTERS[x % (sizeof(LETTERS) - 1)];
        x /= sizeof(LETTERS) - 1;
    }
    out[NEW_NAME_LETTERS] = 0;
}

// Creates the new file beside the old one under a name nobody else uses
// (CREATE_NEW never opens what lies there already, a link included), so the
// move stays within one folder and replaces the old file in one step.
HANDLE createNewFileBeside(const WidePath& path, WidePath& next) {
    char suffix[sizeof(NEW_PREFIX) + NEW_NAME_LETTERS]{};
    std::memcpy(suffix, NEW_PREFIX, sizeof(NEW_PREFIX) - 1);
    for (int attempt = 0; attempt < NEW_NAME_TRIES; ++attempt) {
        pickLetters(suffix + sizeof(NEW_PREFIX) - 1);
        next = path;
        if (!appendWide(next, suffix)) return INVALID_HANDLE_VALUE;
        const HANDLE file = ::CreateFileW(next.text, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, const std::uint8_t* src, std::uint32_t count) {
    std::uint32_t done = 0;
    while (done < count) {
        DWORD wrote = 0;
        if (::WriteFile(file, src + done, count - done, &wrote, nullptr) == 0 || wrote == 0)
            return false;  // a full disk, a quota, an I/O error
        done += wrote;
    }
    return true;
}

constexpr char PICTURE_FOLDER[] = "grafik\\";
constexpr std::size_t PICTURE_FOLDER_LENGTH = sizeof(PICTURE_FOLDER) - 1;
constexpr std::size_t LANGUAGE_CODE_LIMIT = 8;
char pictureLanguage[LANGUAGE_CODE_LIMIT + 1]{};

// grafik\<code>\<name> for a picture while another language is chosen.
bool languagePicture(const char* name, WidePath& path) {
    if (pictureLanguage[0] == 0 || name == nullptr ||
        std::strncmp(name, PICTURE_FOLDER, PICTURE_FOLDER_LENGTH) != 0)
        return false;
    char localized[WIDE_PATH_LIMIT];
    const int length = std::snprintf(localized, sizeof localized, "%s%s\\%s", PICTURE_FOLDER,
                                     pictureLanguage, name + PICTURE_FOLDER_LENGTH);
    return length > 0 && static_cast<std::size_t>(length) < sizeof localized &&
           toHostPath(localized, path);
}

}  // namespace

void placeFile(const char* name, const std::string& hostPath) {
    placed = PlacedFile{};
    if (name == nullptr || std::strlen(name) >= sizeof placed.name) return;
    if (!widen(hostPath, placed.path)) placed.path = WidePath{};
    if (placed.path.length > 0) std::strcpy(placed.name, name);
}

void setPictureLanguage(const char* code) {
    pictureLanguage[0] = 0;
    if (code == nullptr || std::strlen(code) > LANGUAGE_CODE_LIMIT ||
        std::strpbrk(code, "/\\.:") != nullptr)
        return;
    std::strcpy(pictureLanguage, code);
}

long readFileCount(const char* name, std::uint8_t* dest, std::uint32_t count) {
    WidePath path;
    if (languagePicture(name, path)) {
        const long read = readPath(path, dest, count);
        if (read >= 0) return read;
    }
    if (!toHostPath(name, path)) return -1;
    return readPath(path, dest, count);
}

int readFile(const char* name, std::uint8_t* dest, std::uint32_t count) {
    return readFileCount(name, dest, count) < 0 ? -1 : 0;
}

FileKind fileKind(const char* name) {
    WidePath path;
    if (!toHostPath(name, path)) return FileKind::missing;
    const DWORD attributes = ::GetFileAttributesW(path.text);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::missing
                                                                              : FileKind::other;
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return FileKind::other;
    // A reserved device name (NUL, CON) shows as a plain file until it is opened.
    const HANDLE file = openPlainFile(path);
    if (file == INVALID_HANDLE_VALUE) return FileKind::other;
    ::CloseHandle(file);
    return FileKind::plain;
}

int keepFileAs(const char* name, const char* suffix) {
    WidePath path;
    if (!toHostPath(name, path)) return -1;
    WidePath kept = path;
    if (suffix == nullptr || !appendWide(kept, suffix)) return -1;
    return ::MoveFileExW(path.text, kept.text,
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0
               ? 0
               : -1;
}

int replaceFile(const char* name, const std::uint8_t* src, std::uint32_t count) {
    WidePath path;
    if (!toHostPath(name, path)) return -1;
    if (isPlaced(name)) makeParentFolders(path);
    WidePath next;
    const HANDLE file = createNewFileBeside(path, next);
    if (file == INVALID_HANDLE_VALUE) return -1;
    bool ok = writeAll(file, src, count);
    ok = ok && ::FlushFileBuffers(file) != 0;
    ok = ::CloseHandle(file) != 0 && ok;
    ok = ok && ::MoveFileExW(next.text, path.text,
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        ::DeleteFileW(next.text);  // the old file was never touched
        return -1;
    }
    return 0;
}

}  // namespace zalt::host
