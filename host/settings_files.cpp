// Where the settings file lives on a POSIX system, and reading and writing it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/folders.h"
#include "host/settings.h"

namespace zalt::host {

namespace {

constexpr std::size_t PATH_LIMIT = 1024;

}  // namespace

bool settingsPath(char* out, std::size_t size) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    int made = 0;
    if (config != nullptr && config[0] == '/') {
        made = std::snprintf(out, size, "%s/zalt/zalt.conf", config);
    } else if (home != nullptr && home[0] == '/') {
        made = std::snprintf(out, size, "%s/.config/zalt/zalt.conf", home);
    } else {
        return false;
    }
    return made > 0 && static_cast<std::size_t>(made) < size;
}

void loadSettings(Settings& settings, std::FILE* warnings) {
    char path[PATH_LIMIT];
    if (!settingsPath(path, sizeof path)) return;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    // One byte more than we read tells a file that is too long.
    char text[SETTINGS_FILE_LIMIT + 1];
    std::size_t length = 0;
    while (length < sizeof text) {
        const ssize_t n = ::read(fd, text + length, sizeof text - length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        length += static_cast<std::size_t>(n);
    }
    ::close(fd);
    parseSettings(text, length, settings, warnings);
}

bool saveSettings(const Settings& settings) {
    char path[PATH_LIMIT];
    char next[PATH_LIMIT + 8];
    char text[256];
    const std::size_t length = formatSettings(settings, text, sizeof text);
    if (length == 0 || !settingsPath(path, sizeof path)) return false;
    char* slash = std::strrchr(path, '/');
    *slash = 0;
    const bool folder = makeFolders(path);
    *slash = '/';
    if (!folder) return false;
    std::snprintf(next, sizeof next, "%s.new", path);
    const int fd = ::open(next, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, text + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool written = done == length && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(next, path) != 0) {
        ::unlink(next);
        return false;
    }
    return true;
}

}  // namespace zalt::host
