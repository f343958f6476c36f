// The game in a window: the SDL host beneath, the game frame above, and the
// edition's presentation over the frames on their way to the screen.
#include <cstdio>
#include <cstring>

#include "comfort/presentation.h"
#include "frame/scene_loop.h"
#include "platform/host/settings.h"
#include "platform/host/window.h"

int main(int argc, char** argv) {
    zalt::host::Settings settings;
    zalt::host::loadSettings(settings, stderr);
    // The command line wins over the settings file.
    for (int i = 1; i < argc; ++i) {
        if (zalt::host::applyWindowOption(argv[i], settings)) continue;
        const bool help = std::strcmp(argv[i], "--help") == 0;
        std::fprintf(help ? stdout : stderr, "%susage: zalt [OPTION]...\n%s",
                     help ? "" : "zalt: unknown option\n", zalt::host::WINDOW_OPTIONS_HELP);
        return help ? 0 : 2;
    }
    const auto window = zalt::host::makeWindowHost(settings);
    zalt::host::setHost(window.get());
    zalt::host::setPresentation(&zalt::comfort::PRESENTATION);
    return zalt::runGame();
}
