/*
 * Works out names and paths for the hosts' file calls as plain text in buffers the caller owns.
 * Two pieces of state steer it: one placed or refused game file, and the language of the pictures.
 * Both are set beforehand and looked up by each later call, a new choice replacing the old one.
 * Most functions report by their result whether the text fitted, and a buffer is no usable name
 * after false.
 */
#include "host/file_rules.h"

#include <cstdio>
#include <cstring>

#include "host/game_directory.h"
#include "host/host.h"

namespace zalt::host {
namespace {

// One game file kept elsewhere than the game directory (the saved game of an
// installed game, in the player's folder), or refused when there is no place
// for it. Long enough for any path a host takes.
constexpr std::size_t PLACED_PATH_LIMIT = 4096;
// Holds one of three states: nothing placed (length 0, not refused), a path with its length, or a
// refusal with its reason. There is a single slot, so placing a second file forgets the first.
struct PlacedFile {
    char name[16]{};
    char path[PLACED_PATH_LIMIT]{};
    std::size_t length = 0;
    bool refused = false;
    char why[160]{};
};
PlacedFile placed;

constexpr char PICTURE_FOLDER[] = "grafik\\";
// Without the ending zero, so that strncmp compares just the seven characters of the prefix.
constexpr std::size_t PICTURE_FOLDER_LENGTH = sizeof(PICTURE_FOLDER) - 1;
constexpr std::size_t LANGUAGE_CODE_LIMIT = 8;
char pictureLanguage[LANGUAGE_CODE_LIMIT + 1]{};

// snprintf returns the length it wanted to write, so a result equal to size already means the text
// was cut: 8 bytes hold 7 characters. A negative result is an error.
bool fitted(int made, std::size_t size) {
    return made > 0 && static_cast<std::size_t>(made) < size;
}

}  // namespace

bool joinNames(char* out, std::size_t size, const char* a, const char* b, const char* c) {
    const std::size_t la = std::strlen(a);
    const std::size_t lb = std::strlen(b);
    const std::size_t lc = std::strlen(c);
    // The sum leaves out the ending zero, hence >= and not >. Nothing is written to out when this
    // fails.
    if (la + lb + lc >= size) return false;
    std::memcpy(out, a, la);
    std::memcpy(out + la, b, lb);
    std::memcpy(out + la + lb, c, lc + 1);
    return true;
}

void placeGameFile(const char* name, const std::string& hostPath, const char* refusal) {
    // Cleared before the checks, so a call that places nothing still undoes an earlier placement
    // or refusal.
    placed = PlacedFile{};
    if (name == nullptr || hostPath.empty() || std::strlen(name) >= sizeof placed.name) return;
    std::strcpy(placed.name, name);
    if (refusal != nullptr && refusal[0] != 0) {
        placed.refused = true;
        std::snprintf(placed.why, sizeof placed.why, "%s", refusal);
        return;
    }
    // A path too long becomes a refusal, not an unplaced file; otherwise the name would silently
    // lead to the game directory instead.
    if (hostPath.size() >= sizeof placed.path) {
        placed.refused = true;
        std::snprintf(placed.why, sizeof placed.why, "its path is %zu bytes long", hostPath.size());
        return;
    }
    std::memcpy(placed.path, hostPath.c_str(), hostPath.size() + 1);
    placed.length = hostPath.size();
}

void refuseFile(const char* name, const char* why) {
    placed = PlacedFile{};
    if (name == nullptr || std::strlen(name) >= sizeof placed.name) return;
    std::strcpy(placed.name, name);
    placed.refused = true;
    std::snprintf(placed.why, sizeof placed.why, "%s", why != nullptr ? why : "");
}

bool isPlacedFile(const char* name) {
    // The state is checked before the name, since an empty slot has an empty name that would equal
    // an empty argument.
    return name != nullptr && (placed.length > 0 || placed.refused) &&
           std::strcmp(name, placed.name) == 0;
}

void sayWhyNotSaved(const char* name) {
    if (isPlacedFile(name) && placed.refused)
        std::fprintf(stderr, "zalt: cannot save %s: %s\n", name, placed.why);
}

bool gameFilePathText(const char* name, char separator, char* out, std::size_t size,
                      std::size_t& length) {
    if (name == nullptr || name[0] == 0) return false;
    // The placed file is looked for under the name as given, before slashes are changed. Its path
    // is copied untouched because it is already the host's own. length is set only on success and
    // does not count the ending zero.
    if (isPlacedFile(name)) {
        if (placed.refused || placed.length >= size) return false;
        std::memcpy(out, placed.path, placed.length + 1);
        length = placed.length;
        return true;
    }
    const std::size_t given = std::strlen(name);
    if (given >= size) return false;
    for (std::size_t i = 0; i < given; ++i)
        out[i] = name[i] == '\\' || name[i] == '/' ? separator : name[i];
    out[given] = 0;
    length = given;
    return true;
}

void choosePictureLanguage(const char* code, const char* forbidden) {
    // Cleared first, so a code that is turned down leaves no language chosen rather than the
    // previous one.
    pictureLanguage[0] = 0;
    if (code == nullptr || std::strlen(code) > LANGUAGE_CODE_LIMIT ||
        std::strpbrk(code, forbidden) != nullptr)
        return;
    std::strcpy(pictureLanguage, code);
}

bool languagePictureName(const char* name, char* out, std::size_t size) {
    // Only names that begin exactly with the prefix, backslash and lower case included, count as
    // pictures.
    if (pictureLanguage[0] == 0 || name == nullptr ||
        std::strncmp(name, PICTURE_FOLDER, PICTURE_FOLDER_LENGTH) != 0)
        return false;
    return fitted(std::snprintf(out, size, "%s%s\\%s", PICTURE_FOLDER, pictureLanguage,
                                name + PICTURE_FOLDER_LENGTH),
                  size);
}

int readFile(const char* name, std::uint8_t* dest, std::uint32_t count) {
    return readFileCount(name, dest, count) < 0 ? -1 : 0;
}

void newFileSuffix(std::uint64_t seed, bool caseMatters, char (&out)[NEW_SUFFIX_SIZE]) {
    static std::uint64_t calls = 0;
    // The growing count gives a different x on each call even if the seed stays the same; the
    // steps below spread that difference over all the bits, as the letters are drawn from the low
    // end.
    std::uint64_t x = seed ^ (++calls * 0x9E3779B97F4A7C15u);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9u;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBu;
    x ^= x >> 31;
    // Lower case and digits come first, so one case is a shorter table.
    static constexpr char LETTERS[] =
        "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::uint64_t choices = caseMatters ? sizeof(LETTERS) - 1 : 36;
    std::memcpy(out, ".new-", 5);
    // Takes x apart like a number written in base 36 or 62, one letter per digit. Five characters
    // of ".new-", six letters and the zero fill the 12 bytes.
    for (std::size_t i = 5; i < NEW_SUFFIX_SIZE - 1; ++i) {
        out[i] = LETTERS[x % choices];
        x /= choices;
    }
    out[NEW_SUFFIX_SIZE - 1] = 0;
}

bool keptCopyPrefix(const char* name, const char* suffix, char* out, std::size_t size) {
    return name != nullptr && suffix != nullptr && joinNames(out, size, name, suffix, "-");
}

bool keptCopyBase(const char* name, const char* suffix, const CalendarTime& at, char* out,
                  std::size_t size) {
    char stamp[48];
    if (!fitted(std::snprintf(stamp, sizeof stamp, "-%04d-%02d-%02d-%02d%02d%02d", at.year,
                              at.month, at.day, at.hour, at.minute, at.second),
                sizeof stamp))
        return false;
    return name != nullptr && suffix != nullptr && joinNames(out, size, name, suffix, stamp);
}

bool keptCopyName(const char* base, int number, char* out, std::size_t size) {
    if (number < 1 || number > KEPT_NAME_TRIES) return false;
    // Room for "-9" and the zero, with one byte to spare. Raising KEPT_NAME_TRIES above 9 would
    // also need keptCopyNumber changed, which reads a single digit.
    char count[4] = "";
    if (number > 1) std::snprintf(count, sizeof count, "-%d", number);
    return joinNames(out, size, base, count, "");
}

bool screenshotPath(const char* dir, char separator, const CalendarTime& at, int attempt, char* out,
                    std::size_t size) {
    // Tries count from 1, and the first gets no number, so the second file of one second ends in
    // "-2.png".
    if (attempt < 1 || attempt > SHOT_NAME_TRIES) return false;
    char count[4] = "";
    if (attempt > 1) std::snprintf(count, sizeof count, "-%d", attempt);
    return fitted(
        std::snprintf(out, size, "%s%czalt-%04d-%02d-%02d-%02d%02d%02d%s.png", dir, separator,
                      at.year, at.month, at.day, at.hour, at.minute, at.second, count),
        size);
}

void shownScreenshotPath(const char* path, const char* home, char* shown, std::size_t size) {
    const std::size_t homeLength = home != nullptr ? std::strlen(home) : 0;
    // The slash after the home keeps a longer sibling name from matching: with home "/home/a",
    // "/home/a/x.png" becomes "~/x.png" but "/home/ab/x.png" stays whole. A home given with a
    // slash at its end normally shortens nothing.
    if (homeLength > 1 && std::strncmp(path, home, homeLength) == 0 && path[homeLength] == '/') {
        std::snprintf(shown, size, "~%s", path + homeLength);
    } else {
        std::snprintf(shown, size, "%s", path);
    }
}

}  // namespace zalt::host
