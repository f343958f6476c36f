// What every frame costs: composing the room view and presenting the page,
// against the plain copy of a 64000-byte page as the yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "harness/headless.h"
#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/input.h"
#include "scene/compose.h"
#include "state/state_block.h"

// Every allocation of the program is counted: a frame must make none.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace zalt {
namespace {

host::HeadlessHost machine;

// Pixels a composition of the room copies for its pieces, as the world stands.
long piecePixels(int room) {
    const RoomRecord& r = stateBlock.rooms[static_cast<std::size_t>(room)];
    long pixels = 0;
    for (int i = r.firstHotspot; i < r.firstHotspot + r.hotspotCount; ++i) {
        const Hotspot& h = stateBlock.hotspots[static_cast<std::size_t>(i)];
        const std::int16_t s = stateBlock.things[static_cast<std::size_t>(h.thing)].state;
        if (h.showMask != 0 && h.showMask != MASK_REMOVED && s != STATE_GONE &&
            (h.showMask & s) != 0) {
            pixels += long{h.width} * h.height;
        }
    }
    return pixels;
}

// A room with every pixel of its pictures and of the hero sheet opaque, the
// hero at the front of the floor where he is drawn largest.
void setUpRoom(int room, bool everyPiece) {
    resetStateBlock();
    resetDisplay();
    resetPointer();
    host::setHost(&machine);
    initDisplay();
    if (buffers.heroBuffer == nullptr && !allocateBuffers()) std::abort();
    for (PictureBuffer* picture : {buffers.overlayBuffer, buffers.heroBuffer}) {
        for (std::size_t i = 0; i < picture->pixels.size(); ++i)
            picture->pixels[i] = static_cast<std::uint8_t>(1 + i % 251);
    }
    std::fill(display.background.begin(), display.background.end(), std::uint8_t{3});
    stateBlock.currentRoom = static_cast<std::int16_t>(room);
    const RoomRecord& r = stateBlock.rooms[static_cast<std::size_t>(room)];
    if (everyPiece) {
        for (int i = r.firstHotspot; i < r.firstHotspot + r.hotspotCount; ++i) {
            Hotspot& h = stateBlock.hotspots[static_cast<std::size_t>(i)];
            h.showMask = -1;
            stateBlock.things[static_cast<std::size_t>(h.thing)].state = -1;
        }
    }
    stateBlock.heroVisible = 1;
    stateBlock.perspectiveBase = r.perspective;
    stateBlock.heroX = 160;
    stateBlock.heroY = 127;
}

// The room whose pieces cover the most pixels in the new game.
int busiestRoom() {
    resetStateBlock();
    int best = 3;
    for (int room = 3; room < ROOM_COUNT; ++room) {
        if (piecePixels(room) > piecePixels(best)) best = room;
    }
    return best;
}

void BM_PageCopy(benchmark::State& state) {
    static std::array<std::uint8_t, PAGE_BYTES> from{}, to{};
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), PAGE_BYTES);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PageCopy);

// range(0): 0 the new game's pieces, 1 every piece of the room shown.
void BM_ComposeBusiestRoom(benchmark::State& state) {
    const int room = busiestRoom();
    setUpRoom(room, state.range(0) != 0);
    const long before = allocations.load();
    for (auto _ : state) {
        composeScene();
        benchmark::DoNotOptimize(drawPagePixels());
        benchmark::ClobberMemory();
    }
    const long made = allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(made);
    state.counters["room"] = room;
}
BENCHMARK(BM_ComposeBusiestRoom)->Arg(0)->Arg(1);

void BM_DrawHero(benchmark::State& state) {
    setUpRoom(busiestRoom(), false);
    for (auto _ : state) {
        drawHero();
        benchmark::DoNotOptimize(drawPagePixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawHero);

void BM_PresentFrame(benchmark::State& state) {
    setUpRoom(busiestRoom(), false);
    machine.mouseButtonCount = 2;
    initMouse();
    initPointer();
    const long before = allocations.load();
    for (auto _ : state) {
        presentFrame();
        benchmark::ClobberMemory();
    }
    const long made = allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(BM_PresentFrame);

}  // namespace
}  // namespace zalt

BENCHMARK_MAIN();
