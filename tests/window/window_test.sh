#!/usr/bin/env bash
# One check of the real game in a window, on an X server of its own (Xvfb):
#   window_test.sh CHECK ZALT GAME_DIR CLOSE_WINDOW FULL_SCREEN_WM
# The game runs in a temporary copy of its game directory. Checks that need
# pictures skip (status 77) when the game directory has none. The renderers
# check keeps its screenshots in ZALT_WINDOW_TEST_SHOTS, if that names a directory.
set -euo pipefail

# ImageMagick would take every core for each picture it looks at; the checks
# run side by side, so one thread each.
export MAGICK_THREAD_LIMIT=1

check=$1
zalt=$2
game_dir=$3
close_window=$4
full_screen_wm=$5

scale=3
work=$(mktemp -d)
# The player's folders of this run: settings, pictures.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
pid=
wm_pid=
xvfb_pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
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
  "$zalt" --data "$work" "$@" 2>"$work/stderr" &
  pid=$!
  window=
  # Up to a minute: on a machine busy with other tests the first picture may be slow.
  for _ in $(seq 600); do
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
# in the start dialog, so click until the dialog is there, at rest (a frame of
# the title's fade may look like it for a moment).
reach_start_dialog() {
  for _ in $(seq 30); do
    xdotool mousemove --window "$window" $((160 * scale)) $((100 * scale)) click 1
    if wait_for 10 start_dialog_shows && wait_for 10 screen_is_still && start_dialog_shows; then
      return 0
    fi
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

screen_moves() { ! screen_is_still; }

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

# Whole-screen shots of the window, and how many pixels of a band of rows
# (in window pixels) two of them differ in.
shot() { import -window "$window" "$work/$1.png" 2>/dev/null; }
differ_in_rows() {
  local from=$3 height=$4 width
  width=$(identify -format '%w' "$work/$1.png")
  convert "$work/$1.png" -crop "${width}x${height}+0+${from}" +repage "$work/band-a.png"
  convert "$work/$2.png" -crop "${width}x${height}+0+${from}" +repage "$work/band-b.png"
  compare -metric AE "$work/band-a.png" "$work/band-b.png" null: 2>&1 || true
}
rows_differ() { [ "$(differ_in_rows "$1" "$2" "$3" "$4")" -gt "$5" ]; }
rows_differ_less() { [ "$(differ_in_rows "$1" "$2" "$3" "$4")" -lt "$5" ]; }
rows_same() { [ "$(differ_in_rows "$1" "$2" "$3" "$4")" = 0 ]; }
whole_same() { rows_same "$1" "$2" 0 $((200 * scale)); }
# Takes the shot NAME until the test after it holds, for at most the given
# tenths of a second; the checks after it then say what did not happen.
shot_until() {
  local tenths=$1 name=$2
  shift 2
  for _ in $(seq "$tenths"); do
    shot "$name"
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# The window shows something else than the shot of that name.
differs_from() {
  shot now
  [ "$(compare -metric AE "$work/$1.png" "$work/now.png" null: 2>&1 || true)" != 0 ]
}
# The command line's rows (game rows 128 to 143, above the verb buttons).
command_line_differs_from() {
  shot now
  rows_differ "$1" now $((128 * scale)) $((16 * scale)) 0
}

# From the title into the first room, at rest, with the notary's speech cut short.
reach_first_room() {
  reach_start_dialog
  xdotool mousemove --window "$window" $((241 * scale)) $((164 * scale)) click 1
  wait_for 300 shows_something 0 0 320 128 || fail "no room appeared after the new-game button"
  xdotool mousemove --window "$window" $((160 * scale)) $((60 * scale)) click 1
  wait_for 50 screen_is_still || fail "the screen never came to rest in the first room"
}

# The window pixel at the middle of game pixel (x, y) in the 4:3 picture of a
# full screen: as large as fits, centred.
tall_x() { awk -v x="$1" -v w="$screen_w" -v h="$screen_h" 'BEGIN {
  f = w / 320; if (h / 240 < f) f = h / 240; tw = int(320 * f + 0.5)
  printf "%d", int((w - tw) / 2) + (x + 0.5) * tw / 320 }'; }
tall_y() { awk -v y="$1" -v w="$screen_w" -v h="$screen_h" 'BEGIN {
  f = w / 320; if (h / 240 < f) f = h / 240; th = int(240 * f + 0.5)
  printf "%d", int((h - th) / 2) + (y + 0.5) * th / 200 }'; }
# Something shows in a rectangle of game pixels of the 4:3 full screen.
tall_shows() {
  local x0 y0 x1 y1
  x0=$(tall_x "$1"); y0=$(tall_y "$2"); x1=$(tall_x $(($1 + $3 - 1))); y1=$(tall_y $(($2 + $4 - 1)))
  awk -v b="$(import -window "$window" png:- 2>/dev/null | convert - -crop \
      "$((x1 - x0))x$((y1 - y0))+${x0}+${y0}" +repage -colorspace gray -format '%[fx:mean]' info:)" \
      'BEGIN { exit !(b > 0.02) }'
}
tall_room_shows() { tall_shows 0 0 320 128; }
tall_dialog_shows() { ! tall_room_shows && tall_shows 0 128 320 72 && tall_shows 217 143 88 54; }

newest_png() { find "$1" -maxdepth 1 -name 'zalt-*.png' 2>/dev/null | sort | tail -1; }
# For wait_for, which must look again each time: whether the folder holds N shots.
has_pngs() { [ "$(find "$1" -maxdepth 1 -name 'zalt-*.png' 2>/dev/null | wc -l)" -ge "$2" ]; }
# The newest shot in a folder is whole (the game may still be writing it) and
# of the given size; with a third argument, it is one of that many shots.
newest_png_is() {
  local file
  file=$(newest_png "$1")
  [ -n "$file" ] && [ "$(identify -format '%wx%h' "$file" 2>/dev/null)" = "$2" ] \
    && { [ -z "${3:-}" ] || [ "$(find "$1" -maxdepth 1 -name 'zalt-*.png' | wc -l)" = "$3" ]; }
}

# An X server of this check's own, so that the checks run side by side. A
# display another server holds makes Xvfb give up at once; then another
# number is tried. Xvfb names its display on fd 3 when it takes connections.
start_xvfb() {
  for _ in $(seq 20); do
    local number=$((100 + RANDOM % 800))
    : >"$work/xvfb-ready"
    Xvfb ":$number" -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 \
      3>"$work/xvfb-ready" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
      if [ -s "$work/xvfb-ready" ]; then
        export DISPLAY=":$number"
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  fail "no X server could be started: $(cat "$work/xvfb.log")"
}
start_xvfb

case $check in
  hotspots)
    # Tab held: markers and names over the room view, nothing over the
    # panel, gone at once when it is let go; the middle button the same.
    need_pictures display.lbm font_vga.lbm haus.lbm
    start_game
    reach_first_room
    shot plain
    xdotool keydown Tab
    shot_until 20 tab rows_differ plain tab 0 $((128 * scale)) 500 || true
    xdotool keyup Tab
    shot_until 20 released whole_same plain released || true
    room=$(differ_in_rows plain tab 0 $((128 * scale)))
    [ "$room" -gt 500 ] || fail "holding Tab changed only $room pixels of the room view"
    [ "$(differ_in_rows plain tab $((128 * scale)) $((72 * scale)))" = 0 ] || fail "holding Tab drew over the panel"
    [ "$(differ_in_rows plain released 0 $((200 * scale)))" = 0 ] || fail "the markers stayed after Tab was let go"
    xdotool mousedown 2
    shot_until 20 middle whole_same tab middle || true
    xdotool mouseup 2
    shot_until 20 middle-released whole_same plain middle-released || true
    [ "$(differ_in_rows tab middle 0 $((200 * scale)))" = 0 ] || fail "the middle button shows other markers than Tab"
    [ "$(differ_in_rows plain middle-released 0 $((200 * scale)))" = 0 ] || fail "the markers stayed after the middle button"
    ;;

  screenshot)
    # F12 at the window's scale, Shift+F12 at 1x, into the pictures folder
    # the desktop names; a note names the file for about two seconds; with
    # no pictures folder to be had, the shot goes to the save directory.
    need_pictures display.lbm font_vga.lbm haus.lbm
    printf 'XDG_PICTURES_DIR="$HOME/Bilder"\n' > "$XDG_CONFIG_HOME/user-dirs.dirs"
    start_game
    reach_first_room
    shot plain
    xdotool key F12
    wait_for 30 newest_png_is "$HOME/Bilder/zalt" 960x600 || true
    first=$(newest_png "$HOME/Bilder/zalt")
    [ -n "$first" ] || fail "F12 wrote nothing into ~/Bilder/zalt"
    [ "$(identify -format '%wx%h' "$first")" = 960x600 ] || fail "F12 wrote $(identify -format '%wx%h' "$first"), not 960x600"
    # The note lasts about two seconds: looked for at once, on a busy machine too.
    shot_until 10 note rows_differ plain note 0 $((24 * scale)) 100 || true
    [ "$(differ_in_rows plain note 0 $((24 * scale)))" -gt 100 ] || fail "no note over the picture after F12"
    [ "$(differ_in_rows plain note $((40 * scale)) $((160 * scale)))" = 0 ] || fail "the note covers more than the top of the picture"
    sleep 2.5
    shot later
    [ "$(differ_in_rows plain later 0 $((200 * scale)))" = 0 ] || fail "the note is still there after 2.5 s"
    sleep 1  # a new second, a new name
    xdotool key shift+F12
    wait_for 30 newest_png_is "$HOME/Bilder/zalt" 320x200 2 || true
    [ "$(find "$HOME/Bilder/zalt" -name 'zalt-*.png' | wc -l)" = 2 ] || fail "Shift+F12 wrote no second file"
    second=$(newest_png "$HOME/Bilder/zalt")
    [ "$(identify -format '%wx%h' "$second")" = 320x200 ] || fail "Shift+F12 wrote $(identify -format '%wx%h' "$second"), not 320x200"
    convert "$first" -sample 320x200 "$work/first-1x.png"
    compare -metric AE "$second" "$work/first-1x.png" null: 2>/dev/null \
      || fail "the 1x shot is not the 3x shot's picture"
    rm -rf "$HOME/Bilder"
    echo "not a folder" > "$HOME/Bilder"
    sleep 3
    xdotool key F12
    wait_for 30 has_pngs "$work" 1 || fail "without a pictures folder F12 wrote nothing into the save directory"
    ;;

  aspect)
    # Ctrl+A in a window: the 4:3 picture (960 x 720 at 3x) and back, kept
    # in the settings file.
    need_pictures display.lbm font_vga.lbm
    start_game
    xdotool key ctrl+a
    wait_for 50 geometry_is 960x720 || fail "Ctrl+A: window is $(geometry), not 960x720"
    wait_for 20 grep -q '^aspect = 4:3$' "$XDG_CONFIG_HOME/zalt/zalt.conf" || fail "the settings file does not hold the 4:3 picture"
    sleep 0.3
    shot tall
    # Rows stay even: each game row is 3 or 4 window rows, 3.6 on average.
    xdotool key ctrl+a
    wait_for 50 geometry_is 960x600 || fail "Ctrl+A again: window is $(geometry), not 960x600"
    wait_for 20 grep -q '^aspect = square$' "$XDG_CONFIG_HOME/zalt/zalt.conf" || fail "the settings file still holds 4:3"
    ;;

  aspect-full-screen)
    # --aspect in full screen: a click on the corner pixel of the new-game
    # button starts a game, a click one pixel beside it does not.
    need_pictures display.lbm font_vga.lbm haus.lbm
    coproc WM { "$full_screen_wm"; }
    wm_pid=$WM_PID
    read -r -u "${WM[0]}" ready && [ "$ready" = ready ] || fail "the window manager did not start"
    start_game --aspect
    screen=$(xdotool getdisplaygeometry | tr ' ' x)
    screen_w=${screen%x*}
    screen_h=${screen#*x}
    xdotool key F11
    wait_for 50 geometry_is "$screen" || fail "F11: window is $(geometry), not full screen $screen"
    sleep 0.5
    for _ in $(seq 30); do
      xdotool mousemove --window "$window" "$(tall_x 160)" "$(tall_y 100)" click 1
      if wait_for 10 tall_dialog_shows; then break; fi
    done
    tall_dialog_shows || fail "the start dialog never appeared"
    # The button is the rectangle x 224..258, y 159..169.
    for outside in "223 159" "258 170" "259 169" "224 158"; do
      xdotool mousemove --window "$window" "$(tall_x "${outside% *}")" "$(tall_y "${outside#* }")" click 1
    done
    sleep 2
    tall_room_shows && fail "a click beside the button's corner started a game"
    xdotool mousemove --window "$window" "$(tall_x 258)" "$(tall_y 169)" click 1
    wait_for 300 tall_room_shows || fail "a click on the button's corner pixel did not start a game"
    ;;

  pause)
    # Away from the window the game stands still and takes no CPU; back, it goes on.
    need_pictures display.lbm font_vga.lbm haus.lbm
    start_game
    xdotool windowfocus --sync "$window"
    reach_start_dialog
    xdotool mousemove --window "$window" $((241 * scale)) $((164 * scale)) click 1
    wait_for 300 shows_something 0 0 320 128 || fail "no room appeared after the new-game button"
    # The notary reads the will: the ticker runs.
    sleep 1
    screen_is_still && fail "the ticker does not run while the notary reads"
    root=$(xdotool search --maxdepth 0 --name "" | head -1)
    xdotool windowfocus "$root"
    wait_for 20 screen_is_still || fail "the game goes on without the focus"
    before=$(cpu_ticks)
    sleep 3
    after=$(cpu_ticks)
    [ $((after - before)) -le 3 ] || fail "paused, the game took $((after - before)) ticks in 3 s"
    xdotool windowfocus --sync "$window"
    wait_for 20 screen_moves || fail "the game did not go on when the focus came back"
    ;;

  help)
    # F1: the controls over the picture while the game waits; Esc closes the
    # page and does not reach the game (in a room it would quit).
    need_pictures display.lbm font_vga.lbm haus.lbm
    start_game
    xdotool windowfocus --sync "$window"
    reach_first_room
    shot plain
    xdotool key F1
    shot_until 20 help rows_differ plain help $((128 * scale)) $((72 * scale)) 1000 || true
    [ "$(differ_in_rows plain help $((128 * scale)) $((72 * scale)))" -gt 1000 ] || fail "F1 showed no page over the panel"
    xdotool key Escape
    shot_until 20 closed whole_same plain closed || true
    kill -0 "$pid" 2>/dev/null || fail "the Esc that closed the help page quit the game"
    [ "$(differ_in_rows plain closed 0 $((200 * scale)))" = 0 ] || fail "the help page stayed after Esc"
    # While the page is open, the notary's speech would not go on: the game waits.
    xdotool key F1
    shot_until 20 help-again rows_differ plain help-again $((128 * scale)) $((72 * scale)) 1000 || fail "F1 did not open the help page again"
    wait_for 10 screen_is_still || fail "the help page does not stand still"
    xdotool mousemove --window "$window" $((10 * scale)) $((190 * scale)) click 1
    shot_until 20 clicked rows_differ help clicked $((128 * scale)) $((72 * scale)) 1000 || true
    [ "$(differ_in_rows help clicked $((128 * scale)) $((72 * scale)))" -gt 1000 ] || fail "a click did not close the help page"
    # Its buttons at the foot open the hint page and the load question, as F5
    # and F9 do; each closes again with Esc, back to the room as it was.
    for button in 208 272; do
      xdotool key F1
      sleep 0.3
      xdotool mousemove --window "$window" $((button * scale)) $((183 * scale)) click 1
      sleep 0.5
      shot opened-$button
      [ "$(differ_in_rows help opened-$button 0 $((200 * scale)))" -gt 1000 ] || fail "the button at x $button left the help page"
      [ "$(differ_in_rows plain opened-$button 0 $((200 * scale)))" -gt 1000 ] || fail "the button at x $button opened nothing"
      [ -n "${ZALT_WINDOW_TEST_SHOTS:-}" ] && cp "$work/opened-$button.png" "$ZALT_WINDOW_TEST_SHOTS/help-button-$button.png"
      xdotool key Escape
      # The game's pointer back where it stood for the plain shot.
      xdotool mousemove --window "$window" $((160 * scale)) $((60 * scale))
      sleep 0.5
      kill -0 "$pid" 2>/dev/null || fail "the Esc that closed the page of the button at x $button quit the game"
      shot back-$button
      [ "$(differ_in_rows plain back-$button 0 $((200 * scale)))" = 0 ] || fail "the page of the button at x $button stayed after Esc"
    done
    [ "$(differ_in_rows opened-208 opened-272 0 $((200 * scale)))" -gt 1000 ] || fail "both buttons opened the same page"
    ;;

  auto-save)
    # Each room entry is saved to zalt-auto.gam beside the saved game, never
    # to zalt.gam; auto-save = no in the settings turns it off, and the file
    # keeps the key when the game rewrites it.
    need_pictures display.lbm font_vga.lbm haus.lbm
    start_game
    xdotool windowfocus --sync "$window"
    reach_first_room
    wait_for 20 test -s "$work/zalt-auto.gam" || fail "entering the first room wrote no zalt-auto.gam"
    [ ! -e "$work/zalt.gam" ] || fail "the automatic save wrote zalt.gam"
    stop_game
    rm "$work/zalt-auto.gam"
    mkdir -p "$XDG_CONFIG_HOME/zalt"
    printf 'auto-save = no\n' > "$XDG_CONFIG_HOME/zalt/zalt.conf"
    start_game
    xdotool windowfocus --sync "$window"
    reach_first_room
    sleep 1
    [ ! -e "$work/zalt-auto.gam" ] || fail "with auto-save = no a room entry wrote zalt-auto.gam"
    xdotool key F3
    wait_for 20 grep -q '^names = yes$' "$XDG_CONFIG_HOME/zalt/zalt.conf" || fail "F3 was not remembered"
    grep -q '^auto-save = no$' "$XDG_CONFIG_HOME/zalt/zalt.conf" || fail "the rewritten settings lost auto-save = no"
    ;;

  settings)
    # The settings file: bad lines warned about and skipped, good ones kept,
    # the command line over it, and rewritten whole when the player changes one.
    need_pictures display.lbm font_vga.lbm
    mkdir -p "$XDG_CONFIG_HOME/zalt"
    printf 'scale = 2\nbogus = 1\naspect = 5:4\n' > "$XDG_CONFIG_HOME/zalt/zalt.conf"
    start_game
    geometry_is 640x400 || fail "with scale = 2 the window is $(geometry), not 640x400"
    grep -q 'settings line 2 ignored' "$work/stderr" && grep -q 'settings line 3 ignored' "$work/stderr" \
      || fail "no warnings about the bad lines: $(cat "$work/stderr")"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    start_game --scale=4
    geometry_is 1280x800 || fail "with --scale=4 the window is $(geometry), not 1280x800"
    xdotool key ctrl+a
    wait_for 20 grep -q '^aspect = 4:3$' "$XDG_CONFIG_HOME/zalt/zalt.conf" || fail "the settings file was not rewritten"
    grep -q '^scale = 4$' "$XDG_CONFIG_HOME/zalt/zalt.conf" || fail "the rewritten file lost the scale"
    [ ! -e "$XDG_CONFIG_HOME/zalt/zalt.conf.new" ] || fail "the new settings file was left beside the old"
    # F3 and F4 are remembered too.
    xdotool key F3 F4
    wait_for 20 grep -q '^names = yes$' "$XDG_CONFIG_HOME/zalt/zalt.conf" || fail "F3 was not remembered"
    wait_for 20 grep -q '^penalty-meter = yes$' "$XDG_CONFIG_HOME/zalt/zalt.conf" || fail "F4 was not remembered"
    ;;

  quit)
    # Esc in a room asks first: Nein goes back to the game as it was, Ja quits
    # with status 0. The close button asks the same; --no-confirm never asks.
    need_pictures display.lbm font_vga.lbm haus.lbm
    start_game
    xdotool windowfocus --sync "$window"
    reach_first_room
    shot plain
    xdotool key Escape
    shot_until 20 asked rows_differ plain asked 0 $((200 * scale)) 1000 || true
    kill -0 "$pid" 2>/dev/null || fail "Esc in a room quit without asking"
    [ -n "${ZALT_WINDOW_TEST_SHOTS:-}" ] && cp "$work/asked.png" "$ZALT_WINDOW_TEST_SHOTS/quit-question.png"
    [ "$(differ_in_rows plain asked 0 $((200 * scale)))" -gt 1000 ] || fail "Esc showed no question"
    xdotool key n
    shot_until 20 declined whole_same plain declined || true
    kill -0 "$pid" 2>/dev/null || fail "Nein quit the game"
    [ "$(differ_in_rows plain declined 0 $((200 * scale)))" = 0 ] || fail "after Nein the picture is not as it was"
    "$close_window" "$window"
    shot_until 20 asked-again rows_differ plain asked-again 0 $((200 * scale)) 1000 || fail "the close button did not ask"
    kill -0 "$pid" 2>/dev/null || fail "the close button quit without asking"
    # The Nein button, clicked.
    xdotool mousemove --window "$window" $((210 * scale)) $((98 * scale)) click 1
    shot_until 20 clicked rows_differ_less plain clicked 0 $((200 * scale)) 1000 || true
    kill -0 "$pid" 2>/dev/null || fail "a click on Nein quit the game"
    [ "$(differ_in_rows plain clicked 0 $((200 * scale)))" -lt 1000 ] || fail "a click on Nein left the question open"
    xdotool key Escape
    shot_until 20 asked-third rows_differ plain asked-third 0 $((200 * scale)) 1000 || fail "Esc did not ask again"
    xdotool key Return
    wait_for 50 bash -c "! kill -0 $pid 2>/dev/null" || fail "Ja (Enter) did not quit"
    status=0; wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "Ja: exit status $status"
    start_game --no-confirm
    xdotool windowfocus --sync "$window"
    reach_first_room
    xdotool key Escape
    wait_for 50 bash -c "! kill -0 $pid 2>/dev/null" || fail "with --no-confirm Esc did not quit at once"
    pid=
    ;;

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

  idle-wakes)
    # Standing still the window sleeps through several retraces at once; a
    # change the player makes and one that comes by itself still show.
    need_pictures display.lbm font_vga.lbm haus.lbm
    start_game
    reach_first_room
    sleep 1
    shot still
    # The player: the pointer onto the verb "Gehe zu".
    xdotool mousemove --window "$window" $((139 * scale)) $((151 * scale))
    wait_for 10 differs_from still || fail "the pointer moved in the idle window never showed"
    # By itself: the verb's name over the command line once the pointer has
    # rested on its button. Looked for in the line itself, which was empty,
    # since a slow shot of the moved pointer may already show it.
    wait_for 30 command_line_differs_from still || fail "the verb's name never showed over the resting pointer"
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
