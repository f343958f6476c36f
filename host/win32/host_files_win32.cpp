// Files on Windows, with the rules of every edition: only plain files are
// read, and a save is a new file of its own, flushed, then moved over the old
// one in one step, so a failed save leaves the old file as it was.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <cwchar>

#include "host/game_directory.h"
#include "host/host.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {
namespace {

constexpr char NEW_PREFIX[] = ".new-";
constexpr int NEW_NAME_LETTERS = 6;
constexpr int NEW_NAME_TRIES = 100;
// A kept copy: the name, the suffix, "-YYYY-MM-DD-HHMMSS" and "-2" .. "-9".
constexpr int KEPT_NAME_TRIES = 9;

// One game file kept elsewhere than the game directory (the saved game, in
// the player's folder), or refused altogether when there is no place for it.
struct PlacedFile {
    char name[16]{};
    WidePath path;
    bool refused = false;
    char why[160]{};
};
PlacedFile placed;

bool isPlaced(const char* name) {
    return (placed.path.length > 0 || placed.refused) && std::strcmp(name, placed.name) == 0;
}

bool toHostPath(const char* name, WidePath& path) {
    if (name == nullptr || name[0] == 0) return false;
    if (isPlaced(name)) {
        if (placed.refused) return false;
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

// The folder part of a path ending in a separator, and the last name.
void splitPath(const WidePath& path, WidePath& folder, const wchar_t*& leaf) {
    folder = path;
    std::size_t cut = path.length;
    while (cut > 0 && path.text[cut - 1] != L'\\' && path.text[cut - 1] != L':') --cut;
    folder.text[cut] = 0;
    folder.length = cut;
    leaf = path.text + cut;
}

bool joinWide(WidePath& out, const WidePath& folder, const wchar_t* a, const wchar_t* b,
              const wchar_t* c = L"") {
    const std::size_t la = std::wcslen(a);
    const std::size_t lb = std::wcslen(b);
    const std::size_t lc = std::wcslen(c);
    if (folder.length + la + lb + lc >= WIDE_PATH_LIMIT) return false;
    out = folder;
    std::wmemcpy(out.text + out.length, a, la);
    std::wmemcpy(out.text + out.length + la, b, lb);
    std::wmemcpy(out.text + out.length + la + lb, c, lc + 1);
    out.length += la + lb + lc;
    return true;
}

// The highest number among the copies kept this second (the first has none
// and counts as 1), 0 when there are none: a new copy takes the next, so that
// a name freed by dropOldCopies is never taken again by a newer copy.
int highestCopyNumber(const WidePath& folder, const wchar_t* base) {
    WidePath pattern;
    if (!joinWide(pattern, folder, base, L"*")) return 0;
    WIN32_FIND_DATAW entry{};
    const HANDLE found = ::FindFirstFileW(pattern.text, &entry);
    if (found == INVALID_HANDLE_VALUE) return 0;
    const std::size_t baseLength = std::wcslen(base);
    int highest = 0;
    do {
        if (std::wcsncmp(entry.cFileName, base, baseLength) != 0) continue;
        const wchar_t* rest = entry.cFileName + baseLength;
        int number = 0;
        if (rest[0] == 0) {
            number = 1;
        } else if (rest[0] == L'-' && rest[1] >= L'2' && rest[1] <= L'9' && rest[2] == 0) {
            number = rest[1] - L'0';
        }
        if (number > highest) highest = number;
    } while (::FindNextFileW(found, &entry) != 0);
    ::FindClose(found);
    return highest;
}

// Drops the oldest kept copies (their dated names sort by age) until at most
// `most` are left.
void dropOldCopies(const WidePath& folder, const wchar_t* prefix, int most) {
    WidePath pattern;
    if (!joinWide(pattern, folder, prefix, L"*")) return;
    const std::size_t prefixLength = std::wcslen(prefix);
    for (;;) {
        WIN32_FIND_DATAW entry{};
        const HANDLE found = ::FindFirstFileW(pattern.text, &entry);
        if (found == INVALID_HANDLE_VALUE) return;
        int count = 0;
        wchar_t oldest[MAX_PATH] = L"";
        do {
            // The pattern's * also matches the short 8.3 names; only the real one counts.
            if (std::wcsncmp(entry.cFileName, prefix, prefixLength) != 0) continue;
            ++count;
            if (oldest[0] == 0 || std::wcscmp(entry.cFileName, oldest) < 0)
                std::wcsncpy(oldest, entry.cFileName, MAX_PATH - 1);
        } while (::FindNextFileW(found, &entry) != 0);
        ::FindClose(found);
        WidePath drop;
        if (count <= most || oldest[0] == 0 || !joinWide(drop, folder, oldest, L"") ||
            ::DeleteFileW(drop.text) == 0)
            return;
    }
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
    if (name == nullptr || hostPath.empty() || std::strlen(name) >= sizeof placed.name) return;
    std::strcpy(placed.name, name);
    if (!widen(hostPath, placed.path)) {
        placed.path = WidePath{};
        placed.refused = true;
        std::snprintf(placed.why, sizeof placed.why,
                      "its path is %zu bytes long or no UTF-8, more than Windows takes",
                      hostPath.size());
    }
}

void refuseFile(const char* name, const char* why) {
    placed = PlacedFile{};
    if (name == nullptr || std::strlen(name) >= sizeof placed.name) return;
    std::strcpy(placed.name, name);
    placed.refused = true;
    std::snprintf(placed.why, sizeof placed.why, "%s", why != nullptr ? why : "");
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
        const long read = readPlainPath(path, dest, count);
        if (read >= 0) return read;
    }
    if (!toHostPath(name, path)) return -1;
    return readPlainPath(path, dest, count);
}

bool isUnreadableFile(const char* name) {
    WidePath path;
    return toHostPath(name, path) && isUnreadablePlainPath(path);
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
    return readPlainPath(path, nullptr, 0) >= 0 ? FileKind::plain : FileKind::other;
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

int keepFileCopy(const char* name, const char* suffix, int most) {
    WidePath path;
    WidePath wideSuffix;
    if (!toHostPath(name, path) || suffix == nullptr || !widen(suffix, wideSuffix)) return -1;
    WidePath folder;
    const wchar_t* leaf = nullptr;
    splitPath(path, folder, leaf);
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    wchar_t stamp[40];
    std::swprintf(stamp, 40, L"-%04u-%02u-%02u-%02u%02u%02u", local.wYear, local.wMonth, local.wDay,
                  local.wHour, local.wMinute, local.wSecond);
    WidePath prefix;
    WidePath base;
    if (!joinWide(prefix, WidePath{}, leaf, wideSuffix.text, L"-") ||
        !joinWide(base, WidePath{}, leaf, wideSuffix.text, stamp))
        return -1;
    bool moved = false;
    for (int attempt = highestCopyNumber(folder, base.text) + 1;
         attempt <= KEPT_NAME_TRIES && !moved; ++attempt) {
        wchar_t number[4] = L"";
        if (attempt > 1) std::swprintf(number, 4, L"-%d", attempt);
        WidePath kept;
        if (!joinWide(kept, folder, base.text, number)) return -1;
        // Without MOVEFILE_REPLACE_EXISTING the move never goes over another file.
        if (::MoveFileExW(path.text, kept.text, MOVEFILE_WRITE_THROUGH) != 0) {
            moved = true;
        } else if (const DWORD error = ::GetLastError();
                   error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
            return -1;
        }
    }
    if (!moved) return -1;
    dropOldCopies(folder, prefix.text, most);
    return 0;
}

int replaceFile(const char* name, const std::uint8_t* src, std::uint32_t count) {
    WidePath path;
    if (!toHostPath(name, path)) {
        if (name != nullptr && isPlaced(name))
            std::fprintf(stderr, "zalt: cannot save %s: %s\n", name, placed.why);
        return -1;
    }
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
