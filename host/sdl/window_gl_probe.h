// Whether this machine's OpenGL is drawn by a graphics card.
#pragma once

#include <cstddef>
#include <string_view>

namespace zalt::host {

// Asks OpenGL for its renderer's name in a child process, so that the
// libraries and threads a software OpenGL brings never stay in the game's
// process: the name's length in out (0 where there is no OpenGL or the
// question finds no answer in time), NUL-terminated.
std::size_t probeOpenGlRenderer(char* out, std::size_t size);

// A renderer's name is that of a graphics card: not empty, and not one of the
// software rasterisers.
bool namesGraphicsCard(std::string_view name);

// What the answer depends on, as far as can be seen without asking OpenGL:
// the display the window opens on and the graphics drivers the kernel has
// loaded. The answer kept in the settings holds while this stays the same.
std::size_t openGlProbedOn(char* out, std::size_t size);

}  // namespace zalt::host
