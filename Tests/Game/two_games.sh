#!/bin/sh
# Two games on one data folder: the second says so and runs without saving; the first one's
# progress is whole at the end (once a second game wrote its stale copy over it and deleted the
# first one's temporary file: level 162 went back to 8).
# Usage: two_games.sh PROGRAM WORK_DIR
set -eu
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
"$program" --headless --autoplay --frames 150000 --data-dir "$work/data" >"$work/first.out" 2>&1 &
first=$!
# The second starts once the first has saved a win.
tries=0
until [ -f "$work/data/save.json" ] && grep -q '"CurrentLevel"' "$work/data/save.json"; do
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] || { echo "the first game saved nothing"; kill "$first"; exit 1; }
    sleep 0.05
done
"$program" --headless --autoplay --frames 20000 --data-dir "$work/data" >"$work/second.out" 2>&1
if ! kill -0 "$first" 2>/dev/null; then
    echo "the first game ended before the second one: the test needs a longer first game"
    exit 1
fi
wait "$first"
grep -q "Another game is using save file '$work/data/save.json'; this one runs without saving" "$work/second.out" ||
    { echo "the second game did not say it runs without saving"; cat "$work/second.out"; exit 1; }
grep -q "^autoplay: level .*: Win" "$work/second.out" || { echo "the second game did not play"; exit 1; }
last=$(grep "^autoplay: level .*: Win" "$work/first.out" | tail -1 | sed 's/^autoplay: level \([0-9]*\):.*/\1/')
saved=$(tr -d ' \t\n' <"$work/data/save.json" | sed -n 's/.*"CurrentLevel":{"type":"int","value":\([0-9]*\)}.*/\1/p')
# The level moves on when the win screen is left, which the end of the run may have cut short.
if [ -z "$saved" ] || [ "$saved" -lt "$last" ] || [ "$saved" -gt $((last + 1)) ]; then
    echo "the first game won level $last, but the save says $saved"
    exit 1
fi
leftovers=$(find "$work/data" -name 'save.json.corrupt-*' -o -name '*.tmp' | wc -l)
[ "$leftovers" -eq 0 ] || { echo "files left beside the save:"; ls "$work/data"; exit 1; }
echo "two games on one folder: the first kept its progress (level $saved), the second ran without saving"
