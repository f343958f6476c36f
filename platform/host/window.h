// The game's window: the shown page scaled up crisply, the mouse and the
// keyboard. The window opens at the first retrace, so nothing is shown
// before the game shows something.
#pragma once

#include <memory>
#include <string_view>

#include "platform/host/host.h"

namespace zalt::host {

// Who draws the window: the graphics card, or the processor through SDL's own
// software renderer. Automatic takes the card unless its OpenGL is itself a
// software rasteriser, which costs far more memory, threads and time than
// SDL's renderer for a picture this small.
enum class Renderer { automatic, software, gpu };

// "auto", "software" or "gpu"; false for anything else.
bool parseRenderer(std::string_view value, Renderer& renderer);

struct WindowOptions {
    Renderer renderer = Renderer::automatic;
    // Off only for benchmarks, which measure a present without the 1/70 s wait.
    bool paced = true;
};

std::unique_ptr<Host> makeWindowHost(WindowOptions options = {});

}  // namespace zalt::host
