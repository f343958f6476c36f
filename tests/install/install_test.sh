#!/usr/bin/env bash
# One check of the installed game, in a temporary directory of its own:
#   install_test.sh layout BUILD VERSION   cmake --install, the files and their validators
#   install_test.sh deb BUILD VERSION      cpack -G DEB, lintian, and the unpacked game played
#   install_test.sh saves BUILD VERSION     the installed game's saves without HOME and on a long path
#   install_test.sh start BUILD VERSION FULL_SCREEN_WM
#                                          the installed game started with --scale and --fullscreen
# Checks skip (status 77) when a tool they need is missing. With
# ZALT_INSTALL_TEST_SHOTS=DIR the deb check leaves its screenshots there.
set -euo pipefail

check=$1
build=$2
version=$3

if [ "$check" != layout ] && [ -z "${ZALT_INSTALL_TEST_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is missing"; exit 77; }
  ZALT_INSTALL_TEST_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) \
    -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
need() {
  for tool in "$@"; do command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }; done
}
[ -f "$build/game/grafik/display.lbm" ] || { echo "SKIP: the game directory has no pictures"; exit 77; }

icon_sizes="16 22 24 32 48 64 128 256"

# Playing the installed game under Xvfb: $game_program is the program.
game_program=
scale=3
window=
start_game() {
  "$game_program" --scale $scale &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zalt$' | head -1) \
    || fail "no window named Zalt appeared"
}
click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1; }
room_shot() { import -window "$window" png:- 2>/dev/null | convert - -crop 960x384+0+0 +repage "$1"; }
# Whether a rectangle of the game's screen (in game pixels) shows more than black.
shows() {
  awk -v b="$(import -window "$window" png:- 2>/dev/null \
    | convert - -crop "$(($3 * scale))x$(($4 * scale))+$(($1 * scale))+$(($2 * scale))" +repage \
      -colorspace gray -format '%[fx:mean]' info:)" 'BEGIN { exit !(b > 0.02) }'
}
room_shows_something() { shows 0 0 320 128; }
start_dialog_shows() { ! shows 0 0 320 128 && shows 217 143 88 54; }
# Share of room pixels that differ between two shots.
difference() {
  compare -fuzz 10% -metric AE "$1" "$2" null: 2>&1 | awk '{ printf "%.3f", $1 / (960 * 384) }' || true
}
wait_until() {
  local tenths=$1; shift
  for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}
# Clicks end the title; the start dialog then waits for its buttons.
through_title() {
  for _ in $(seq 30); do
    click 160 60
    wait_until 10 start_dialog_shows && return 0
  done
  fail "the start dialog never appeared"
}
keep_shot() { [ -z "${ZALT_INSTALL_TEST_SHOTS:-}" ] || cp "$1" "$ZALT_INSTALL_TEST_SHOTS/"; }

# The files a player's desktop needs, under a prefix whose program is in
# $1 and whose game directory is $2 (both relative to the prefix).
check_files() {
  local prefix=$1 bin=$2 data=$3
  [ -x "$prefix/$bin/zalt" ] || fail "$bin/zalt is missing"
  [ -f "$prefix/$data/zalt.dat" ] || fail "$data/zalt.dat is missing"
  # Every picture, those of the other languages (grafik/<code>/) included.
  [ "$(cd "$prefix/$data/grafik" && find . -name '*.lbm' | sort)" = \
    "$(cd "$build/game/grafik" && find . -name '*.lbm' | sort)" ] \
    || fail "$data/grafik/ does not hold every picture"
  [ ! -e "$prefix/$bin/zalt-script" ] && [ ! -e "$prefix/$bin/zalt-lbm" ] || fail "a tool for the tests was installed"
  for size in $icon_sizes; do
    local png=$prefix/share/icons/hicolor/${size}x$size/apps/zalt.png
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x$size" ] || fail "no ${size}x$size icon"
  done
  [ -f "$prefix/share/icons/hicolor/scalable/apps/zalt.svg" ] || fail "no scalable icon"
  desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop-file-validate"
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
  grep -q "Icon=zalt" "$prefix"/share/applications/*.desktop || fail "the desktop entry names another icon"
  local warnings
  warnings=$(zcat "$prefix/share/man/man6/zalt.6.gz" | groff -man -ww -z 2>&1) || fail "the manual page does not format"
  [ -z "$warnings" ] || fail "the manual page: $warnings"
  [ -f "$prefix/share/doc/zalt/copyright" ] || fail "no copyright file"
}

case $check in
  layout)
    need desktop-file-validate appstreamcli groff identify
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >/dev/null
    check_files "$prefix" bin share/zalt
    [ "$("$prefix/bin/zalt" --version)" = "zalt $version" ] || fail "zalt --version"
    # Help or version text that cannot be written is a failure with a message.
    for option in --help --version; do
      status=0; "$prefix/bin/zalt" $option >/dev/full 2>"$work/err" || status=$?
      [ "$status" = 1 ] && grep -q "cannot write" "$work/err" || fail "$option >/dev/full: status $status, $(cat "$work/err")"
    done
    status=0; "$prefix/bin/zalt" --scale 9 2>"$work/err" || status=$?
    [ "$status" = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] || fail "a bad value: status $status, $(cat "$work/err")"
    # Without its game directory the game says where it looked and ends.
    mv "$prefix/share/zalt" "$prefix/share/elsewhere"
    status=0; "$prefix/bin/zalt" 2>"$work/err" || status=$?
    [ "$status" = 1 ] && grep -q "$prefix/share/zalt" "$work/err" || fail "no game directory: status $status, $(cat "$work/err")"
    "$prefix/bin/zalt" --data "$prefix/share/elsewhere" --version >/dev/null || fail "--data"
    ;;

  deb)
    need cpack dpkg-deb lintian xdotool import compare desktop-file-validate appstreamcli groff
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
    deb=$work/package/zalt_${version}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || fail "no $(basename "$deb")"
    dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on SDL: $(dpkg-deb -f "$deb" Depends)"
    lintian --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 || true
    cat "$work/lintian"
    ! grep -q "^E:" "$work/lintian" || fail "lintian finds errors"
    root=$work/root
    dpkg-deb -x "$deb" "$root"
    check_files "$root/usr" games share/games/zalt

    # The unpacked game played: a new game saved, the program ended, a new
    # start loads it. The save must land in the player's data directory.
    export HOME=$work/home XDG_DATA_HOME=$work/data
    mkdir -p "$HOME"
    saved=$XDG_DATA_HOME/zalt/zalt.gam
    game_program=$root/usr/games/zalt

    start_game
    through_title
    click 241 164                                # Neu
    wait_until 300 room_shows_something || fail "no room after Neu"
    # Clicks cut the notary short; in the villa the disk button opens the
    # save dialog, whose right button saves.
    for _ in $(seq 40); do
      click 175 169
      sleep 0.7
      click 281 165
      sleep 0.7
      [ -f "$saved" ] && break
    done
    [ -f "$saved" ] || fail "no saved game in $saved"
    [ ! -e "$root/usr/share/games/zalt/zalt.gam" ] || fail "the save went into the game directory"
    [ "$(stat -c %a "$XDG_DATA_HOME/zalt")" = 700 ] || fail "the data directory is open to others"
    sleep 1
    room_shot "$work/saved.png"
    keep_shot "$work/saved.png"
    xdotool key Escape
    wait_until 100 bash -c "! kill -0 $pid 2>/dev/null" || fail "Esc did not end the game"
    pid=

    start_game
    through_title
    click 281 165                                # Laden
    wait_until 300 room_shows_something || fail "no room after Laden"
    sleep 2
    room_shot "$work/loaded.png"
    keep_shot "$work/loaded.png"
    share=$(difference "$work/saved.png" "$work/loaded.png")
    echo "room pixels differing between the saved and the loaded game: $share"
    awk -v s="$share" 'BEGIN { exit !(s < 0.02) }' || fail "Laden did not bring back the saved room ($share differ)"
    ;;

  saves)
    # The installed game's directory is never written, whatever the
    # environment: without HOME (env -i) the save fails and says why, and
    # a data directory of 1271 characters takes the save like any other.
    need xdotool import convert
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >/dev/null
    game_program=$prefix/bin/zalt
    installed=$prefix/share/zalt
    before=$(cd "$installed" && find . | sort)
    # Neu, then the disk button and Ja until the game has tried to save.
    play_and_save() {
      start_game
      through_title
      click 241 164
      wait_until 300 room_shows_something || fail "no room after Neu"
      for _ in $(seq 40); do
        click 175 169
        sleep 0.7
        click 281 165
        sleep 0.7
        "$@" && break
      done
      xdotool key F12
      sleep 1
      kill "$pid"; wait "$pid" 2>/dev/null || true
      pid=
    }
    said_why() { grep -q "cannot save zalt.gam: HOME is not set" "$work/err"; }
    # start_game runs the program with nothing of this environment but the
    # display (and the key to it, which xvfb-run hands out).
    display=(DISPLAY="$DISPLAY")
    [ -z "${XAUTHORITY:-}" ] || display+=(XAUTHORITY="$XAUTHORITY")
    start_game() {
      env -i "${display[@]}" "$game_program" --scale $scale 2>"$work/err" &
      pid=$!
      window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zalt$' | head -1) \
        || fail "no window named Zalt appeared"
    }
    play_and_save said_why
    said_why || fail "without HOME the save did not say why: $(cat "$work/err")"
    echo "without HOME the game said: $(cat "$work/err")"
    [ "$(grep -c . "$work/err")" -ge 1 ] || fail "no line on stderr"
    [ "$(cd "$installed" && find . | sort)" = "$before" ] || fail "the installed game directory was written: $(cd "$installed" && find . -newer zalt.dat)"

    long=$work/data
    while [ ${#long} -lt 1271 ]; do long=$long/a-rather-long-folder-name; done
    start_game() {
      env -i "${display[@]}" HOME="$work/home" XDG_DATA_HOME="$long" "$game_program" --scale $scale 2>"$work/err" &
      pid=$!
      window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zalt$' | head -1) \
        || fail "no window named Zalt appeared"
    }
    mkdir -p "$work/home"
    play_and_save test -f "$long/zalt/zalt.gam"
    [ -f "$long/zalt/zalt.gam" ] || fail "no save under a data path of ${#long} characters: $(cat "$work/err")"
    echo "saved under a data path of ${#long} characters"
    [ "$(cd "$installed" && find . | sort)" = "$before" ] || fail "the installed game directory was written"
    ;;

  start)
    need xdotool
    full_screen_wm=$4
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >/dev/null
    geometry() {
      xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w "x" h}'
    }
    # Starts the game with the options, checks its window's size, ends it.
    window_of() {
      local expected=$1; shift
      "$prefix/bin/zalt" "$@" &
      pid=$!
      local window
      window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zalt$' | head -1) \
        || fail "$*: no window named Zalt appeared"
      for _ in $(seq 50); do [ "$(geometry "$window")" = "$expected" ] && break; sleep 0.1; done
      [ "$(geometry "$window")" = "$expected" ] || fail "$*: the window is $(geometry "$window"), not $expected"
      kill "$pid"; wait "$pid" 2>/dev/null || true
      pid=
    }
    window_of 640x400 --scale 2
    window_of 1280x800 --scale=4
    # Full screen is the window manager's to grant; Xvfb has none of its own.
    coproc WM { "$full_screen_wm"; }
    read -r -u "${WM[0]}" ready && [ "$ready" = ready ] || fail "the window manager did not start"
    window_of "$(xdotool getdisplaygeometry | tr ' ' x)" --fullscreen
    kill "$WM_PID" 2>/dev/null || true
    ;;

  *)
    fail "unknown check $check"
    ;;
esac
echo "PASS: $check"
