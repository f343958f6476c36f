// Files on a POSIX system. The game names its files with a backslash
// ("grafik\haus.lbm"); here that becomes the directory separator. Every read
// and every replacement goes through the one reader and the one writer of
// host/folders.h.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/file_rules.h"
#include "host/folders.h"
#include "host/game_directory.h"
#include "host/host.h"

namespace zalt::host {
namespace {

// As long as the system allows for a path; a longer name is refused rather
// than cut.
constexpr std::size_t PATH_LIMIT = PATH_MAX;
constexpr std::size_t SUFFIX_LIMIT = 32;

struct HostPath {
    char text[PATH_LIMIT + SUFFIX_LIMIT]{};
    std::size_t length = 0;
};

bool toHostPath(const char* name, HostPath& path) {
    return gameFilePathText(name, '/', path.text, PATH_LIMIT, path.length);
}

bool withSuffix(const HostPath& path, const char* suffix, HostPath& out) {
    const std::size_t extra = std::strlen(suffix);
    if (extra >= SUFFIX_LIMIT) return false;
    out = path;
    std::memcpy(out.text + path.length, suffix, extra + 1);
    out.length = path.length + extra;
    return true;
}

// The folder of a file and its last name: the folder's descriptor (the
// player's own folder checked for a placed file), or -1.
int openFolderOf(HostPath& path, const char*& leaf, bool placedFile, std::FILE* warnings) {
    char* slash = std::strrchr(path.text, '/');
    if (slash == nullptr) {
        leaf = path.text;
        return ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    leaf = slash + 1;
    if (slash == path.text) return ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    *slash = 0;
    // Only the player may look into the data directory the first save makes.
    const int fd = placedFile ? openOwnFolder(path.text, 0700, warnings)
                              : ::open(path.text, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    *slash = '/';
    return fd;
}

}  // namespace

void placeFile(const char* name, const std::string& hostPath) {
    char refusal[96] = "";
    if (hostPath.size() >= PATH_LIMIT)
        std::snprintf(refusal, sizeof refusal,
                      "its path is %zu characters long, more than the system allows",
                      hostPath.size());
    placeGameFile(name, hostPath, refusal);
}

void setPictureLanguage(const char* code) {
    choosePictureLanguage(code, "/\\.");
}

long readFileCount(const char* name, std::uint8_t* dest, std::uint32_t count) {
    return readLanguageFirst<PATH_LIMIT>(name, [&](const char* game) {
        HostPath path;
        return toHostPath(game, path) ? readPlainFile(path.text, dest, count) : -1L;
    });
}

bool isUnreadableFile(const char* name) {
    HostPath path;
    return toHostPath(name, path) && isUnreadablePlainFile(path.text);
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
    return 0;
}

int keepFileCopy(const char* name, const char* suffix, int most) {
    HostPath path;
    if (!toHostPath(name, path)) return -1;
    const char* leaf = nullptr;
    const int folder = openFolderOf(path, leaf, isPlacedFile(name), nullptr);
    if (folder < 0) return -1;
    const int kept = keepDatedCopy(folder, leaf, suffix, most);
    ::close(folder);
    return kept;
}

int replaceFile(const char* name, const std::uint8_t* src, std::uint32_t count) {
    HostPath path;
    if (!toHostPath(name, path)) {
        sayWhyNotSaved(name);
        return -1;
    }
    const char* leaf = nullptr;
    const int folder = openFolderOf(path, leaf, isPlacedFile(name), stderr);
    if (folder < 0) return -1;
    const int replaced = replaceFileIn(folder, leaf, src, count);
    ::close(folder);
    return replaced;
}

}  // namespace zalt::host
