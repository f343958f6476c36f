// The command line of the game. Each option is one row of the table in
// options.cpp: its name, the value it takes, its help line and how it sets
// the Options below. The parser takes no memory, so it is safe at any time.
#pragma once

#include <cstdio>
#include <string_view>

#include "host/settings.h"

namespace zalt::host {

// Who draws the window: the graphics card, or the processor through SDL's own
// software renderer. Automatic takes the card unless its OpenGL is itself a
// software rasteriser, which costs far more memory, threads and time than
// SDL's renderer for a picture this small.
enum class Renderer { automatic, software, gpu };

// "auto", "software" or "gpu"; false for anything else.
bool parseRenderer(std::string_view value, Renderer& renderer);

struct Options {
    bool help = false;
    bool version = false;
    bool fullScreen = false;  // --fullscreen
    bool windowed = false;    // --window: in a window, whatever the settings say
    int scale = 0;  // the window's starting scale, SCALE_MIN to SCALE_MAX; 0: the settings'
    const char* aspect = nullptr;   // --aspect: "4:3" or "square", or none (the settings')
    const char* dataDir = nullptr;  // --data: the game directory, or none
    Renderer renderer = Renderer::automatic;  // --renderer
    const char* lang = nullptr;               // --lang: the language's code, or none (the locale's)
    bool noConfirm = false;                   // --no-confirm: quit without the question
};

// What the command line asks for, or why it cannot be run.
struct ParseOutcome {
    bool ok = true;
    // On failure: the one-line complaint, without the program's name.
    char message[160]{};
};

ParseOutcome parseOptions(int argc, const char* const* argv, Options& options);

// The remembered settings with what the command line asks for laid over them.
Settings withOptions(Settings settings, const Options& options);

// The help text: a usage line and one line per option, from the same table.
// False when it could not all be written (a full disk, a closed pipe): the
// program then ends with a failure, not as if the help had been shown.
bool printHelp(std::FILE* out, const char* program);
// "zalt VERSION", the same way.
bool printVersion(std::FILE* out, const char* version);

}  // namespace zalt::host
