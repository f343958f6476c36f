// What the game prints (--help, --version, why it cannot start) reaches the
// player on Windows too: zalt.exe is a windowed program, which has no console
// of its own. Started from a console, it writes into that one; started from
// the Start menu or Explorer, what it wrote is shown in a message box as it
// ends. Output that already goes somewhere (a file, a pipe) stays as it is.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "host/win32/win32_paths.h"

namespace zalt::host {
namespace {

constexpr std::size_t SHOWN_LIMIT = 4096;

wchar_t capturePath[MAX_PATH]{};

bool goesSomewhere(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// At the end: what was written, in a message box.
void showCaptured() {
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE* in = ::_wfopen(capturePath, L"rb");
    if (in == nullptr) return;
    static char text[SHOWN_LIMIT + 1];
    const std::size_t length = std::fread(text, 1, SHOWN_LIMIT, in);
    std::fclose(in);
    text[length] = 0;
    std::fclose(stdout);
    std::fclose(stderr);
    ::DeleteFileW(capturePath);
    if (length == 0) return;
    static wchar_t shown[SHOWN_LIMIT + 1];
    const int made = ::MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(length), shown,
                                           static_cast<int>(SHOWN_LIMIT));
    shown[made > 0 ? made : 0] = 0;
    ::MessageBoxW(nullptr, shown, L"Zalt", MB_OK | MB_ICONINFORMATION);
}

struct ConsoleOrBox {
    ConsoleOrBox() {
        if (goesSomewhere(STD_OUTPUT_HANDLE) || goesSomewhere(STD_ERROR_HANDLE)) return;
        if (::AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
            std::freopen("CONOUT$", "w", stdout);
            std::freopen("CONOUT$", "w", stderr);
            return;
        }
        wchar_t folder[MAX_PATH];
        const DWORD length = ::GetTempPathW(MAX_PATH, folder);
        if (length == 0 || length >= MAX_PATH ||
            ::GetTempFileNameW(folder, L"zlt", 0, capturePath) == 0)
            return;
        if (::_wfreopen(capturePath, L"a", stdout) == nullptr) return;
        // Both into one file, in the order written.
        if (::_wfreopen(capturePath, L"a", stderr) != nullptr)
            std::setvbuf(stderr, nullptr, _IONBF, 0);
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        std::atexit(showCaptured);
    }
};

const ConsoleOrBox consoleOrBox;

}  // namespace
}  // namespace zalt::host
