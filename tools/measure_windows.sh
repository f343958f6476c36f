#!/usr/bin/env bash
# What the Windows edition costs: the size of zalt.exe, the portable zip and
# the installer, and the idle share of one core of zalt.exe under Wine
# against the native window, both waiting at the start dialog in the same
# 960 x 600 window on one X server of their own (Xvfb).
#   tools/measure_windows.sh [BUILD_WINDOWS [NATIVE_BUILD [SECONDS]]]
# (by default build-windows/ of tools/build-windows.sh and the native build/).
# Wine's server does part of the work of every Windows program; its share is
# given beside the program's own. A measurement, not a test: it prints
# figures and judges nothing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
win=$(cd "${1:-$root/build-windows}" && pwd)
native=$(cd "${2:-$root/build}" && pwd)
seconds=${3:-10}

if [ -z "${ZALT_MEASURE_XVFB:-}" ]; then
  version=$(sed -n 's/^project(zalt VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
  for file in game/zalt.exe "zalt-$version-windows.zip" "zalt-$version-setup.exe"; do
    printf '%-26s %8d bytes\n' "$(basename "$file")" "$(stat -c %s "$win/$file")"
  done
  ZALT_MEASURE_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) \
    -s "-screen 0 1280x1024x24" "$0" "$win" "$native" "$seconds"
fi

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
share() {
  awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# Starts the game, clicks through the title to the start dialog and lets it wait.
measure() {
  local name=$1; shift
  "$@" >/dev/null 2>&1 &
  pid=$!
  local window=
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Zalt$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "$name: no window"; return; }
  for _ in $(seq 8); do
    xdotool mousemove --window "$window" 480 300 click 1
    sleep 0.7
  done
  sleep 2
  local server before after server_before server_after
  server=$(pgrep -n -f '^/usr/lib/wine/wineserver' || true)
  before=$(ticks "$pid")
  server_before=0
  [ -n "$server" ] && server_before=$(ticks "$server")
  sleep "$seconds"
  after=$(ticks "$pid")
  server_after=0
  [ -n "$server" ] && server_after=$(ticks "$server")
  if [ -n "$server" ] && [ "$name" = zalt.exe ]; then
    printf '%-26s idle %6s %% of one core, Wine server %s %%\n' "$name" \
      "$(share $((after - before)))" "$(share $((server_after - server_before)))"
  else
    printf '%-26s idle %6s %% of one core\n' "$name" "$(share $((after - before)))"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  "$wineserver" -w 2>/dev/null || true
}

game="$work/game"
cp -r "$win/game" "$game"
measure zalt.exe "$wine" "$game/zalt.exe" --lang de
measure "zalt (native window)" "$native/game/zalt" --data "$native/game" --lang de
