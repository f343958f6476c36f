#!/usr/bin/env bash
# Builds the game (installing what the build needs) and starts it from its game
# directory; its arguments go to zalt (./play.sh --fullscreen).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zalt game-data
cd build/game
exec ./zalt "$@"
