// The picture memory of the whole run: taken once at start-up, lent to every
// routine that loads or draws pictures.
#pragma once

#include <array>
#include <cstdint>

#include "host/screen.h"

namespace zalt {

constexpr int ROOM_VIEW_HEIGHT = 128;

// 320 x 200 palette indices, row by row: pixel (x, y) at 320 * y + x.
struct PictureBuffer {
    std::array<std::uint8_t, SCREEN_PIXELS> pixels{};
    std::uint8_t& at(int x, int y) {
        return pixels[static_cast<std::size_t>(SCREEN_WIDTH * y + x)];
    }
    std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(SCREEN_WIDTH * y + x)];
    }
};

// Source x, source y, width, height, destination x, destination y.
struct BlitRect {
    std::int16_t sx = 0;
    std::int16_t sy = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t dx = 0;
    std::int16_t dy = 0;
};

struct GameBuffers {
    std::uint8_t* fileBuffer = nullptr;  // PICTURE_FILE_LIMIT bytes
    PictureBuffer* backgroundBuffer = nullptr;
    PictureBuffer* overlayBuffer = nullptr;
    PictureBuffer* heroBuffer = nullptr;
};

// Set by start-up (allocateBuffers) and cleared by freeBuffers.
extern GameBuffers buffers;

// Takes the four buffers; false (and nothing kept) if any allocation fails.
bool allocateBuffers();
void freeBuffers();

}  // namespace zalt
