#!/usr/bin/env bash
# Builds the web edition into build-web/site/: the native build makes the
# game's data (zalt.dat, grafik/), Emscripten the program, and the page is ours.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
# A machine shared by many builds gets no more than eight jobs of ours.
[ "$jobs" -le 8 ] || jobs=8
# Debian's Emscripten runs its optimiser on Node with the system's acorn.
export NODE_PATH=/usr/share/nodejs

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The game's data and the language tables are made by native tools.
cmake --build build -j"$jobs" --target game-data catalogue-tables zalt-script
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
        -DZALT_WEB_GAME_DIR="$PWD/build/game" \
        -DZALT_WEB_CATALOGUE_TABLES="$PWD/build/generated/catalogue_tables.cpp" >/dev/null
cmake --build build-web -j"$jobs"
