/*
 * Converts paths between UTF-8 and the fixed UTF-16 buffers of the file calls, and finds the
 * folder for the player's own files. The other path functions build on widen, which refuses a bad
 * or overlong path instead of cutting it. playerFolder gathers the facts from Windows once and
 * leaves the choice to playerFolderOf.
 */
#include "host/win32/win32_paths.h"

#include <windows.h>
// The known folders need the COM headers first.
#include <knownfolders.h>
#include <shlobj.h>

#include <cstring>

#include "host/game_directory.h"

namespace zalt::host {

bool widen(std::string_view utf8, WidePath& out) {
    out.length = 0;
    out.text[0] = 0;
    // MultiByteToWideChar fails on a length of 0, so an empty path is answered here, as a success.
    if (utf8.empty()) return true;
    if (utf8.size() >= WIDE_PATH_LIMIT) return false;
    // With an explicit length Windows writes no closing zero; the unit held back is for the one
    // set below.
    const int made = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                           static_cast<int>(utf8.size()), out.text,
                                           static_cast<int>(WIDE_PATH_LIMIT - 1));
    if (made <= 0) return false;
    out.length = static_cast<std::size_t>(made);
    out.text[out.length] = 0;
    return true;
}

bool appendWide(WidePath& path, std::string_view suffix) {
    WidePath tail;
    // The check comes before the copy, so a refused suffix leaves path as it was. Lengths 1000 and
    // 23 fit, 1000 and 24 do not.
    if (!widen(suffix, tail) || path.length + tail.length >= WIDE_PATH_LIMIT) return false;
    std::memcpy(path.text + path.length, tail.text, (tail.length + 1) * sizeof(wchar_t));
    path.length += tail.length;
    return true;
}

std::string narrow(const wchar_t* wide) {
    if (wide == nullptr || wide[0] == 0) return "";
    // The length -1 makes Windows count the closing zero: "abc" gives 4, and the text is cut to 3
    // at the end.
    const int size = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0,
                                           nullptr, nullptr);
    if (size <= 1) return "";
    std::string text(static_cast<std::size_t>(size), '\0');
    if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, text.data(), size, nullptr,
                              nullptr) != size)
        return "";
    text.resize(static_cast<std::size_t>(size - 1));
    return text;
}

bool gameFilePath(const char* name, WidePath& out) {
    // widen accepts an empty name, but no file can have one, so it is refused here.
    if (name == nullptr || name[0] == 0 || !widen(name, out)) return false;
    for (std::size_t i = 0; i < out.length; ++i) {
        if (out.text[i] == L'/') out.text[i] = L'\\';
    }
    return true;
}

std::string playerFolderOf(bool portable, const std::string& programDir,
                           const std::string& roamingAppData) {
    if (portable) return programDir;
    if (roamingAppData.empty()) return "";
    return roamingAppData + "\\Zalt";
}

const std::string& playerFolder() {
    // Worked out on the first call and then kept, so a marker file added later counts only from
    // the next start.
    static const std::string folder = [] {
        const std::string programDir = programDirectory();
        WidePath marker;
        bool portable = false;
        if (!programDir.empty() && widen(programDir, marker) &&
            appendWide(marker, "\\portable.txt")) {
            const DWORD attributes = ::GetFileAttributesW(marker.text);
            // A folder named portable.txt does not count as the marker.
            portable = attributes != INVALID_FILE_ATTRIBUTES &&
                       (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        }
        std::string appData;
        PWSTR known = nullptr;
        if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &known) ==
            S_OK)
            appData = narrow(known);
        ::CoTaskMemFree(known);
        return playerFolderOf(portable, programDir, appData);
    }();
    return folder;
}

std::string_view languageOfUi(std::uint16_t languageId) {
    // The primary language drops the country: 0x0407 (Germany) and 0x0C07 (Austria) both give
    // 0x07.
    return PRIMARYLANGID(languageId) == LANG_GERMAN ? "de" : "en";
}

}  // namespace zalt::host
