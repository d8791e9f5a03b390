#!/bin/sh
# --level N starts at level N without moving the saved level; a win moves it on from N.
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
"$program" --headless --level 4 --frames 200 --verbose --data-dir "$work/look" >"$work/look.out" 2>&1
if [ "$(saved_level "$work/look")" != none ]; then
    echo "looking at level 4 saved level $(saved_level "$work/look")"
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
echo "level jump kept the saved level until a win"
