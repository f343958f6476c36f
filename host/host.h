// The layer beneath the platform: the only interface through which the game
// reaches the machine. Two implementations: the SDL window (the real game) and
// the headless host (tests and tools). Nothing above this folder includes an
// SDL or POSIX header.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/screen.h"

namespace zalt::host {

// One key as the PC keyboard delivers it: the character code in the PC
// character set (0 for keys without one) and the PC scan code.
struct KeyPress {
    std::uint8_t character = 0;
    std::uint8_t scan = 0;
};

struct MouseReading {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool left = false;
    bool right = false;
};

class Host {
  public:
    virtual ~Host() = default;

    // One vertical retrace: show the given 320x200 page through the given
    // palette (256 x 6-bit red, green, blue) and return at the start of the
    // next frame, about 1/70 second after the previous one.
    virtual void waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) = 0;

    // The mouse (a driver answered the reset, with its button count).
    virtual int mouseButtons() = 0;
    virtual MouseReading readMouse() = 0;
    virtual void setMousePosition(std::int16_t x, std::int16_t y) = 0;

    // The keyboard buffer: peekKey leaves the key waiting, readKey removes it.
    virtual bool peekKey(KeyPress& key) = 0;
    virtual bool readKey(KeyPress& key) = 0;
};

// The host in use; set once by main or by a test before the game starts.
void setHost(Host* host);
Host& current();

// Files, relative to the current directory; a backslash in a game file name
// becomes the host's separator.
// Reads up to count bytes: 0, or -1 if the file cannot be opened.
int readFile(const char* name, std::uint8_t* dest, std::uint32_t count);
// Replaces the file with count bytes by writing a new file beside it (under a
// name of its own, so two copies of the game never write into one file),
// flushing it and renaming it into place: 0, or -1 if anything failed (the old
// file is then untouched).
int replaceFile(const char* name, const std::uint8_t* src, std::uint32_t count);
// Reads up to count bytes: the number of bytes read, or -1 if the file cannot
// be opened or read. The picture loader needs the true length of what it got.
// Only a plain file is read: a pipe, a device or a directory counts as a file
// that cannot be opened, and opening it never waits.
long readFileCount(const char* name, std::uint8_t* dest, std::uint32_t count);

// Pictures ("grafik\\...") are read from grafik/<code>/ first, where the pictures
// with another language's labels lie, and from grafik/ when that has none;
// null (the default) reads grafik/ only. The code is a short name ("en").
void setPictureLanguage(const char* code);

// The language the player asked for: the value of "--lang CODE" or
// "--lang=CODE" on the command line (empty when it has none), else the language
// of the environment's locale (the first of LC_ALL, LC_MESSAGES, LANG that is
// set, "de_DE.UTF-8" giving "de"), which the game takes when it knows it and
// otherwise answers in English.
struct LanguageRequest {
    std::string_view code;
    bool fromCommandLine = false;
};
LanguageRequest requestedLanguage(int argc, const char* const* argv);
// The same from an option's value already read (null: none given).
LanguageRequest requestedLanguage(const char* option);

// What a name stands for: nothing, a plain file, or something else (a
// directory, a pipe, a device, a name that cannot be looked into).
enum class FileKind : std::uint8_t { missing, plain, other };
FileKind fileKind(const char* name);

// Renames the file to its own name with the suffix, in the same folder; an
// older file of that name is replaced: 0, or -1 if that failed.
int keepFileAs(const char* name, const char* suffix);

// Moves the file aside in its folder to its name, the suffix and the date and
// time (with a number when that name is taken), never over another file; of
// the copies so kept only the newest `most` stay, the oldest go. 0, or -1 if
// the file was not moved.
int keepFileCopy(const char* name, const char* suffix, int most);

// Whether a plain file lies under the name that this program may not read
// (its permissions forbid it): out of reach, not damaged.
bool isUnreadableFile(const char* name);

}  // namespace zalt::host
