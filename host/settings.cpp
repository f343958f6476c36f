// The settings file's text: read as outside input, written whole.
#include "host/settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace zalt::host {

namespace {

// Turns settings text into a Settings value and back again. parseSettings cuts the text into lines
// and hands each to applyLine, which splits it at the first '=' and picks the reader for its key.
// The readers write their result only when they return true, so a refused line costs a warning and
// the lines after it still count. formatSettings writes the same keys in a form these readers take
// back.
constexpr NumberedText SCALE_WARNING =
    withNumbers("scale is a whole number from %d to %d", SCALE_MIN, SCALE_MAX);

bool isBlank(char c) {
    // The carriage return counts as blank, so a file with CRLF line ends reads like one with plain
    // newlines.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool yesNo(std::string_view value, bool& out) {
    if (value == "yes" || value == "true" || value == "1" || value == "on") {
        out = true;
        return true;
    }
    if (value == "no" || value == "false" || value == "0" || value == "off") {
        out = false;
        return true;
    }
    return false;
}

bool wholeScale(std::string_view value, int& out) {
    int scale = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
    // from_chars stops at the first character that is no digit, so "3x" yields 3 with end short of
    // the value's end and is refused. An empty value reports an error instead.
    if (error != std::errc{} || end != value.data() + value.size()) return false;
    if (scale < SCALE_MIN || scale > SCALE_MAX) return false;
    out = scale;
    return true;
}

// A line of printable text that fits.
bool openGlText(std::string_view value, std::array<char, OPENGL_TEXT>& out) {
    // One byte stays free for the terminating NUL: 127 characters fit, 128 do not.
    if (value.size() >= out.size()) return false;
    for (const char c : value) {
        // Bytes from 128 up fail either way: where char is signed they are negative and below 32,
        // where it is unsigned they are above 126.
        if (c < 32 || c > 126) return false;
    }
    // Clears what a longer earlier text left behind. The defaulted comparison of Settings looks at
    // the whole array, so leftovers after the NUL would make equal texts differ.
    out.fill(0);
    std::copy(value.begin(), value.end(), out.begin());
    return true;
}

// One line; false with the reason when it is not a good setting.
bool applyLine(std::string_view line, Settings& settings, const char*& why) {
    // Only the first '=' splits the line; later ones belong to the value.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        why = "not a key = value line";
        return false;
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    if (key == "full-screen") {
        // The reason is set before the value is read, here and for the other keys, so it means
        // something only when the result is false.
        why = "full-screen is yes or no";
        return yesNo(value, settings.fullScreen);
    }
    if (key == "aspect") {
        why = "aspect is square or 4:3";
        return aspectNamed(value.data(), value.size(), settings.aspect);
    }
    if (key == "names") {
        why = "names is yes or no";
        return yesNo(value, settings.names);
    }
    if (key == "penalty-meter") {
        why = "penalty-meter is yes or no";
        return yesNo(value, settings.penalties);
    }
    if (key == "confirm-quit") {
        why = "confirm-quit is yes or no";
        return yesNo(value, settings.confirmQuit);
    }
    if (key == "nothing-notes") {
        why = "nothing-notes is yes or no";
        return yesNo(value, settings.nothingNotes);
    }
    if (key == "item-notes") {
        why = "item-notes is yes or no";
        return yesNo(value, settings.itemNotes);
    }
    if (key == "auto-save") {
        why = "auto-save is yes or no";
        return yesNo(value, settings.autoSave);
    }
    if (key == "scale") {
        why = SCALE_WARNING.text;
        return wholeScale(value, settings.scale);
    }
    if (key == "opengl-renderer") {
        why = "opengl-renderer is printable text of at most 127 characters";
        return openGlText(value, settings.openGlRenderer);
    }
    if (key == "opengl-probed-on") {
        why = "opengl-probed-on is printable text of at most 127 characters";
        return openGlText(value, settings.openGlProbedOn);
    }
    why = "unknown key";
    return false;
}

// Prints the line as a warning, its unprintable bytes as '?'.
void warn(std::FILE* warnings, int lineNumber, std::string_view line, const char* why) {
    if (warnings == nullptr) return;
    char shown[80];
    std::size_t n = 0;
    for (const char c : line) {
        // Stops at 79 characters, which keeps the last byte for the NUL. A longer line is shown
        // cut.
        if (n + 1 >= sizeof shown) break;
        shown[n++] = c >= 32 && c < 127 ? c : '?';
    }
    shown[n] = 0;
    std::fprintf(warnings, "zalt: settings line %d ignored (%s): %s\n", lineNumber, why, shown);
}

}  // namespace

bool aspectNamed(const char* name, std::size_t length, Aspect& aspect) {
    const std::string_view value(name, length);
    if (value == "square") {
        aspect = Aspect::square;
        return true;
    }
    if (value == "4:3") {
        aspect = Aspect::fourThree;
        return true;
    }
    return false;
}

int parseSettings(const char* text, std::size_t length, Settings& settings, std::FILE* warnings) {
    int warningCount = 0;
    // A null text reads as empty, whatever length says.
    std::string_view rest(text, text != nullptr ? length : 0);
    if (rest.size() > SETTINGS_FILE_LIMIT) {
        if (warnings != nullptr) {
            std::fprintf(warnings, "zalt: settings file longer than %zu bytes, the rest ignored\n",
                         SETTINGS_FILE_LIMIT);
        }
        ++warningCount;
        rest = rest.substr(0, SETTINGS_FILE_LIMIT);
    }
    int lineNumber = 0;
    while (!rest.empty()) {
        // Blank lines and comments are counted too, so the number in a warning matches the line in
        // the file.
        ++lineNumber;
        const std::size_t end = rest.find('\n');
        const std::string_view raw = rest.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 and a last line lacking its newline would
        // be read forever.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        // The line works on a copy that replaces settings only when the whole line was good.
        Settings changed = settings;
        const char* why = "";
        if (line.find('\0') == std::string_view::npos && applyLine(line, changed, why)) {
            settings = changed;
        } else {
            // applyLine was not called for such a line, so why is still empty here.
            if (line.find('\0') != std::string_view::npos) why = "holds a zero byte";
            warn(warnings, lineNumber, line, why);
            ++warningCount;
        }
    }
    return warningCount;
}

std::size_t formatSettings(const Settings& settings, char* out, std::size_t size) {
    const int made = std::snprintf(
        out, size,
        "# Zalt's settings, written by the game.\n"
        "full-screen = %s\naspect = %s\nscale = %d\n"
        "names = %s\npenalty-meter = %s\nconfirm-quit = %s\n"
        "nothing-notes = %s\nitem-notes = %s\nauto-save = %s\n",
        settings.fullScreen ? "yes" : "no", settings.aspect == Aspect::fourThree ? "4:3" : "square",
        settings.scale, settings.names ? "yes" : "no", settings.penalties ? "yes" : "no",
        settings.confirmQuit ? "yes" : "no", settings.nothingNotes ? "yes" : "no",
        settings.itemNotes ? "yes" : "no", settings.autoSave ? "yes" : "no");
    // snprintf returns the length the whole text needs without its NUL, so a result equal to size
    // already means it was cut. The caller then gets 0, though out may hold the start of the text.
    if (made <= 0 || static_cast<std::size_t>(made) >= size) return 0;
    // With one of the two texts set, both lines are written; the empty value reads back as empty
    // text.
    if (settings.openGlRenderer[0] == 0 && settings.openGlProbedOn[0] == 0)
        return static_cast<std::size_t>(made);
    const auto used = static_cast<std::size_t>(made);
    // Starts on the NUL of the first part, so the two parts join into one string.
    const int more =
        std::snprintf(out + used, size - used, "opengl-renderer = %s\nopengl-probed-on = %s\n",
                      settings.openGlRenderer.data(), settings.openGlProbedOn.data());
    if (more <= 0 || static_cast<std::size_t>(more) >= size - used) return 0;
    return used + static_cast<std::size_t>(more);
}

}  // namespace zalt::host
