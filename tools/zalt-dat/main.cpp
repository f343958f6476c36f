// Writes the new-game file: the initial world, in the block's file form.
// Usage: zalt-dat <path of zalt.dat>
#include <cstdio>

#include "platform/game_files.h"
#include "state/world_data.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zalt-dat <path of zalt.dat>\n");
        return 2;
    }
    if (zalt::saveGameFile(argv[1], zalt::initialStateBlock()) != 0) {
        std::fprintf(stderr, "zalt-dat: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
