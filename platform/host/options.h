// The command line of the game. Each option is one row of the table in
// options.cpp: its name, the value it takes, its help line and how it sets
// the Options below. The parser takes no memory, so it is safe at any time.
#pragma once

#include <cstdio>

namespace zalt::host {

struct Options {
    bool help = false;
    bool version = false;
    bool fullScreen = false;
    int scale = 3;                  // the window's starting scale, 1 to 8
    const char* dataDir = nullptr;  // --data: the game directory, or none
    const char* lang = nullptr;     // --lang: the language's code, or none (the locale's)
};

// What the command line asks for, or why it cannot be run.
struct ParseOutcome {
    bool ok = true;
    // On failure: the one-line complaint, without the program's name.
    char message[160]{};
};

ParseOutcome parseOptions(int argc, const char* const* argv, Options& options);

// The help text: a usage line and one line per option, from the same table.
void printHelp(std::FILE* out, const char* program);

}  // namespace zalt::host
