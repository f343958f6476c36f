// The game in a window: the command line and the game's files first, then
// the SDL host beneath, the game frame above, and the edition's presentation
// over the frames on their way to the screen.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "comfort/presentation.h"
#include "frame/auto_save.h"
#include "frame/scene_loop.h"
#include "host/auto_save_file.h"
#include "host/game_directory.h"
#include "host/options.h"
#include "host/settings.h"
#include "host/window.h"
#include "platform/game_files.h"
#include "platform/text_catalogue.h"

namespace {

// Bad command line: one line, and the status scripts can tell from a failed game.
constexpr int USAGE_STATUS = 2;
// The game's files cannot be found.
constexpr int NO_GAME_FILES_STATUS = 1;
// The help or the version could not be written.
constexpr int NO_OUTPUT_STATUS = 1;

}  // namespace

int main(int argc, char** argv) {
    using namespace zalt::host;
    Options options;
    if (const ParseOutcome parsed = parseOptions(argc, argv, options); !parsed.ok) {
        std::fprintf(stderr, "zalt: %s\n", parsed.message);
        return USAGE_STATUS;
    }
    if (options.help || options.version) {
        const bool shown =
            options.help ? printHelp(stdout, "zalt") : printVersion(stdout, ZALT_VERSION);
        if (shown) return 0;
        std::fprintf(stderr, "zalt: cannot write the %s: %s\n", options.help ? "help" : "version",
                     std::strerror(errno));
        return NO_OUTPUT_STATUS;
    }

    // --lang wins; a locale the game has no texts for gets English.
    const LanguageRequest language = requestedLanguage(options.lang);
    if (!zalt::setLanguage(language.code)) {
        if (language.fromCommandLine) {
            std::fprintf(stderr, "zalt: no texts in the language '%.*s'; --lang takes de",
                         static_cast<int>(language.code.size()), language.code.data());
            for (std::size_t i = 0; i < zalt::CATALOGUE_COUNT; ++i)
                std::fprintf(stderr, ", %s", zalt::CATALOGUES[i].code);
            std::fprintf(stderr, "\n");
            return USAGE_STATUS;
        }
        zalt::setLanguage("en");
    }

    const GameDirectory game = findGameDirectory(options.dataDir, programDirectory());
    if (game.path.empty()) {
        std::fprintf(stderr, "zalt: cannot find the game's files: %s%s\n", game.error.c_str(),
                     options.dataDir == nullptr ? "; name the game directory with --data DIR" : "");
        return NO_GAME_FILES_STATUS;
    }
    if (!enterDirectory(game.path)) {
        std::fprintf(stderr, "zalt: cannot enter the game directory %s\n", game.path.c_str());
        return NO_GAME_FILES_STATUS;
    }
    const SavedGamePlace place =
        savedGamePlace(game, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    placeSavedGame(place);
    // The automatic save of each room entry lies beside the saved game; where
    // there is no place for the saved game there is none for it either.
    const bool autoSaveHasPlace = place.why.empty();
    if (autoSaveHasPlace) {
        placeAutoSave(autoSavePath(game, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
                      place.path);
    }

    // The command line wins over the remembered settings.
    Settings settings;
    loadSettings(settings, stderr);
    // Switched off, no room entry writes it; one already there is still offered by F9.
    zalt::setAutoSave(autoSaveHasPlace && settings.autoSave);
    const auto window = makeWindowHost(
        withOptions(settings, options),
        WindowOptions{options.renderer, true, settings.confirmQuit && !options.noConfirm});
    setHost(window.get());
    setPresentation(&zalt::comfort::PRESENTATION);
    return zalt::runGame();
}
