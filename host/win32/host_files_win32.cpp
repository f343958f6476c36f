// Files on Windows, with the rules of every edition: only plain files are
// read, and a save is a new file of its own, flushed, then moved over the old
// one in one step, so a failed save leaves the old file as it was.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "host/file_rules.h"
#include "host/game_directory.h"
#include "host/host.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {
namespace {

// Where a game file name leads: the path as the game's rules give it, in
// UTF-16.
bool toHostPath(const char* name, WidePath& path) {
    char text[WIDE_PATH_LIMIT];
    std::size_t length = 0;
    return gameFilePathText(name, '\\', text, sizeof text, length) &&
           widen(std::string_view(text, length), path);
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

// A replacement with the calls of Windows: CREATE_NEW never opens what lies
// there already, a link included, and the move stays within one folder, so it
// replaces the old file in one step.
struct HandleReplacement {
    // Windows does not tell "A" from "a" in a name.
    static constexpr bool CASE_MATTERS = false;
    const WidePath& path;
    const std::uint8_t* src;
    std::uint32_t count;
    WidePath next{};
    HANDLE file = INVALID_HANDLE_VALUE;

    std::uint64_t seed() const {
        LARGE_INTEGER now{};
        ::QueryPerformanceCounter(&now);
        return static_cast<std::uint64_t>(now.QuadPart) ^
               (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 40);
    }
    NewFile create(const char* suffix) {
        next = path;
        if (!appendWide(next, suffix)) return NewFile::failed;
        file = ::CreateFileW(next.text, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return NewFile::made;
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewFile::taken
                                                                           : NewFile::failed;
    }
    bool write() const { return writeAll(file, src, count); }
    bool flush() const { return ::FlushFileBuffers(file) != 0; }
    bool close() const { return ::CloseHandle(file) != 0; }
    bool moveIntoPlace() const {
        return ::MoveFileExW(next.text, path.text,
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    void removeNew() const { ::DeleteFileW(next.text); }
};

CalendarTime localNow() {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    return CalendarTime{local.wYear, local.wMonth,  local.wDay,
                        local.wHour, local.wMinute, local.wSecond};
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
    int highest = 0;
    do {
        const int number = keptCopyNumber(entry.cFileName, base);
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

}  // namespace

void placeFile(const char* name, const std::string& hostPath) {
    char refusal[96] = "";
    WidePath wide;
    if (!widen(hostPath, wide))
        std::snprintf(refusal, sizeof refusal,
                      "its path is %zu bytes long or no UTF-8, more than Windows takes",
                      hostPath.size());
    placeGameFile(name, hostPath, refusal);
}

void setPictureLanguage(const char* code) {
    choosePictureLanguage(code, "/\\.:");
}

long readFileCount(const char* name, std::uint8_t* dest, std::uint32_t count) {
    return readLanguageFirst<WIDE_PATH_LIMIT>(name, [&](const char* game) {
        WidePath path;
        return toHostPath(game, path) ? readPlainPath(path, dest, count) : -1L;
    });
}

bool isUnreadableFile(const char* name) {
    WidePath path;
    return toHostPath(name, path) && isUnreadablePlainPath(path);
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
    char text[WIDE_PATH_LIMIT];
    std::size_t length = 0;
    WidePath path;
    if (!gameFilePathText(name, '\\', text, sizeof text, length) ||
        !widen(std::string_view(text, length), path))
        return -1;
    // The folder part, ending in its separator, and the last name.
    std::size_t cut = length;
    while (cut > 0 && text[cut - 1] != '\\' && text[cut - 1] != ':') --cut;
    WidePath folder;
    if (!widen(std::string_view(text, cut), folder)) return -1;
    const char* leaf = text + cut;
    char prefix[WIDE_PATH_LIMIT];
    char base[WIDE_PATH_LIMIT];
    WidePath widePrefix;
    WidePath wideBase;
    if (!keptCopyPrefix(leaf, suffix, prefix, sizeof prefix) ||
        !keptCopyBase(leaf, suffix, localNow(), base, sizeof base) || !widen(prefix, widePrefix) ||
        !widen(base, wideBase))
        return -1;
    bool moved = false;
    for (int attempt = highestCopyNumber(folder, wideBase.text) + 1;
         attempt <= KEPT_NAME_TRIES && !moved; ++attempt) {
        char keptName[WIDE_PATH_LIMIT];
        WidePath wideName;
        WidePath kept;
        if (!keptCopyName(base, attempt, keptName, sizeof keptName) || !widen(keptName, wideName) ||
            !joinWide(kept, folder, wideName.text, L""))
            return -1;
        // Without MOVEFILE_REPLACE_EXISTING the move never goes over another file.
        if (::MoveFileExW(path.text, kept.text, MOVEFILE_WRITE_THROUGH) != 0) {
            moved = true;
        } else if (const DWORD error = ::GetLastError();
                   error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
            return -1;
        }
    }
    if (!moved) return -1;
    dropOldCopies(folder, widePrefix.text, most);
    return 0;
}

int replaceFile(const char* name, const std::uint8_t* src, std::uint32_t count) {
    WidePath path;
    if (!toHostPath(name, path)) {
        sayWhyNotSaved(name);
        return -1;
    }
    if (isPlacedFile(name)) makeParentFolders(path);
    HandleReplacement replacement{path, src, count};
    return replaceThroughNewFile(replacement) ? 0 : -1;
}

}  // namespace zalt::host
