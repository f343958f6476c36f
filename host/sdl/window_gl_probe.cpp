// The OpenGL question, asked in a child process before the game's own SDL
// starts: loading a software OpenGL into a process costs it some 60 MB and
// 30 threads that no unloading gives back.
#include "host/sdl/window_gl_probe.h"

#include <SDL.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace zalt::host {

namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;
constexpr int ANSWER_TIMEOUT_MS = 5000;

// What software rasterisers call themselves: Mesa's three, and those of
// the other desktops' OpenGL.
constexpr std::array<std::string_view, 6> SOFTWARE_RASTERISERS{
    "llvmpipe",    "softpipe",
    "swrast",      "software rasterizer",
    "gdi generic", "apple software renderer",
};

bool namesSoftwareRasteriser(std::string_view name) {
    std::array<char, 256> lower{};
    const std::size_t length = std::min(name.size(), lower.size());
    for (std::size_t i = 0; i < length; ++i) {
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    const std::string_view lowered(lower.data(), length);
    return std::any_of(
        SOFTWARE_RASTERISERS.begin(), SOFTWARE_RASTERISERS.end(),
        [&](std::string_view known) { return lowered.find(known) != std::string_view::npos; });
}

// The child: a hidden window with an OpenGL context, its renderer's name
// down the pipe, and out without any clean-up.
[[noreturn]] void answer(int out) {
    const char* name = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* probe = SDL_CreateWindow("Zalt OpenGL probe", 0, 0, 1, 1,
                                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (probe != nullptr && SDL_GL_CreateContext(probe) != nullptr) {
            using GetString = const unsigned char* (*)(unsigned);
            const auto getString =
                reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            if (getString != nullptr)
                name = reinterpret_cast<const char*>(getString(GL_RENDERER_NAME));
        }
    }
    if (name != nullptr) {
        const std::string_view text(name);
        const ssize_t written = write(out, text.data(), std::min<std::size_t>(text.size(), 255));
        static_cast<void>(written);
    }
    _exit(0);
}

}  // namespace

std::size_t probeOpenGlRenderer(char* out, std::size_t size) {
    if (size == 0) return 0;
    out[0] = 0;
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        answer(channel[1]);
    }
    close(channel[1]);
    std::array<char, 256> name{};
    std::size_t length = 0;
    if (child > 0) {
        pollfd ready{channel[0], POLLIN, 0};
        while (length < name.size() && poll(&ready, 1, ANSWER_TIMEOUT_MS) == 1) {
            const ssize_t got = read(channel[0], name.data() + length, name.size() - length);
            if (got <= 0) break;
            length += static_cast<std::size_t>(got);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(channel[0]);
    // Kept in a text file: printable characters only, one line.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < length && kept + 1 < size; ++i) {
        const char c = name[i];
        out[kept++] = c >= 32 && c < 127 ? c : '?';
    }
    out[kept] = 0;
    return kept;
}

bool namesGraphicsCard(std::string_view name) {
    return !name.empty() && !namesSoftwareRasteriser(name);
}

std::size_t openGlProbedOn(char* out, std::size_t size) {
    if (size == 0) return 0;
    std::size_t length = 0;
    const auto append = [&](std::string_view text) {
        for (const char c : text) {
            if (length + 1 >= size) break;
            out[length++] = c > 32 && c < 127 ? c : '?';
        }
        if (length + 1 < size) out[length++] = ' ';
    };
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    append(chosen != nullptr ? chosen : "-");
    append(wayland != nullptr ? wayland : "-");
    append(x11 != nullptr ? x11 : "-");
    // Mesa's own switches change the answer without changing the machine.
    for (const char* name : {"LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
                             "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME"}) {
        const char* value = std::getenv(name);
        append(value != nullptr ? value : "-");
    }
    // The kernel's driver of each graphics card, in the order the kernel lists them.
    bool anyCard = false;
    if (DIR* cards = opendir("/sys/class/drm")) {
        while (const dirent* entry = readdir(cards)) {
            const std::string_view card(entry->d_name);
            if (!card.starts_with("card") || card.find('-') != std::string_view::npos) continue;
            std::array<char, 320> link{};
            std::array<char, 256> target{};
            if (card.size() > 64) continue;
            std::snprintf(link.data(), link.size(), "/sys/class/drm/%.64s/device/driver",
                          entry->d_name);
            const ssize_t got = readlink(link.data(), target.data(), target.size() - 1);
            if (got <= 0) continue;
            const std::string_view path(target.data(), static_cast<std::size_t>(got));
            append(path.substr(path.rfind('/') + 1));
            anyCard = true;
        }
        closedir(cards);
    }
    if (!anyCard) append("-");
    if (length > 0) --length;  // the last blank
    out[length] = 0;
    return length;
}

}  // namespace zalt::host
