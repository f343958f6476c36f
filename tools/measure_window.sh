#!/usr/bin/env bash
# What the real game in a window costs the machine, on X servers of its own
# (Xvfb): the whole process's share of one core while it waits in front of
# the villa and while the hero walks to and fro, its resident memory and its
# threads, for each renderer, in the 960 x 600 window and full screen at
# 1920 x 1080.
#   tools/measure_window.sh [BUILD_DIR [SECONDS]]
# BUILD_DIR (default build) holds game/ (zalt, zalt.dat, grafik/) and the
# window tests' full-screen-wm. Set RENDERERS or SIZES to measure fewer, ZALT_EXE
# to measure another build of the game.
# A measurement, not a test: it prints figures and judges nothing.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
renderers=${RENDERERS:-"auto software gpu"}
sizes=${SIZES:-"960x600 1920x1080"}

if [ -z "${ZALT_MEASURE_ONE:-}" ]; then
  printf '%-9s %-10s %9s %9s %9s %8s %7s\n' renderer size idle% walk% rss_MB peak_MB threads
  for size in $sizes; do
    screen=1280x1024
    [ "$size" = 960x600 ] || screen=$size
    for renderer in $renderers; do
      ZALT_MEASURE_ONE="$renderer $size" xvfb-run -a -n $((100 + RANDOM % 800)) \
        -s "-screen 0 ${screen}x24" "$0" "$build" "$seconds" || echo "$renderer $size: failed"
    done
  done
  exit 0
fi

read -r renderer size <<<"$ZALT_MEASURE_ONE"
scale=3
work=$(mktemp -d)
pid=
wm_pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$build/game/zalt.dat" "$build/game/grafik" "$work/"
if [ "$size" != 960x600 ]; then
  coproc WM { "$build/tests/window/full-screen-wm" 2>/dev/null; }
  wm_pid=$WM_PID
  read -r -u "${WM[0]}" _
fi
cd "$work"
"${ZALT_EXE:-$build/game/zalt}" --renderer "$renderer" 2>/dev/null &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zalt$' | head -1)

# Clicks at game pixels; full screen shows the game at the largest whole
# scale, centred.
click_at() {
  local geometry w h s
  geometry=$(xdotool getwindowgeometry --shell "$window")
  w=$(awk -F= '/^WIDTH/{print $2}' <<<"$geometry")
  h=$(awk -F= '/^HEIGHT/{print $2}' <<<"$geometry")
  s=$(( w / 320 < h / 200 ? w / 320 : h / 200 ))
  xdotool mousemove --window "$window" $(( (w - 320 * s) / 2 + $1 * s + s / 2 )) \
    $(( (h - 200 * s) / 2 + $2 * s + s / 2 )) click 1
}

sleep 1
if [ "$size" != 960x600 ]; then
  xdotool key F11
  sleep 1
fi
# Past the title to the start dialog, a new game, the notary's words cut short.
for _ in $(seq 10); do click_at 160 100; sleep 0.6; done
click_at 241 164
sleep 3
click_at 160 60
sleep 3

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
share() {
  awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}
status() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$pid/status"; }

before=$(ticks)
sleep "$seconds"
idle=$(share $(($(ticks) - before)))

# "Gehe zu" the leaf heap at the right, then the garage at the left, and on:
# the hero walks most of the time.
before=$(ticks)
end=$((SECONDS + seconds))
toward=0
while [ $SECONDS -lt $end ]; do
  click_at 139 151
  sleep 0.2
  if [ $toward = 0 ]; then click_at 280 88; toward=1; else click_at 45 75; toward=0; fi
  sleep 0.2
  click_at 175 187  # the tick: do it
  [ -n "${MEASURE_SHOT:-}" ] && sleep 1 && import -window root "$MEASURE_SHOT-$renderer-$size-$toward.png"
  sleep 2
done
walk=$(share $(($(ticks) - before)))
rss=$(status VmRSS)
peak=$(status VmHWM)
threads=$(status Threads)
printf '%-9s %-10s %9s %9s %9.1f %8.1f %7s\n' "$renderer" "$size" "$idle" "$walk" \
  "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')" "$threads"
