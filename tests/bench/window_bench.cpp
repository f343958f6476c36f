// What one present costs in the real window host: a changed frame goes
// through the palette into the texture and onto the screen (the whole frame,
// or the rows a walking hero changed), an unchanged one stops at the
// comparison with the last. SDL's offscreen video driver
// stands in for the screen, so the figures are the game's own work plus
// SDL's, without an X server; unpaced, so no 1/70 s wait is counted.
//   build/tests/bench/bench_window
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

#include "host/window.h"

namespace zalt::host {
namespace {

constexpr int PAGE_SIZE = 320 * 200;

// Two pages that differ in every pixel, a third that differs from the first
// in the rows a walking hero spans in front of the villa, and a palette of
// 256 colours.
constexpr std::size_t HERO_TOP = 60;
constexpr std::size_t HERO_BOTTOM = 120;
struct Frames {
    std::array<std::array<std::uint8_t, PAGE_SIZE>, 3> pages{};
    std::array<std::uint8_t, 768> palette{};
    Frames() {
        for (std::size_t i = 0; i < PAGE_SIZE; ++i) {
            pages[0][i] = static_cast<std::uint8_t>((i % 320) ^ (i / 320));
            pages[1][i] = static_cast<std::uint8_t>(pages[0][i] + 1);
            const bool hero =
                i / 320 >= HERO_TOP && i / 320 < HERO_BOTTOM && i % 320 >= 150 && i % 320 < 170;
            pages[2][i] = hero ? pages[1][i] : pages[0][i];
        }
        for (std::size_t i = 0; i < palette.size(); ++i)
            palette[i] = static_cast<std::uint8_t>(i % 64);
    }
};
const Frames frames;

// The host's one window, whatever its id.
SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

// A window host of the renderer (0 software, 1 gpu) in a window of the
// given size, with the first frame shown; null with the reason in the
// benchmark's output where that renderer cannot draw here.
std::unique_ptr<Host> openHost(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const Renderer renderer = state.range(0) == 0 ? Renderer::software : Renderer::gpu;
    if (renderer == Renderer::gpu) {
        // The host would end the program where no card draws: ask first.
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
        SDL_Renderer* accelerated =
            probe != nullptr ? SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        const bool drawn = accelerated != nullptr;
        if (accelerated != nullptr) SDL_DestroyRenderer(accelerated);
        if (probe != nullptr) SDL_DestroyWindow(probe);
        SDL_Quit();
        if (!drawn) {
            state.SkipWithError("no accelerated renderer on the offscreen driver");
            return nullptr;
        }
    }
    auto host = makeWindowHost({}, WindowOptions{renderer, false});
    host->waitRetrace(frames.pages[0].data(), frames.palette.data());
    SDL_SetWindowSize(gameWindow(), static_cast<int>(state.range(1)),
                      static_cast<int>(state.range(2)));
    host->waitRetrace(frames.pages[1].data(), frames.palette.data());
    return host;
}

// The first page and another by turns, so that every present has changes.
void presentByTurns(benchmark::State& state, std::size_t other) {
    const auto host = openHost(state);
    if (host == nullptr) return;
    std::size_t shown = 0;
    for (auto _ : state) {
        shown ^= other;
        host->waitRetrace(frames.pages[shown].data(), frames.palette.data());
    }
}

void BM_PresentChangedFrame(benchmark::State& state) {
    presentByTurns(state, 1);
}

void BM_PresentWalkingFrame(benchmark::State& state) {
    presentByTurns(state, 2);
}

void BM_PresentUnchangedFrame(benchmark::State& state) {
    const auto host = openHost(state);
    if (host == nullptr) return;
    for (auto _ : state) host->waitRetrace(frames.pages[1].data(), frames.palette.data());
}

// Software and gpu, in the start window (3x) and full screen at 1920 x 1080 (5x).
void windowSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"gpu", "width", "height"});
    for (int renderer : {0, 1}) {
        b->Args({renderer, 960, 600});
        b->Args({renderer, 1920, 1080});
    }
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_PresentChangedFrame)->Apply(windowSizes);
BENCHMARK(BM_PresentWalkingFrame)->Apply(windowSizes);
BENCHMARK(BM_PresentUnchangedFrame)->Apply(windowSizes);

}  // namespace
}  // namespace zalt::host

BENCHMARK_MAIN();
