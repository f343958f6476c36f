// The settings file on Windows: zalt.conf in the player's folder, read and
// replaced through the same file calls as the saved game.
#include <cstdio>
#include <cstring>

#include "host/folders.h"
#include "host/host.h"
#include "host/settings.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {

namespace {

constexpr std::size_t PATH_LIMIT = 1024;

}  // namespace

bool settingsPath(char* out, std::size_t size) {
    const std::string& folder = playerFolder();
    if (folder.empty()) return false;
    const int made = std::snprintf(out, size, "%s\\zalt.conf", folder.c_str());
    return made > 0 && static_cast<std::size_t>(made) < size;
}

void loadSettings(Settings& settings, std::FILE* warnings) {
    char path[PATH_LIMIT];
    if (!settingsPath(path, sizeof path)) return;
    // One byte more than we read tells a file that is too long.
    char text[SETTINGS_FILE_LIMIT + 1];
    const long length = readPlainFile(path, text, sizeof text);
    if (length < 0) return;
    parseSettings(text, static_cast<std::size_t>(length), settings, warnings);
}

bool saveSettings(const Settings& settings) {
    return saveSettings(settings, nullptr);
}

// The player's folder is the user's own on Windows (its rights are the
// profile's), so it is only made, not looked into.
bool saveSettings(const Settings& settings, std::FILE*) {
    char path[PATH_LIMIT];
    char text[SETTINGS_FILE_LIMIT];
    const std::size_t length = formatSettings(settings, text, sizeof text);
    if (length == 0 || !settingsPath(path, sizeof path)) return false;
    char* slash = std::strrchr(path, '\\');
    *slash = 0;
    const bool folder = makeFolders(path);
    *slash = '\\';
    return folder && replaceFile(path, reinterpret_cast<const std::uint8_t*>(text),
                                 static_cast<std::uint32_t>(length)) == 0;
}

}  // namespace zalt::host
