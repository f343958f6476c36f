// Screenshots: the frame as the player sees it, written as a PNG file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zalt::host {

constexpr int SHOT_SCALE_MAX = 16;

// The scale a screenshot is taken at: the one asked for, within 1 and SHOT_SCALE_MAX.
constexpr int shotScale(int asked) {
    return asked < 1 ? 1 : asked > SHOT_SCALE_MAX ? SHOT_SCALE_MAX : asked;
}

// Writes a 320 x 200 frame (0xAARRGGBB, row by row), every pixel a square of
// scale x scale (1 to SHOT_SCALE_MAX), as a PNG file. Works in a fixed arena:
// nothing is taken from the heap while the game runs.
bool writeFramePng(const char* path, const std::uint32_t* frame, int scale);

// The same for 320 x 200 pixels of red, green, blue bytes (the script runner's shots).
bool writeRgbPng(const char* path, const std::uint8_t* rgb);

// The pictures folder as the desktop names it in user-dirs.dirs (what
// xdg-user-dir PICTURES answers), else ~/Pictures; false without a home.
bool picturesDirectory(char* out, std::size_t size);

// Writes the frame under a name of the date and time into the pictures
// folder's zalt/ (made when missing), or when that cannot be written into the
// save directory. shown gets the file as the player reads it (~ for the
// home), or on failure the reason.
bool saveScreenshot(const std::uint32_t* frame, int scale, char* shown, std::size_t size);

}  // namespace zalt::host
