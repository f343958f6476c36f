// The player's settings, kept between runs in $XDG_CONFIG_HOME/zalt/zalt.conf
// (else ~/.config/zalt/zalt.conf) as "key = value" lines:
//   full-screen = yes | no
//   aspect      = square | 4:3
//   scale       = 1 .. 16      (the window's whole scale)
//   names       = yes | no     (the name under the pointer, F3)
//   penalty-meter = yes | no   (the penalty points in the room view, F4)
//   confirm-quit  = yes | no   (ask before Esc or the close button loses a game)
// The file is outside input: unknown keys and bad values are skipped with a
// warning, the rest still counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace zalt::host {

enum class Aspect : std::uint8_t { square, fourThree };

constexpr int SCALE_MIN = 1;
constexpr int SCALE_MAX = 16;
constexpr int SCALE_START = 3;

struct Settings {
    bool fullScreen = false;
    Aspect aspect = Aspect::square;
    int scale = SCALE_START;
    bool names = false;
    bool penalties = false;
    bool confirmQuit = true;
    bool operator==(const Settings&) const = default;
};

// Longest file we read; the rest of a longer one is ignored with a warning.
constexpr std::size_t SETTINGS_FILE_LIMIT = 4096;

// Applies every good line of text to settings; returns the number of
// warnings, each written to warnings (when not null) naming its line.
int parseSettings(const char* text, std::size_t length, Settings& settings, std::FILE* warnings);

// The file's text for settings; the number of bytes (0 if size is too small).
std::size_t formatSettings(const Settings& settings, char* out, std::size_t size);

// Where the file lives; false when neither XDG_CONFIG_HOME nor HOME is usable
// (on Windows: the player's folder, %APPDATA%\Zalt or beside a portable zalt.exe).
bool settingsPath(char* out, std::size_t size);

// Reads the file into settings (missing file: nothing changes, no warning).
void loadSettings(Settings& settings, std::FILE* warnings);

// Writes the file through a new file renamed into place, making its folder
// when missing; false if anything failed (the old file then stays).
bool saveSettings(const Settings& settings);

// Reading an aspect name, as the file and the --aspect option write it.
bool aspectNamed(const char* name, std::size_t length, Aspect& aspect);

}  // namespace zalt::host
