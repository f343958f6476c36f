#!/usr/bin/env bash
# The Windows edition under Wine, on an X server of its own (Xvfb), driven
# like a player drives it:
#   tests/windows/test.sh [BUILD_WINDOWS [NATIVE_BUILD]]
# (by default build-windows/ of tools/build-windows.sh and the native build/).
# The Win32 host's unit tests; the window: a new game at the villa, compared
# with the native headless frame, saved into AppData\Roaming\Zalt, loaded
# again after a restart, a screenshot (F12) into Pictures\Zalt; the portable
# folder with portable.txt keeping its own save; the installer run silently,
# the installed game started, the uninstaller leaving the save. Every run
# makes its own Wine prefix in a temporary folder.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
win=$(cd "${1:-$root/build-windows}" && pwd)
native=$(cd "${2:-$root/build}" && pwd)

if [ -z "${ZALT_WINE_TEST_XVFB:-}" ]; then
  # Start the search for a free display somewhere random, so that runs
  # started at the same moment elsewhere do not pick the same one.
  ZALT_WINE_TEST_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) \
    -s "-screen 0 1280x1024x24" "$0" "$win" "$native"
fi

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
version=$(sed -n 's/^project(zalt VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
close_window=$native/tests/window/close-window
scale=3
work=$(mktemp -d)
# A home of its own: Wine links the prefix's Pictures to the home's (or to
# the home itself), where other runs' screenshots would lie.
mkdir -p "$work/home"
export HOME="$work/home" WINEPREFIX="$work/prefix" WINEDEBUG=-all
# No prompts for the .NET and HTML runtimes the game does not use.
export WINEDLLOVERRIDES="mscoree,mshtml="
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
fail() {
  echo "FAIL: $*" >&2
  echo "windows: $passed passed, 1 failed"
  exit 1
}
pass() { echo "ok: $*"; passed=$((passed + 1)); }

wait_for() {
  local tenths=$1; shift
  for _ in $(seq "$tenths"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

for piece in "$win/game/zalt.exe" "$win/windows/test_win32.exe" "$win/zalt-$version-setup.exe" \
             "$native/game/zalt-script" "$close_window"; do
  [ -e "$piece" ] || fail "$piece is missing: run tools/build-windows.sh and the native build first"
done

# The program needs only what every Windows has: no DLL of ours, no C++ runtime.
for dll in $(x86_64-w64-mingw32-objdump -p "$win/game/zalt.exe" | sed -n 's/^\tDLL Name: //p'); do
  case "${dll,,}" in
    kernel32.dll | user32.dll | gdi32.dll | shell32.dll | ole32.dll | msvcrt.dll | advapi32.dll) ;;
    *) fail "zalt.exe needs $dll, which Windows does not bring" ;;
  esac
done
pass "zalt.exe needs only Windows' own DLLs"

# A fresh prefix, as on a machine that never ran Wine.
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w
users="$WINEPREFIX/drive_c/users"
me=$(find "$users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
appdata="$me/AppData/Roaming"
pictures="$me/Pictures"
[ -d "$appdata" ] || fail "the prefix has no AppData\\Roaming"

# The Win32 host's own tests.
"$wine" "$win/windows/test_win32.exe" --gtest_brief=1 >"$work/unit.log" 2>&1 ||
  { cat "$work/unit.log" >&2; fail "the Win32 host's unit tests"; }
pass "the Win32 host's unit tests: $(grep -o 'PASSED.*' "$work/unit.log" | tr -s ' ')"

# The frames the window must show, from the native game on its headless host.
reference="$work/reference"
mkdir -p "$reference"
cp "$native/game/zalt.dat" "$reference/"
ln -s "$native/game/grafik" "$reference/grafik"
(cd "$reference" && "$native/game/zalt-script" "$root/tests/windows/new_game.zs" >/dev/null &&
  "$native/game/zalt-script" "$root/tests/windows/load.zs" >/dev/null) ||
  fail "the native reference frames"

# Starts DIR/zalt.exe with the options and waits for its window; launch_env
# may set its environment.
launch_env=
start_game() {
  local dir=$1; shift
  (cd "$dir" && exec env $launch_env "$wine" "$dir/zalt.exe" "$@" >>"$work/zalt.log" 2>&1) &
  pid=$!
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Zalt$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "zalt.exe ended without a window: $(tail -3 "$work/zalt.log")"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window named Zalt appeared"
}

# Closes the window as a window manager's close button does; nothing is to
# be lost, so the game ends at once.
close_game() {
  "$close_window" "$window"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end when its window was closed"
  wait "$pid" || fail "the game ended with status $?"
  pid=
  "$wineserver" -w
}

# The window's picture as 320 x 200 game pixels.
frame() { import -window "$window" png:- 2>/dev/null | convert - -sample 320x200 "$work/$1.png"; }

# Game pixels that differ between a shot and a reference frame, outside the
# pointer (the game's own, at game pixel X, Y).
differ_outside_pointer() {
  local shot=$1 ref=$2 x=$3 y=$4 box
  box="rectangle $((x - 4)),$((y - 4)) $((x + 20)),$((y + 20))"
  convert "$shot" -fill black -draw "$box" "$work/masked-a.png"
  convert "$ref" -fill black -draw "$box" "$work/masked-b.png"
  compare -metric AE "$work/masked-a.png" "$work/masked-b.png" null: 2>&1 || true
}
shows_frame() {
  frame now
  [ "$(differ_outside_pointer "$work/now.png" "$reference/$1" "$2" "$3")" = 0 ]
}

brightness() {
  import -window "$window" png:- 2>/dev/null |
    convert - -crop "$(($3 * scale))x$(($4 * scale))+$(($1 * scale))+$(($2 * scale))" +repage \
      -colorspace gray -format '%[fx:mean]' info:
}
shows_something() { awk -v b="$(brightness "$@")" 'BEGIN { exit !(b > 0.02) }'; }
start_dialog_shows() {
  ! shows_something 0 0 320 128 && shows_something 0 128 320 72 && shows_something 217 143 88 54
}
click() { xdotool mousemove --window "$window" $(($1 * scale + 1)) $(($2 * scale + 1)) click 1; }

# Clicks in the room area end the title; then the start dialog waits.
reach_start_dialog() {
  for _ in $(seq 40); do
    click 160 100
    if wait_for 10 start_dialog_shows; then return 0; fi
  done
  fail "the start dialog never appeared"
}

# Neu, the villa as the native game shows it, its automatic save and a save
# into the player's folder.
new_game_saved_into() {
  local save=$1
  reach_start_dialog
  click 241 164
  wait_for 600 shows_frame villa.png 241 164 ||
    fail "the villa differs from the native frame in $(differ_outside_pointer "$work/now.png" "$reference/villa.png" 241 164) pixels (besides the pointer)"
  # Entering the villa saved it automatically, beside the saved game.
  wait_for 100 test -s "$(dirname "$save")/zalt-auto.gam" ||
    fail "entering the villa wrote no zalt-auto.gam beside $save"
  click 175 169
  sleep 1
  click 281 165
  wait_for 100 test -s "$save" || fail "no saved game in $save"
}

# Laden after a restart: the room of the save, as the native game loads it.
load_game() {
  reach_start_dialog
  click 281 165
  wait_for 300 shows_frame loaded.png 281 165 ||
    fail "the loaded game differs from the native frame in $(differ_outside_pointer "$work/now.png" "$reference/loaded.png" 281 165) pixels"
}

# The game as unpacked from a zip without portable.txt: saves in AppData.
game="$work/game"
cp -r "$win/game" "$game"
start_game "$game" --lang de
new_game_saved_into "$appdata/Zalt/zalt.gam"
pass "a new game shows the villa as the native game does, saves it automatically and on Speichern into AppData\\Roaming\\Zalt"
[ ! -e "$game/zalt.gam" ] || fail "the game without portable.txt saved beside zalt.exe"
close_game
pass "closing the window ends the game"
cp "$appdata/Zalt/zalt.gam" "$work/first.gam"

start_game "$game" --lang de
load_game
pass "after a restart Laden brings back the saved room"

# F12: a PNG of the picture as the player sees it, at the window's scale.
xdotool key --window "$window" F12 2>/dev/null
wait_for 100 sh -c "ls '$pictures/Zalt/'zalt-*.png >/dev/null 2>&1" || fail "F12 wrote no PNG into Pictures\\Zalt"
shot_file=$(ls "$pictures/Zalt/"zalt-*.png | head -1)
[ "$(identify -format '%m %wx%h' "$shot_file")" = "PNG $((320 * scale))x$((200 * scale))" ] ||
  fail "the screenshot is $(identify -format '%m %wx%h' "$shot_file" 2>&1), not a PNG of the window's picture"
convert "$shot_file" -sample 320x200 "$work/shot.png"
[ "$(differ_outside_pointer "$work/shot.png" "$reference/loaded.png" 281 165)" = 0 ] ||
  fail "the screenshot does not show the loaded room"
pass "F12 writes a PNG of the picture into Pictures\\Zalt"
# F3 is remembered in the settings beside the saved game.
xdotool key --window "$window" F3 2>/dev/null
wait_for 50 grep -q '^names = yes' "$appdata/Zalt/zalt.conf" 2>/dev/null ||
  fail "F3 was not remembered in AppData\\Roaming\\Zalt\\zalt.conf"
# Written whole, with the keys after it (the notes, the automatic save).
grep -q '^auto-save = yes' "$appdata/Zalt/zalt.conf" || fail "zalt.conf lacks its later keys"
pass "the settings are kept in AppData\\Roaming\\Zalt\\zalt.conf"
xdotool key --window "$window" F3 2>/dev/null
wait_for 50 grep -q '^names = no' "$appdata/Zalt/zalt.conf" || fail "F3 did not switch the names off"
close_game

# The portable zip, unpacked into a folder with an umlaut: portable.txt
# beside zalt.exe keeps the save there.
mkdir -p "$work/Spiele ä"
unzip -q "$win/zalt-$version-windows.zip" -d "$work/Spiele ä"
portable="$work/Spiele ä/zalt-$version"
for piece in zalt.exe zalt.dat grafik/display.lbm grafik/en portable.txt README.txt; do
  [ -e "$portable/$piece" ] || fail "the portable zip has no $piece"
done
start_game "$portable" --lang de
new_game_saved_into "$portable/zalt.gam"
cmp -s "$work/first.gam" "$appdata/Zalt/zalt.gam" || fail "the portable game changed the save in AppData"
close_game
pass "the portable zip keeps its save beside zalt.exe (in a folder with an umlaut)"

# The installer, silently: Program Files, the Start menu, Apps & Features.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zalt'
"$wine" "$win/zalt-$version-setup.exe" /S >/dev/null 2>&1 || fail "the installer failed"
"$wineserver" -w
installed="$WINEPREFIX/drive_c/Program Files/Zalt"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zalt.lnk"
for piece in zalt.exe zalt.dat grafik/display.lbm uninstall.exe; do
  [ -e "$installed/$piece" ] || fail "the installer put no $piece into Program Files\\Zalt"
done
[ -e "$start_menu" ] || fail "the installer made no Start-menu entry"
"$wine" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
  fail "the uninstaller is not registered in Apps & Features"
pass "the installer puts the game into Program Files with a Start-menu entry"

# Without --lang, Windows' language decides: Wine takes it from the locale.
launch_env=LC_ALL=de_DE.UTF-8
start_game "$installed"
launch_env=
load_game
close_game
pass "the installed game starts in the system's language and loads the save from AppData"

"$wine" "$installed/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
# It runs from a copy of its own and ends when everything is removed.
"$wineserver" -w
[ ! -e "$installed" ] || fail "the uninstaller left $(ls "$installed" | tr '\n' ' ')in Program Files\\Zalt"
[ ! -e "$start_menu" ] || fail "the uninstaller left the Start-menu entry"
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left its entry in Apps & Features"
cmp -s "$work/first.gam" "$appdata/Zalt/zalt.gam" || fail "the uninstaller touched the saved game"
pass "the uninstaller removes the program and leaves the saved game"

echo "windows: $passed passed, 0 failed"
