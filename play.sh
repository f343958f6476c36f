#!/usr/bin/env bash
# Builds the game (installing what the build needs) and starts it from its game
# directory; its arguments go to zalt (./play.sh --fullscreen). With --web: builds
# the web edition and serves it on http://127.0.0.1:8080/.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  tools/install-deps.sh web
  exec web/play.sh
fi
tools/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zalt game-data
cd build/game
exec ./zalt "$@"
