// Where the settings file lives on a POSIX system, and reading and writing it:
// only in a folder of the player's own, read as a plain file that never
// blocks, written the way a saved game is.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/folders.h"
#include "host/settings.h"

namespace zalt::host {

namespace {

constexpr std::size_t PATH_LIMIT = 4096;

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
    char* slash = std::strrchr(path, '/');
    *slash = 0;
    const bool ours = isOwnFolderOrMissing(path, warnings);
    *slash = '/';
    if (!ours) return;
    // One byte more than we read tells a file that is too long.
    char text[SETTINGS_FILE_LIMIT + 1];
    const long length = readPlainFile(path, text, sizeof text);
    if (length < 0) return;
    parseSettings(text, static_cast<std::size_t>(length), settings, warnings);
}

bool saveSettings(const Settings& settings) {
    return saveSettings(settings, nullptr);
}

bool saveSettings(const Settings& settings, std::FILE* warnings) {
    char path[PATH_LIMIT];
    char text[SETTINGS_FILE_LIMIT];
    const std::size_t length = formatSettings(settings, text, sizeof text);
    if (length == 0 || !settingsPath(path, sizeof path)) return false;
    char* slash = std::strrchr(path, '/');
    *slash = 0;
    const int folder = openOwnFolder(path, 0755, warnings);
    *slash = '/';
    if (folder < 0) return false;
    const bool written = replaceFileIn(folder, slash + 1, text, length) == 0;
    ::close(folder);
    return written;
}

}  // namespace zalt::host
