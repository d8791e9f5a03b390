#!/bin/sh
# --level N starts at level N without moving the saved level; a win moves it on from N, never
# below the level saved before.
# Usage: level_jump.sh PROGRAM WORK_DIR
set -eu
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
saved_level() {
    # The saved "CurrentLevel" value, or "none".
    [ -f "$1/save.json" ] || {
        echo none
        return
    }
    tr -d ' \t\n' <"$1/save.json" | sed -n 's/.*"CurrentLevel":{"type":"int","value":\([0-9]*\)}.*/\1/p' | grep . || echo none
}
# A saved level 2; level 4 is played and lost (held the whole race): the save still says 2.
mkdir -p "$work/lose"
printf '{"version":1,"values":{"CurrentLevel":{"type":"int","value":2}}}' >"$work/lose/save.json"
printf '40 down\n' >"$work/hold.txt"
"$program" --headless --level 4 --frames 4000 --input-script "$work/hold.txt" --data-dir "$work/lose" >"$work/lose.out"
first=$(grep -m1 '^race: ' "$work/lose.out" || true)
case "$first" in
"race: level 4: Lose"*) ;;
*)
    echo "level 4 was not played and lost: '$first'"
    exit 1
    ;;
esac
if [ "$(saved_level "$work/lose")" != 2 ]; then
    echo "a lost level 4 moved the saved level to $(saved_level "$work/lose")"
    exit 1
fi
# Past the authored levels the seeded pick decides; the autopilot wins and the level moves on.
"$program" --headless --level 12 --autoplay --seconds 150 --data-dir "$work/win" >"$work/win.out"
first=$(grep -m1 '^autoplay: ' "$work/win.out")
case "$first" in
"autoplay: level 12: Win"*) ;;
*)
    echo "the first race was not a win at level 12: $first"
    exit 1
    ;;
esac
if [ "$(saved_level "$work/win")" -le 12 ]; then
    echo "a win at level 12 left the saved level at $(saved_level "$work/win")"
    exit 1
fi
# A jump back never lowers the saved level: saved 9, level 1 played and won, the save still says 9
# (it once said 2).
mkdir -p "$work/back"
printf '{"version":1,"values":{"CurrentLevel":{"type":"int","value":9}}}' >"$work/back/save.json"
"$program" --headless --level 1 --autoplay --seconds 60 --data-dir "$work/back" >"$work/back.out"
first=$(grep -m1 '^autoplay: ' "$work/back.out")
case "$first" in
"autoplay: level 1: Win"*) ;;
*)
    echo "the first race was not a win at level 1: $first"
    exit 1
    ;;
esac
if [ "$(saved_level "$work/back")" != 9 ]; then
    echo "a win at level 1 moved the saved level 9 to $(saved_level "$work/back")"
    exit 1
fi
echo "level jump kept the saved level until a win"
