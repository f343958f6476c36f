// Folders and files on a POSIX system.
#include "host/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include "host/file_rules.h"

namespace zalt::host {

namespace {

// Makes and checks folders, reads plain files, and replaces files or sets them aside through POSIX
// calls. Writers work relative to an open folder descriptor, so renaming the folder's path
// meanwhile does not redirect them. Replacement hands the steps of FolderReplacement to
// replaceThroughNewFile, while keepDatedCopy picks a free number, moves the file and only then
// drops old copies.
bool madeOrThere(const char* path, unsigned mode) {
    return ::mkdir(path, static_cast<mode_t>(mode)) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const void* src, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(src);
    std::size_t done = 0;
    while (done < count) {
        // A write may take fewer bytes than asked, so each round goes on from `done`; with count 0
        // nothing is written and the result is true.
        const ssize_t n = ::write(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // a full disk, a size limit, an I/O error
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int openNoWait(int folder, const char* path) {
    int fd = -1;
    do {
        fd = ::openat(folder, path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Drops the oldest kept copies (their dated names sort by age) until at most
// `most` are left.
void dropOldCopies(int folder, const char* prefix, int most) {
    // closedir also closes the descriptor the listing was made from, so it gets a duplicate and
    // the caller's folder stays open.
    const int listed = ::dup(folder);
    if (listed < 0) return;
    DIR* entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return;
    }
    const std::size_t prefixLength = std::strlen(prefix);
    // Each pass counts afresh and removes one file: with five copies and `most` 3 the counts are
    // 5, 4, 3. The rewind is needed because the duplicate shares its read position with the
    // folder, which highestCopyNumber has already read through.
    for (;;) {
        ::rewinddir(entries);
        int count = 0;
        char oldest[NAME_MAX + 1] = "";
        while (const dirent* entry = ::readdir(entries)) {
            if (std::strncmp(entry->d_name, prefix, prefixLength) != 0) continue;
            ++count;
            if (oldest[0] == 0 || std::strcmp(entry->d_name, oldest) < 0)
                std::snprintf(oldest, sizeof oldest, "%s", entry->d_name);
        }
        // A failed removal must end the loop, since the next pass would choose the same name
        // again.
        if (count <= most || oldest[0] == 0 || ::unlinkat(folder, oldest, 0) != 0) break;
    }
    ::closedir(entries);
}

int openChecked(const char* path, std::FILE* warnings);

// The highest number among the copies kept this second (the first has none
// and counts as 1), 0 when there are none: a new copy takes the next, so that
// a name freed by dropOldCopies is never taken again by a newer copy.
int highestCopyNumber(int folder, const char* base) {
    const int listed = ::dup(folder);
    if (listed < 0) return 0;
    DIR* entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return 0;
    }
    int highest = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const int number = keptCopyNumber(entry->d_name, base);
        if (number > highest) highest = number;
    }
    ::closedir(entries);
    return highest;
}

// Cuts the path at each slash in turn, so "/a/b/c" makes "/a", "/a/b" and, after the loop,
// "/a/b/c". The slash is put back before the result is tested, which returns the path whole on
// failure too.
bool makeFoldersWith(char* path, unsigned mode) {
    if (path == nullptr || path[0] != '/') return false;
    for (char* p = path + 1; *p != 0; ++p) {
        if (*p != '/') continue;
        *p = 0;
        const bool made = madeOrThere(path, mode);
        *p = '/';
        if (!made) return false;
    }
    return madeOrThere(path, mode);
}

}  // namespace

bool makeFolders(char* path) {
    return makeFoldersWith(path, 0755);
}

int openOwnFolder(char* path, unsigned mode, std::FILE* warnings) {
    if (path == nullptr || path[0] != '/') return -1;
    char* slash = std::strrchr(path, '/');
    // For a name directly under the root, such as "/zalt", there is nothing above to make, and
    // cutting here would leave an empty path.
    if (slash != path) {
        *slash = 0;
        const bool above = makeFoldersWith(path, mode);
        *slash = '/';
        if (!above) return -1;
    }
    // The mode counts only for a folder made now; one already there keeps its permissions. EEXIST
    // may also mean a file or a link, which openChecked then turns down.
    if (!madeOrThere(path, mode)) return -1;
    return openChecked(path, warnings);
}

bool isOwnFolderOrMissing(const char* path, std::FILE* warnings) {
    struct stat info {};
    // lstat looks at the link itself, so a link that leads nowhere is not taken for a missing
    // folder but goes on to openChecked and is refused.
    if (::lstat(path, &info) != 0 && errno == ENOENT) return true;
    const int fd = openChecked(path, warnings);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

namespace {

// Opens first and inspects the descriptor afterwards, so the folder that was judged is the very
// one the caller receives. O_NOFOLLOW concerns the last name only; links higher up in the path are
// followed.
int openChecked(const char* path, std::FILE* warnings) {
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const char* why = nullptr;
    struct stat info {};
    if (fd < 0) {
        why = errno == ELOOP || errno == ENOTDIR ? "it is a link or not a folder"
                                                 : "it cannot be opened";
    } else if (::fstat(fd, &info) != 0) {
        why = "it cannot be looked into";
    } else if (info.st_uid != ::geteuid()) {
        why = "it belongs to another user";
    } else if ((info.st_mode & S_IWOTH) != 0 ||
               ((info.st_mode & S_IWGRP) != 0 && info.st_gid != ::getegid())) {
        // Group write access is accepted when the group is our own effective one: mode 0775 then
        // passes, while 0757 is refused for any group.
        why = "others may write into it";
    }
    if (why == nullptr) return fd;
    if (fd >= 0) ::close(fd);
    if (warnings != nullptr) std::fprintf(warnings, "zalt: not using %s: %s\n", path, why);
    return -1;
}

}  // namespace

long readPlainFile(const char* path, void* dest, std::size_t count) {
    const int fd = openNoWait(AT_FDCWD, path);
    if (fd < 0) return -1;
    struct stat info {};
    // The kind is asked of the open descriptor, not of the path, so the file cannot be exchanged
    // between the look and the reading.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    auto* bytes = static_cast<std::uint8_t*>(dest);
    std::size_t done = 0;
    bool failed = false;
    while (done < count) {
        const ssize_t n = ::read(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed = true;  // an I/O error: nothing usable was read
            break;
        }
        if (n == 0) break;  // a short file fills only its own length
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return failed ? -1 : static_cast<long>(done);
}

bool isUnreadablePlainFile(const char* path) {
    const int fd = openNoWait(AT_FDCWD, path);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    // EACCES can also come from a folder above that may not be searched; the stat below then fails
    // as well and the answer is false.
    if (errno != EACCES) return false;
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// A replacement in a folder with the calls of a POSIX system: the new file is
// made with O_EXCL and O_NOFOLLOW, so a planted file or link is never opened.
struct FolderReplacement {
    static constexpr bool CASE_MATTERS = true;
    int folder;
    const char* name;
    const void* src;
    std::size_t count;
    // Filled by create; moveIntoPlace and removeNew act on this name, so they must come after it.
    char next[PATH_MAX]{};
    int fd = -1;

    // The process number is mixed in so that two copies of the game reading the same clock value
    // still get different seeds.
    std::uint64_t seed() const {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return static_cast<std::uint64_t>(now.tv_nsec) ^
               (static_cast<std::uint64_t>(now.tv_sec) << 20) ^
               (static_cast<std::uint64_t>(::getpid()) << 40);
    }
    NewFile create(const char* suffix) {
        if (!joinNames(next, sizeof next, name, suffix)) return NewFile::failed;
        fd = ::openat(folder, next, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return NewFile::made;
        // An interrupted open is reported like a name in use, not as a failure of the whole
        // replacement.
        return errno == EEXIST || errno == EINTR ? NewFile::taken : NewFile::failed;
    }
    bool write() const { return writeAll(fd, src, count); }
    // The bytes must reach the disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    bool flush() const { return ::fsync(fd) == 0; }
    // Some file systems report a failed write only on closing, so the result counts.
    bool close() const { return ::close(fd) == 0; }
    bool moveIntoPlace() const { return ::renameat(folder, next, folder, name) == 0; }
    void removeNew() const { ::unlinkat(folder, next, 0); }
};

CalendarTime localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return CalendarTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

int replaceFileIn(int folder, const char* name, const void* src, std::size_t count) {
    FolderReplacement replacement{folder, name, src, count};
    if (!replaceThroughNewFile(replacement)) return -1;
    // Makes the rename itself durable; a folder that cannot be synced does
    // not undo a replacement that has already happened.
    ::fsync(folder);
    return 0;
}

int keepDatedCopy(int folder, const char* name, const char* suffix, int most) {
    char prefix[PATH_MAX];
    if (!keptCopyPrefix(name, suffix, prefix, sizeof prefix)) return -1;
    char base[PATH_MAX];
    if (!keptCopyBase(name, suffix, localNow(), base, sizeof base)) return -1;
    char kept[PATH_MAX];
    bool moved = false;
    // If this second already has an unnumbered copy and a -2, the highest is 2 and the first
    // attempt is 3.
    for (int attempt = highestCopyNumber(folder, base) + 1; attempt <= KEPT_NAME_TRIES && !moved;
         ++attempt) {
        if (!keptCopyName(base, attempt, kept, sizeof kept)) return -1;
        // A hard link never replaces a file; where links cannot be made,
        // a rename after a look does nearly as well.
        if (::linkat(folder, name, folder, kept, 0) == 0) {
            moved = ::unlinkat(folder, name, 0) == 0;
            // Takes the new link away again when the old name could not be removed, so the file
            // does not stay under two names.
            if (!moved) ::unlinkat(folder, kept, 0);
            if (!moved) return -1;
        } else if (errno == EEXIST) {
            continue;
        } else if (errno == EPERM || errno == EXDEV || errno == EMLINK || errno == ENOTSUP ||
                   errno == ENOSYS) {
            struct stat info {};
            // A rename would silently replace a file of that name, hence the look first; not
            // following links makes a dangling link count as taken too.
            if (::fstatat(folder, kept, &info, AT_SYMLINK_NOFOLLOW) == 0) continue;
            moved = ::renameat(folder, name, folder, kept) == 0;
            if (!moved) return -1;
        } else {
            return -1;
        }
    }
    // Reached without a move when the numbers up to KEPT_NAME_TRIES are used up.
    if (!moved) return -1;
    ::fsync(folder);
    // The prefix is built without a time, so copies from other days are counted as well. Failing
    // to drop one does not change the result, as the file has been moved.
    dropOldCopies(folder, prefix, most);
    return 0;
}

}  // namespace zalt::host
