#!/usr/bin/env bash
# What the real game in a window costs the machine, on X servers of its own
# (Xvfb): the whole process's share of one core and its wake-ups (voluntary
# context switches, all threads) while it waits in front of the villa, its
# share while the hero walks to and fro, its resident memory, and the time
# from exec to its first picture, started afresh and started again with the
# settings file the first start wrote (where the OpenGL answer is kept); for
# each renderer, in the 960 x 600 window and full screen at 1920 x 1080.
# Runs interleave every build and setting; the table gives medians.
#   tools/measure_window.sh [BUILD_DIR [IDLE_SECONDS]]
# BUILD_DIR (default build) holds game/ (zalt, zalt.dat, grafik/), the window
# tests' full-screen-wm and the benchmarks' first-frame. RENDERERS (default
# "auto software"), SIZES, RUNS (default 3) and WALK_SECONDS (default 10)
# measure less or more; EXES="before=/path/zalt after=/path/zalt" compares
# builds (default: BUILD_DIR's game); XVFB_FROM is the first X display number to try.
# A measurement, not a test: it prints figures and judges nothing.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${2:-20}
renderers=${RENDERERS:-"auto software"}
sizes=${SIZES:-"960x600 1920x1080"}
runs=${RUNS:-3}
walk_seconds=${WALK_SECONDS:-10}
exes=${EXES:-"zalt=$build/game/zalt"}

if [ -z "${ZALT_MEASURE_ONE:-}" ]; then
  results=$(mktemp)
  trap 'rm -f "$results"' EXIT
  for run in $(seq "$runs"); do
    for size in $sizes; do
      screen=1280x1024
      [ "$size" = 960x600 ] || screen=$size
      for renderer in $renderers; do
        for exe in $exes; do
          # A black root window: first-frame takes the first lit pixel for the picture.
          ZALT_MEASURE_ONE="$renderer $size ${exe%%=*} ${exe#*=}" xvfb-run -a -n "${XVFB_FROM:-$((100 + RANDOM % 800))}" \
            -s "-screen 0 ${screen}x24 -br" "$0" "$build" "$seconds" >>"$results" ||
            echo "${exe%%=*} $renderer $size: failed (run $run)" >&2
        done
      done
    done
    echo "run $run of $runs done" >&2
  done
  printf '%-8s %-9s %-10s %7s %8s %7s %8s %8s %7s %7s\n' build renderer size idle% wakes/s walk% \
    first_ms again_ms rss_MB threads
  # Medians over the runs of each build, renderer and size.
  awk '{ key = $1 " " $2 " " $3; keys[key] = 1; n[key]++
         for (f = 4; f <= 10; f++) v[key, f, n[key]] = $f }
       END {
         for (key in keys) {
           line = key
           for (f = 4; f <= 10; f++) {
             m = n[key]; delete a
             for (i = 1; i <= m; i++) a[i] = v[key, f, i]
             for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
             line = line " " a[int((m + 1) / 2)]
           }
           print line
         } }' "$results" | sort |
    awk '{ printf "%-8s %-9s %-10s %7s %8s %7s %8s %8s %7s %7s\n", $1, $2, $3, $4, $5, $6, $7, $8, $9, $10 }'
  exit 0
fi

read -r renderer size label exe <<<"$ZALT_MEASURE_ONE"
work=$(mktemp -d)
pid=
wm_pid=
stop_game() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  pid=
}
cleanup() {
  stop_game
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The player's folders of this measurement: a settings file of its own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
cp -r "$build/game/zalt.dat" "$build/game/grafik" "$work/"
cd "$work"

# From exec to the first lit pixel, and the game's process id.
start_game() {
  local answer
  answer=$("$build/tests/bench/first-frame" "$exe" --renderer "$renderer" 2>/dev/null)
  first=$(head -1 <<<"$answer")
  pid=$(tail -1 <<<"$answer")
}
start_game
cold=$first
sleep 1
stop_game
# Black again before the second start.
sleep 0.5
start_game
again=$first

if [ "$size" != 960x600 ]; then
  stop_game
  sleep 0.5
  coproc WM { "$build/tests/window/full-screen-wm" 2>/dev/null; }
  wm_pid=$WM_PID
  read -r -u "${WM[0]}" _
  "$exe" --renderer "$renderer" 2>/dev/null &
  pid=$!
fi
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
  awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}
wakes() { cat /proc/"$pid"/task/*/status | awk '$1 == "voluntary_ctxt_switches:" { n += $2 } END { print n }'; }
status() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$pid/status"; }

before=$(ticks)
woken=$(wakes)
sleep "$seconds"
idle=$(share $(($(ticks) - before)) "$seconds")
per_second=$(awk -v n=$(($(wakes) - woken)) -v s="$seconds" 'BEGIN { printf "%.1f", n / s }')

# "Gehe zu" the leaf heap at the right, then the garage at the left, and on:
# the hero walks most of the time.
before=$(ticks)
start=$SECONDS
end=$((SECONDS + walk_seconds))
toward=0
while [ $SECONDS -lt $end ]; do
  click_at 139 151
  sleep 0.2
  if [ $toward = 0 ]; then click_at 280 88; toward=1; else click_at 45 75; toward=0; fi
  sleep 0.2
  click_at 175 187  # the tick: do it
  [ -n "${MEASURE_SHOT:-}" ] && sleep 1 && import -window root "$MEASURE_SHOT-$label-$renderer-$size-$toward.png"
  sleep 2
done
walk=$(share $(($(ticks) - before)) $((SECONDS - start)))
rss=$(status VmRSS)
threads=$(status Threads)
printf '%s %s %s %s %s %s %s %s %.1f %s\n' "$label" "$renderer" "$size" "$idle" "$per_second" "$walk" \
  "$cold" "$again" "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$threads"
