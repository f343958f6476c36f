// The game in a window: the SDL host beneath, the game frame above.
#include <cstdio>

#include "frame/scene_loop.h"
#include "platform/host/host.h"
#include "platform/host/window.h"
#include "platform/text_catalogue.h"

int main(int argc, char** argv) {
    // --lang wins; a locale the game has no texts for gets English.
    const auto language = zalt::host::requestedLanguage(argc, argv);
    if (!zalt::setLanguage(language.code)) {
        if (language.fromCommandLine) {
            std::fprintf(stderr, "zalt: no texts in the language '%.*s'; --lang takes de",
                         static_cast<int>(language.code.size()), language.code.data());
            for (std::size_t i = 0; i < zalt::CATALOGUE_COUNT; ++i)
                std::fprintf(stderr, ", %s", zalt::CATALOGUES[i].code);
            std::fprintf(stderr, "\n");
            return 2;
        }
        zalt::setLanguage("en");
    }
    const auto window = zalt::host::makeWindowHost();
    zalt::host::setHost(window.get());
    return zalt::runGame();
}
