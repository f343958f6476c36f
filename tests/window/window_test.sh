#!/usr/bin/env bash
# One check of the real game in a window, on an X server of its own (Xvfb):
#   window_test.sh CHECK ZALT GAME_DIR CLOSE_WINDOW FULL_SCREEN_WM
# The game runs in a temporary copy of its game directory. Checks that need
# pictures skip (status 77) when the game directory has none. The renderers
# check keeps its screenshots in ZALT_WINDOW_TEST_SHOTS, if that names a directory.
set -euo pipefail

if [ -z "${ZALT_WINDOW_TEST_XVFB:-}" ]; then
  # Start the search for a free display somewhere random, so that checks
  # started at the same moment elsewhere do not pick the same one.
  ZALT_WINDOW_TEST_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) \
    -s "-screen 0 1280x1024x24" "$0" "$@"
fi

check=$1
zalt=$2
game_dir=$3
close_window=$4
full_screen_wm=$5

scale=3
work=$(mktemp -d)
pid=
wm_pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

need_pictures() {
  for picture in "$@"; do
    [ -f "$game_dir/grafik/$picture" ] || skip "grafik/$picture is missing"
  done
}

# Runs a test until it holds, at most the given number of tenths of a second.
wait_for() {
  local tenths=$1; shift
  for _ in $(seq "$tenths"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Starts the game with the given options; fails if no window appears, but
# returns 1 if the game ended without one.
start_game() {
  cp "$game_dir/zalt.dat" "$work/" 2>/dev/null || true
  [ -d "$game_dir/grafik" ] && cp -r "$game_dir/grafik" "$work/"
  cd "$work"
  "$zalt" "$@" &
  pid=$!
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Zalt$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
      pid=
      return 1
    fi
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window named Zalt appeared"
  xdotool mousemove --window "$window" $((160 * scale)) $((100 * scale))
}

stop_game() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

geometry() {
  xdotool getwindowgeometry --shell "$window" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w "x" h}'
}
geometry_is() { [ "$(geometry)" = "$1" ]; }

# Mean brightness (0..1) of a rectangle of the game's screen, in game pixels.
brightness() {
  import -window "$window" png:- 2>/dev/null \
    | convert - -crop "$(($3 * scale))x$(($4 * scale))+$(($1 * scale))+$(($2 * scale))" +repage \
        -colorspace gray -format '%[fx:mean]' info:
}
shows_something() { awk -v b="$(brightness "$@")" 'BEGIN { exit !(b > 0.02) }'; }

# The start dialog is open over the panel, and the room area is still black.
start_dialog_shows() {
  ! shows_something 0 0 320 128 && shows_something 0 128 320 72 && shows_something 217 143 88 54
}

# A click in the room area ends the title (after its fade-in) and does nothing
# in the start dialog, so click until the dialog is there.
reach_start_dialog() {
  for _ in $(seq 30); do
    xdotool mousemove --window "$window" $((160 * scale)) $((100 * scale)) click 1
    if wait_for 10 start_dialog_shows; then return 0; fi
  done
  fail "the start dialog never appeared"
}

room_in_big_window() {
  awk -v b="$(import -window "$window" png:- 2>/dev/null | convert - -crop 960x384+20+50 +repage \
      -colorspace gray -format '%[fx:mean]' info:)" 'BEGIN { exit !(b > 0.02) }'
}

# The screen shows the same picture twice, half a second apart: no speech,
# ticker text or animation is running.
screen_is_still() {
  import -window "$window" "$work/still-a.png" 2>/dev/null
  sleep 0.5
  import -window "$window" "$work/still-b.png" 2>/dev/null
  [ "$(compare -metric AE "$work/still-a.png" "$work/still-b.png" null: 2>&1)" = "0" ]
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# The game's share of one core (user and system time of all its threads)
# over ten seconds; a check fails only at 5 % or more.
measure_idle_cpu() {
  local seconds=10 before after share
  sleep 1
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  share=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }')
  echo "idle CPU in $1: $share % of one core over $seconds s"
  awk -v p="$share" 'BEGIN { exit !(p < 5) }' || fail "idle CPU in $1 is $share %, 5 % or more"
}

case $check in
  window)
    start_game || fail "the game ended without a window"
    geometry_is "$((320 * scale))x$((200 * scale))" || fail "window is $(geometry), not 960x600"
    ;;

  panel)
    need_pictures display.lbm font_vga.lbm
    start_game || fail "the game ended without a window"
    reach_start_dialog
    ;;

  new-game)
    need_pictures display.lbm font_vga.lbm haus.lbm
    start_game || fail "the game ended without a window"
    reach_start_dialog
    shows_something 0 0 320 128 && fail "the room area shows a picture before a game was chosen"
    # The left button of the start dialog starts a new game.
    xdotool mousemove --window "$window" $((241 * scale)) $((164 * scale)) click 1
    wait_for 300 shows_something 0 0 320 128 || fail "no room appeared after the new-game button"
    ;;

  scaling)
    # A window with room for 3x and some to spare: the picture sits in the
    # middle at 3x, black around it, every game pixel a 3 x 3 block, and
    # the mouse still points at game pixels.
    need_pictures display.lbm font_vga.lbm haus.lbm
    start_game || fail "the game ended without a window"
    reach_start_dialog
    xdotool windowsize "$window" 1000 700
    wait_for 50 geometry_is 1000x700 || fail "window is $(geometry), not 1000x700"
    sleep 0.5
    import -window "$window" "$work/window.png"
    for border in 20x700+0+0 20x700+980+0 1000x50+0+0 1000x50+0+650; do
      mean=$(convert "$work/window.png" -crop "$border" +repage -colorspace gray -format '%[fx:maxima]' info:)
      [ "$mean" = 0 ] || fail "the border $border is not black"
    done
    convert "$work/window.png" -crop 960x600+20+50 +repage "$work/picture.png"
    convert "$work/picture.png" -sample 320x200 -sample 960x600 "$work/blocks.png"
    differing=$(compare -metric AE "$work/picture.png" "$work/blocks.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "$differing pixels are not part of 3 x 3 blocks"
    xdotool mousemove --window "$window" $((20 + 241 * scale)) $((50 + 164 * scale)) click 1
    sleep 0.5
    wait_for 300 room_in_big_window || fail "no room appeared after the new-game button"
    ;;

  full-screen)
    # Full screen is the window manager's to grant; Xvfb has none of its own.
    coproc WM { "$full_screen_wm"; }
    wm_pid=$WM_PID
    read -r -u "${WM[0]}" ready && [ "$ready" = ready ] || fail "the window manager did not start"
    start_game || fail "the game ended without a window"
    small="$((320 * scale))x$((200 * scale))"
    screen=$(xdotool getdisplaygeometry | tr ' ' x)
    for keys in F11 alt+Return; do
      xdotool key "$keys"
      wait_for 50 geometry_is "$screen" || fail "$keys: window is $(geometry), not full screen $screen"
      xdotool key "$keys"
      wait_for 50 geometry_is "$small" || fail "$keys again: window is $(geometry), not $small"
    done
    ;;

  close)
    start_game || fail "the game ended without a window"
    sleep 1
    "$close_window" "$window"
    wait_for 100 bash -c "! kill -0 $pid 2>/dev/null" || fail "the game did not end when its window was closed"
    status=0; wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status"
    [ ! -e "$work/zalt.gam" ] || fail "closing the window wrote zalt.gam"
    ;;

  idle-cpu)
    # The game waiting in the start dialog, then in front of the villa.
    need_pictures display.lbm font_vga.lbm haus.lbm
    start_game || fail "the game ended without a window"
    reach_start_dialog
    measure_idle_cpu "the start dialog"
    xdotool mousemove --window "$window" $((241 * scale)) $((164 * scale)) click 1
    wait_for 300 shows_something 0 0 320 128 || fail "no room appeared after the new-game button"
    # A click cuts the notary's speech short; the villa then waits for a command.
    xdotool mousemove --window "$window" $((160 * scale)) $((60 * scale)) click 1
    wait_for 30 screen_is_still || fail "the screen never came to rest in the first room"
    measure_idle_cpu "the first room"
    ;;

  renderers)
    # The processor and the graphics card draw the same picture, pixel for
    # pixel: the start dialog and the villa at 3x.
    need_pictures display.lbm font_vga.lbm haus.lbm
    for renderer in software gpu; do
      if ! start_game --renderer "$renderer"; then
        [ "$renderer" = gpu ] && skip "no graphics card renderer here"
        fail "the game ended without a window with --renderer $renderer"
      fi
      reach_start_dialog
      wait_for 30 screen_is_still || fail "$renderer: the start dialog never came to rest"
      import -window "$window" "$work/dialog-$renderer.png"
      xdotool mousemove --window "$window" $((241 * scale)) $((164 * scale)) click 1
      wait_for 300 shows_something 0 0 320 128 || fail "$renderer: no room appeared after the new-game button"
      xdotool mousemove --window "$window" $((160 * scale)) $((60 * scale)) click 1
      wait_for 30 screen_is_still || fail "$renderer: the screen never came to rest in the first room"
      import -window "$window" "$work/villa-$renderer.png"
      [ -n "${ZALT_WINDOW_TEST_SHOTS:-}" ] && cp "$work/dialog-$renderer.png" "$work/villa-$renderer.png" \
        "$ZALT_WINDOW_TEST_SHOTS/"
      stop_game
    done
    for picture in dialog villa; do
      [ "$(identify -format %wx%h "$work/$picture-software.png")" = 960x600 ] \
        || fail "the $picture is not 960x600"
      differing=$(compare -metric AE "$work/$picture-software.png" "$work/$picture-gpu.png" null: 2>&1 || true)
      [ "$differing" = 0 ] || fail "the renderers draw the $picture differently in $differing pixels"
    done
    ;;

  renderer-option)
    # A renderer the game does not know: one line of explanation, status 2.
    status=0
    "$zalt" --renderer fast 2>"$work/stderr" || status=$?
    [ "$status" -eq 2 ] || fail "--renderer fast: exit status $status, not 2"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "--renderer fast: not one line on stderr: $(cat "$work/stderr")"
    ;;

  *)
    fail "unknown check $check"
    ;;
esac
echo "PASS: $check"
