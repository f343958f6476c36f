// What every edition's file host decides alike: where a game file name
// leads, the names of a replacement's new file, of the kept copies of a
// damaged file and of a screenshot, and the order of a replacement's steps
// and of a screenshot's places. The hosts keep only the system calls
// (host_files.cpp, folders.cpp, screenshot.cpp, host/win32/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace zalt::host {

// A moment on the player's clock, as the dated names show it.
struct CalendarTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// a, b and c one after the other in out, a name or a path: false when they
// do not fit (out is then not a name).
bool joinNames(char* out, std::size_t size, const char* a, const char* b, const char* c = "");

// From now on the game file `name` is read from and written to hostPath, or,
// when refusal is not empty, refused with that reason (the host's word on a
// path it cannot take). A null or too long name, or an empty hostPath, places
// nothing.
// (refuseFile of host/game_directory.h refuses one the same way everywhere.)
void placeGameFile(const char* name, const std::string& hostPath, const char* refusal);
// Whether the name is the one placed or refused.
bool isPlacedFile(const char* name);
// A failed save of a refused file says why, once per attempt, on stderr.
void sayWhyNotSaved(const char* name);

// The path a game file name leads to, with every slash of either kind made
// the host's separator (a placed file's path as it was given): false for an
// empty name, a refused file and a path that does not fit in size.
bool gameFilePathText(const char* name, char separator, char* out, std::size_t size,
                      std::size_t& length);

// The language of the pictures (see setPictureLanguage); a code that is too
// long or holds one of the forbidden characters chooses none.
void choosePictureLanguage(const char* code, const char* forbidden);
// grafik\<code>\<rest> for grafik\<rest> while a picture language is chosen;
// false otherwise and when it does not fit.
bool languagePictureName(const char* name, char* out, std::size_t size);

// A picture is read from its language's folder first and from grafik\ when
// that has none, every other file under its own name. Read(gameName) gives
// what the host's reader got of it, or -1; LIMIT is the longest name it takes.
template <std::size_t LIMIT, typename Read>
long readLanguageFirst(const char* name, Read&& read) {
    char localized[LIMIT];
    if (languagePictureName(name, localized, sizeof localized)) {
        const long got = read(localized);
        if (got >= 0) return got;
    }
    return read(name);
}

// A replacement's new file lies beside the old one under the old name and
// ".new-" with six letters; with caseMatters false the letters are of one case
// only, for a system that does not tell "A" from "a". The seed is what differs
// from run to run (clock, process); calls differ by a count of their own.
constexpr int NEW_NAME_TRIES = 100;
constexpr std::size_t NEW_SUFFIX_SIZE = 12;
void newFileSuffix(std::uint64_t seed, bool caseMatters, char (&out)[NEW_SUFFIX_SIZE]);

// What one step of making the new file came to.
enum class NewFile : std::uint8_t { made, taken, failed };

// The one order of a replacement: a new file under a name nobody uses (up to
// NEW_NAME_TRIES names), all bytes written, flushed to the disk, closed, and
// only then moved over the old file; whatever failed, the new file goes and
// the old one is as it was. Steps gives the system's calls:
//   NewFile create(const char* suffix); bool write(); bool flush();
//   bool close(); bool moveIntoPlace(); void removeNew();
//   std::uint64_t seed(); static constexpr bool CASE_MATTERS;
template <typename Steps>
bool replaceThroughNewFile(Steps& steps) {
    char suffix[NEW_SUFFIX_SIZE];
    NewFile made = NewFile::taken;
    for (int attempt = 0; attempt < NEW_NAME_TRIES && made == NewFile::taken; ++attempt) {
        newFileSuffix(steps.seed(), Steps::CASE_MATTERS, suffix);
        made = steps.create(suffix);
    }
    if (made != NewFile::made) return false;
    bool ok = steps.write();
    ok = ok && steps.flush();
    ok = steps.close() && ok;
    ok = ok && steps.moveIntoPlace();
    if (!ok) steps.removeNew();  // the old file was never touched
    return ok;
}

// A damaged file's kept copy: its name, the suffix, "-YYYY-MM-DD-HHMMSS" and,
// when that is taken, "-2" .. "-9".
constexpr int KEPT_NAME_TRIES = 9;
// name + suffix + "-": what every kept copy of the file begins with.
bool keptCopyPrefix(const char* name, const char* suffix, char* out, std::size_t size);
// name + suffix + the date and time: the first copy of that second.
bool keptCopyBase(const char* name, const char* suffix, const CalendarTime& at, char* out,
                  std::size_t size);
// The name of the number'th copy of that second (1: the base itself).
bool keptCopyName(const char* base, int number, char* out, std::size_t size);

// Which of that second's copies a folder entry is: 1 for the base, 2 .. 9 for
// the numbered ones, 0 for any other name. In the host's own characters.
template <typename Char>
int keptCopyNumber(const Char* entry, const Char* base) {
    std::size_t length = 0;
    while (base[length] != 0) {
        if (entry[length] != base[length]) return 0;
        ++length;
    }
    const Char* rest = entry + length;
    if (rest[0] == 0) return 1;
    if (rest[0] == Char('-') && rest[1] >= Char('2') && rest[1] <= Char('9') && rest[2] == 0)
        return static_cast<int>(rest[1] - Char('0'));
    return 0;
}

// A screenshot: dir, the separator, "zalt-YYYY-MM-DD-HHMMSS.png", with "-2" ..
// "-9" before ".png" for the later tries of one second.
constexpr int SHOT_NAME_TRIES = 9;
bool screenshotPath(const char* dir, char separator, const CalendarTime& at, int attempt, char* out,
                    std::size_t size);
// The screenshot's path as the note shows it: "~" for the home when the path
// lies below it (a home of "/" or null shortens nothing), else as it is.
void shownScreenshotPath(const char* path, const char* home, char* shown, std::size_t size);

// Every host's order for a screenshot: into the game's own folder among the
// player's pictures, else into the folder the host falls back on; the note
// gets the file as the player reads it, or the host's reason; with neither
// folder to be had, that there is none (a reason of the system's then would
// be left over from something else). Shot gives:
//   bool picturesFolder(char* dir, std::size_t size);  (made when missing)
//   bool fallbackFolder(char* dir, std::size_t size);
//   bool write(const char* dir, char* path, std::size_t size);
//   void show(const char* path, char* shown, std::size_t size);
//   void sayWhyNot(char* shown, std::size_t size);
// Folders as long as the systems allow (Linux's PATH_MAX), and the file's name after them.
constexpr std::size_t SHOT_FOLDER_LIMIT = 4096;
constexpr std::size_t SHOT_PATH_LIMIT = SHOT_FOLDER_LIMIT + 64;
constexpr const char* NO_SHOT_FOLDER = "no folder for pictures";

template <typename Shot>
bool saveShotInOrder(Shot& shot, char* shown, std::size_t size) {
    char dir[SHOT_FOLDER_LIMIT];
    char path[SHOT_PATH_LIMIT];
    bool found = false;
    bool written = false;
    if (shot.picturesFolder(dir, sizeof dir)) {
        found = true;
        written = shot.write(dir, path, sizeof path);
    }
    if (!written && shot.fallbackFolder(dir, sizeof dir)) {
        found = true;
        written = shot.write(dir, path, sizeof path);
    }
    if (!written) {
        if (found) {
            shot.sayWhyNot(shown, size);
        } else {
            std::snprintf(shown, size, "%s", NO_SHOT_FOLDER);
        }
        return false;
    }
    shot.show(path, shown, size);
    return true;
}

}  // namespace zalt::host
