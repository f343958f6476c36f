// The game in a window: the SDL host beneath, the game frame above.
#include <cstdio>
#include <string_view>

#include "frame/scene_loop.h"
#include "platform/host/window.h"

int main(int argc, char** argv) {
    zalt::host::WindowOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const char* value = nullptr;
        if (arg == "--renderer") value = i + 1 < argc ? argv[++i] : "";
        if (arg.starts_with("--renderer=")) value = argv[i] + arg.find('=') + 1;
        if (value == nullptr) continue;
        if (!zalt::host::parseRenderer(value, options.renderer)) {
            std::fprintf(stderr, "zalt: --renderer takes auto, software or gpu, not \"%s\"\n", value);
            return 2;
        }
    }
    const auto window = zalt::host::makeWindowHost(options);
    zalt::host::setHost(window.get());
    return zalt::runGame();
}
