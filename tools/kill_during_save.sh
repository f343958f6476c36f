#!/usr/bin/env bash
# Kills the game again and again in the middle of a save and checks after
# every kill that zalt.gam is the whole old or the whole new saved game, never
# a piece of one or a mix of both.
#
#   tools/kill_during_save.sh [KILLS] [GAME_DIR]
#
# KILLS defaults to 200, GAME_DIR to build/game (the folder with zalt-script
# and zalt.dat). The game runs headless under zalt-script and saves over and
# over; the script watches its folder and sends SIGKILL as soon as a save has
# begun (its new file "zalt.gam.new-..." appears), after a random short delay
# so that the kills fall into every step of the save: writing, flushing,
# renaming. Two sessions save two different games (A: the hero where he
# starts, B: after a walk), and every run starts over the other session's
# saved game, so "old" and "new" are always told apart.
set -euo pipefail

kills="${1:-200}"
game_dir="$(cd "${2:-build/game}" && pwd)"
runner="$game_dir/zalt-script"
[ -x "$runner" ] || { echo "no zalt-script in $game_dir (build the game first)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
[ -f "$game_dir/zalt.dat" ] && cp "$game_dir/zalt.dat" "$work/"

# Both sessions: "Neu", the notary's speech skipped, then in front of the villa
# "Speichern" and "Ja" again and again. Session B first sends the hero to the
# bicycle pump with "Untersuche".
saves() {
  for _ in $(seq 1 400); do
    printf 'click 175 169\nidle\nclick 281 165\nidle\n'
  done
}
start='idle
click 241 164
idle
click 160 60
idle
'
walk='click 31 151
idle
click 206 72
idle
click 206 72
idle
'
{ printf '%s' "$start"; saves; } >"$work/a.zs"
{ printf '%s' "$start$walk"; saves; } >"$work/b.zs"

# The game each session saves, from a run to its end.
learn() {
  rm -f "$work"/zalt.gam*
  (cd "$work" && "$runner" "$1.zs" >/dev/null)
  cp "$work/zalt.gam" "$work/$1.gam"
}
learn a
learn b
if cmp -s "$work/a.gam" "$work/b.gam"; then
  echo "the two sessions save the same game; cannot tell old from new" >&2
  exit 1
fi
size="$(stat -c %s "$work/a.gam")"

torn=0
old_kept=0
new_kept=0
left_behind=0
for ((run = 1; run <= kills; run++)); do
  if ((run % 2)); then old=a new=b; else old=b new=a; fi
  rm -f "$work"/zalt.gam*
  cp "$work/$old.gam" "$work/zalt.gam"
  (cd "$work" && exec "$runner" "$new.zs" >/dev/null 2>&1) &
  pid=$!
  # Wait for a save to begin, then let a random part of it happen.
  shopt -s nullglob
  while kill -0 "$pid" 2>/dev/null; do
    begun=("$work"/zalt.gam.new-*)
    ((${#begun[@]})) && break
  done
  for ((spin = RANDOM % 400; spin > 0; spin--)); do :; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  shopt -u nullglob

  leftovers=("$work"/zalt.gam.new-*)
  [ -e "${leftovers[0]}" ] && left_behind=$((left_behind + 1))
  if cmp -s "$work/zalt.gam" "$work/$old.gam"; then
    old_kept=$((old_kept + 1))
  elif cmp -s "$work/zalt.gam" "$work/$new.gam"; then
    new_kept=$((new_kept + 1))
  else
    torn=$((torn + 1))
    echo "run $run: zalt.gam is neither the old nor the new saved game" >&2
  fi
done

echo "$kills kills during saves of $size bytes: old game kept $old_kept, new game complete $new_kept," \
     "torn $torn; a half-written new file was left behind $left_behind times"
[ "$torn" -eq 0 ]
