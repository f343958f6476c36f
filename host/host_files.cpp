// Files on a POSIX system. The game names its files with a backslash
// ("grafik\haus.lbm"); here that becomes the directory separator.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "host/game_directory.h"
#include "host/host.h"

namespace zalt::host {
namespace {

// Long enough for every name the game uses and the suffixes put beside it; a
// longer name is refused rather than cut.
constexpr std::size_t PATH_LIMIT = 1024;
constexpr std::size_t SUFFIX_LIMIT = 32;
// The new file of a save: the name, this, and six letters of its own.
constexpr char NEW_PREFIX[] = ".new-";
constexpr int NEW_NAME_LETTERS = 6;
constexpr int NEW_NAME_TRIES = 100;

struct HostPath {
    char text[PATH_LIMIT + SUFFIX_LIMIT]{};
    std::size_t length = 0;
};

// One game file kept elsewhere than the game directory: the saved game of an
// installed game, in the player's data directory.
struct PlacedFile {
    char name[16]{};
    HostPath path;
};
PlacedFile placed;

bool isPlaced(const char* name) {
    return placed.path.length > 0 && std::strcmp(name, placed.name) == 0;
}

// Makes the directories above the file, as the player's data directory may
// not exist before the first save; only the player may look into them.
void makeParentDirectories(const HostPath& path) {
    HostPath dir = path;
    for (std::size_t i = 1; i < dir.length; ++i) {
        if (dir.text[i] != '/') continue;
        dir.text[i] = 0;
        ::mkdir(dir.text, 0700);  // an existing one is fine; a failure shows at the write
        dir.text[i] = '/';
    }
}

bool toHostPath(const char* name, HostPath& path) {
    if (name == nullptr || name[0] == 0) return false;
    if (isPlaced(name)) {
        path = placed.path;
        return true;
    }
    const std::size_t length = std::strlen(name);
    if (length >= PATH_LIMIT) return false;
    for (std::size_t i = 0; i < length; ++i) path.text[i] = name[i] == '\\' ? '/' : name[i];
    path.text[length] = 0;
    path.length = length;
    return true;
}

bool withSuffix(const HostPath& path, const char* suffix, HostPath& out) {
    const std::size_t extra = std::strlen(suffix);
    if (extra >= SUFFIX_LIMIT) return false;
    out = path;
    std::memcpy(out.text + path.length, suffix, extra + 1);
    out.length = path.length + extra;
    return true;
}

// Opens without waiting (a pipe with no writer would block an open for
// reading) and keeps the descriptor only for a plain file.
int openPlainFile(const HostPath& path) {
    int fd = -1;
    do {
        fd = ::open(path.text, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Six letters that differ from run to run and from call to call; the
// exclusive create below is what makes the name unique.
void pickLetters(char* out) {
    static std::uint64_t calls = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t x =
        static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 20) ^
        (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++calls * 0x9E3779B97F4A7C15u);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9u;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBu;
    x ^= x >> 31;
    static constexpr char LETTERS[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int i = 0; i < NEW_NAME_LETTERS; ++i) {
        out[i] = LETTERS[x % (sizeof(LETTERS) - 1)];
        x /= sizeof(LETTERS) - 1;
    }
    out[NEW_NAME_LETTERS] = 0;
}

// Creates the new file beside the old one under a name nobody else uses, so
// that the rename stays within one folder and replaces the old file in one
// step. Whatever lies under other names (a stale file of a killed run, a
// directory, a link) is never opened. The file gets the mode a plain create
// gives (readable and writable, as the umask allows).
int createNewFileBeside(const HostPath& path, HostPath& next) {
    char suffix[sizeof(NEW_PREFIX) + NEW_NAME_LETTERS]{};
    std::memcpy(suffix, NEW_PREFIX, sizeof(NEW_PREFIX) - 1);
    for (int attempt = 0; attempt < NEW_NAME_TRIES; ++attempt) {
        pickLetters(suffix + sizeof(NEW_PREFIX) - 1);
        if (!withSuffix(path, suffix, next)) return -1;
        const int fd =
            ::open(next.text, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST && errno != EINTR) return -1;
    }
    return -1;
}

bool writeAll(int fd, const std::uint8_t* src, std::uint32_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, src + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // a full disk, a size limit, an I/O error
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a directory that cannot be synced does not
// undo a replacement that has already happened.
void syncDirectoryOf(const HostPath& path) {
    HostPath dir = path;
    std::size_t slash = dir.length;
    while (slash > 0 && dir.text[slash - 1] != '/') --slash;
    if (slash == 0) {
        dir.text[0] = '.';
        dir.text[1] = 0;
    } else {
        dir.text[slash] = 0;
    }
    const int fd = ::open(dir.text, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr char PICTURE_FOLDER[] = "grafik\\";
constexpr std::size_t PICTURE_FOLDER_LENGTH = sizeof(PICTURE_FOLDER) - 1;
constexpr std::size_t LANGUAGE_CODE_LIMIT = 8;
char pictureLanguage[LANGUAGE_CODE_LIMIT + 1]{};

// grafik\<code>\<name> for a picture while another language is chosen.
bool languagePicture(const char* name, HostPath& path) {
    if (pictureLanguage[0] == 0 || name == nullptr ||
        std::strncmp(name, PICTURE_FOLDER, PICTURE_FOLDER_LENGTH) != 0)
        return false;
    char localized[PATH_LIMIT];
    const int length = std::snprintf(localized, sizeof localized, "%s%s\\%s", PICTURE_FOLDER,
                                     pictureLanguage, name + PICTURE_FOLDER_LENGTH);
    return length > 0 && static_cast<std::size_t>(length) < sizeof localized &&
           toHostPath(localized, path);
}

long readPath(const HostPath& path, std::uint8_t* dest, std::uint32_t count) {
    const int fd = openPlainFile(path);
    if (fd < 0) return -1;
    std::uint32_t done = 0;
    bool failed = false;
    while (done < count) {
        const ssize_t n = ::read(fd, dest + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed = true;  // an I/O error: nothing usable was read
            break;
        }
        if (n == 0) break;  // a short file fills only its own length
        done += static_cast<std::uint32_t>(n);
    }
    ::close(fd);
    return failed ? -1 : static_cast<long>(done);
}

}  // namespace

void placeFile(const char* name, const std::string& hostPath) {
    placed = PlacedFile{};
    if (name == nullptr || std::strlen(name) >= sizeof placed.name || hostPath.size() >= PATH_LIMIT)
        return;
    std::strcpy(placed.name, name);
    std::memcpy(placed.path.text, hostPath.c_str(), hostPath.size() + 1);
    placed.path.length = hostPath.size();
}

void setPictureLanguage(const char* code) {
    pictureLanguage[0] = 0;
    if (code == nullptr || std::strlen(code) > LANGUAGE_CODE_LIMIT ||
        std::strpbrk(code, "/\\.") != nullptr)
        return;
    std::strcpy(pictureLanguage, code);
}

long readFileCount(const char* name, std::uint8_t* dest, std::uint32_t count) {
    HostPath path;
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
    HostPath path;
    if (!toHostPath(name, path)) return FileKind::missing;
    struct stat info {};
    if (::stat(path.text, &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileKind::missing : FileKind::other;
    }
    return S_ISREG(info.st_mode) ? FileKind::plain : FileKind::other;
}

int keepFileAs(const char* name, const char* suffix) {
    HostPath path;
    HostPath kept;
    if (!toHostPath(name, path) || !withSuffix(path, suffix, kept)) return -1;
    if (::rename(path.text, kept.text) != 0) return -1;
    syncDirectoryOf(path);
    return 0;
}

int replaceFile(const char* name, const std::uint8_t* src, std::uint32_t count) {
    HostPath path;
    if (!toHostPath(name, path)) return -1;
    if (isPlaced(name)) makeParentDirectories(path);
    HostPath next;
    const int fd = createNewFileBeside(path, next);
    if (fd < 0) return -1;
    bool ok = writeAll(fd, src, count);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(next.text, path.text) == 0;
    if (!ok) {
        ::unlink(next.text);  // the old file was never touched
        return -1;
    }
    syncDirectoryOf(path);
    return 0;
}

}  // namespace zalt::host
