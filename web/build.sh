#!/usr/bin/env bash
# Builds the web edition into build-web/site/: the native build makes the
# game's data (zalt.dat, grafik/) and the icons, Emscripten the program, and the
# page, its manifest and its service worker are ours.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
# A machine shared by many builds gets no more than eight jobs of ours.
[ "$jobs" -le 8 ] || jobs=8
# Debian's Emscripten runs its optimiser on Node with the system's acorn.
export NODE_PATH=/usr/share/nodejs

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The game's data and the language tables are made by native tools.
cmake --build build -j"$jobs" --target game-data catalogue-tables zalt-script zalt-art
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
        -DZALT_WEB_GAME_DIR="$PWD/build/game" \
        -DZALT_WEB_CATALOGUE_TABLES="$PWD/build/generated/catalogue_tables.cpp" >/dev/null
cmake --build build-web -j"$jobs"
# The home-screen icons from the 32-pixel drawing, in whole steps.
for size in 192 512; do
  build/tools/zalt-art/zalt-art icon assets icon/zalt-32.svg "$size" build-web/site/icon-"$size".png
done
python3 web/finish_site.py build-web/site README.md
