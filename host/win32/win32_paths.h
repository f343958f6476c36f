// Paths on Windows: the game and its folders speak UTF-8, Windows speaks
// UTF-16, and each file call turns the one into the other in a fixed buffer,
// so no file call takes memory while the game runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zalt::host {

// Long enough for every folder a player may put the game in and the names
// beside it; a longer path is refused rather than cut.
constexpr std::size_t WIDE_PATH_LIMIT = 1024;

struct WidePath {
    wchar_t text[WIDE_PATH_LIMIT]{};
    std::size_t length = 0;
};

// UTF-8 into UTF-16; false for bytes that are not UTF-8 and for a path too long.
bool widen(std::string_view utf8, WidePath& out);
// Appends a suffix (".new-xxxxxx", "\\zalt.conf"); false when it does not fit.
bool appendWide(WidePath& path, std::string_view suffix);
// UTF-16 into UTF-8; empty for what is not UTF-16. Used at start-up only.
std::string narrow(const wchar_t* wide);

// A game file's name ("grafik\\haus.lbm") as a path: the game's backslashes
// are Windows' own, and a forward slash becomes one too.
bool gameFilePath(const char* name, WidePath& out);

// The one reader of the program (host/folders.h's readPlainFile) on a path
// already in UTF-16: up to count bytes of a plain file on a disk, or -1.
long readPlainPath(const WidePath& path, void* dest, std::size_t count);
// Whether a plain file lies there that Windows keeps from us (no right to
// read it, or another program holds it shut): out of reach, not damaged.
bool isUnreadablePlainPath(const WidePath& path);

// Where the player's own files go (the saved game, the settings): beside the
// program when portable.txt lies there (the portable zip), else the Zalt
// folder of the roaming application data. Empty when neither is known.
std::string playerFolderOf(bool portable, const std::string& programDir,
                           const std::string& roamingAppData);

// The same for this machine, worked out once at start-up.
const std::string& playerFolder();

// The language code for a Windows UI language: German for every German,
// English for everything else.
std::string_view languageOfUi(std::uint16_t languageId);

}  // namespace zalt::host
