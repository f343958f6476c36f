// The OpenGL question, asked in a child process before the game's own SDL
// starts: loading a software OpenGL into a process costs it some 60 MB and
// 30 threads that no unloading gives back.
#include "host/sdl/window_gl_probe.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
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

bool openGlHasGraphicsCard() {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) return false;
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
    return length > 0 && !namesSoftwareRasteriser(std::string_view(name.data(), length));
}

}  // namespace zalt::host
