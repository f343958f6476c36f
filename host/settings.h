// The player's settings, kept between runs in $XDG_CONFIG_HOME/zalt/zalt.conf
// (else ~/.config/zalt/zalt.conf) as "key = value" lines:
//   full-screen = yes | no
//   aspect      = square | 4:3
//   scale       = 1 .. 8       (the window's whole scale, SCALE_MIN to SCALE_MAX)
//   names       = yes | no     (the name under the pointer, F3)
//   penalty-meter = yes | no   (the penalty points in the room view, F4)
//   confirm-quit  = yes | no   (ask before Esc or the close button loses a game)
//   nothing-notes = yes | no   (a note when a command finds nothing to do)
//   item-notes    = yes | no   (a note for each item gained or lost)
//   auto-save     = yes | no   (the automatic save of each room entry, zalt-auto.gam)
//   opengl-renderer  = NAME    (what OpenGL called itself when last asked)
//   opengl-probed-on = TEXT    (the display and drivers it was asked on)
// The file is outside input: unknown keys and bad values are skipped with a
// warning, the rest still counts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace zalt::host {

enum class Aspect : std::uint8_t { square, fourThree };

// The window's whole scale: one range for the settings file, --scale and the
// window's own size.
constexpr int SCALE_MIN = 1;
constexpr int SCALE_MAX = 8;
constexpr int SCALE_START = 3;
constexpr std::size_t OPENGL_TEXT = 128;  // either OpenGL text with its terminating NUL

// A text with numbers put in for its "%d", made while compiling, so that the
// warnings and the help say the range the constants give.
struct NumberedText {
    char text[120]{};
};
consteval NumberedText withNumbers(const char* pattern, int a, int b = 0, int c = 0) {
    NumberedText out;
    const int numbers[] = {a, b, c};
    int next = 0;
    std::size_t n = 0;
    for (const char* p = pattern; *p != 0; ++p) {
        if (p[0] == '%' && p[1] == 'd' && next < 3) {
            int value = numbers[next++];
            char digits[12]{};
            int count = 0;
            do {
                digits[count++] = static_cast<char>('0' + value % 10);
                value /= 10;
            } while (value > 0);
            while (count > 0) out.text[n++] = digits[--count];
            ++p;
        } else {
            out.text[n++] = *p;
        }
    }
    return out;
}
struct Settings {
    bool fullScreen = false;
    Aspect aspect = Aspect::square;
    int scale = SCALE_START;
    bool names = false;
    bool penalties = false;
    bool confirmQuit = true;
    bool nothingNotes = true;
    bool itemNotes = true;
    // The answer of the OpenGL question, kept so that a start on the same
    // machine need not ask again; empty where it was never asked.
    std::array<char, OPENGL_TEXT> openGlRenderer{};
    std::array<char, OPENGL_TEXT> openGlProbedOn{};
    bool autoSave = true;
    bool operator==(const Settings&) const = default;
};

// Longest file we read; the rest of a longer one is ignored with a warning.
constexpr std::size_t SETTINGS_FILE_LIMIT = 4096;

// Applies every good line of text to settings; returns the number of
// warnings, each written to warnings (when not null) naming its line.
int parseSettings(const char* text, std::size_t length, Settings& settings, std::FILE* warnings);

// The file's text for settings; the number of bytes (0 if size is too small).
std::size_t formatSettings(const Settings& settings, char* out, std::size_t size);

// Where the file lives; false when neither XDG_CONFIG_HOME nor HOME is usable.
bool settingsPath(char* out, std::size_t size);

// Reads the file into settings (missing file: nothing changes, no warning).
// Only a plain file is read, without waiting; a folder that would not be
// written (see saveSettings) is not read either, with one warning.
void loadSettings(Settings& settings, std::FILE* warnings);

// Writes the file through a new file renamed into place, making its folder
// when missing; false if anything failed (the old file then stays). A folder
// that is a link, another user's or writable by others is not used; the
// reason is one line to warnings (when not null).
bool saveSettings(const Settings& settings);
bool saveSettings(const Settings& settings, std::FILE* warnings);

// Reading an aspect name, as the file and the --aspect option write it.
bool aspectNamed(const char* name, std::size_t length, Aspect& aspect);

}  // namespace zalt::host
