#!/bin/sh
# A race lost on time stays lost: the car that drives on behind the time-out panel and crosses the
# finish records no best time and sends no second finish event.
# Usage: timeout_decides.sh PROGRAM WORK_DIR
set -eu
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
# A tap starts level 1; untouched, the car runs at its lowest speed and the time runs out.
printf '120 down\n122 up\n' >"$work/tap.txt"
"$program" --headless --seconds 200 --input-script "$work/tap.txt" --data-dir "$work/data" >"$work/out.txt" 2>&1
first=$(grep -m1 '^race: ' "$work/out.txt" || true)
case "$first" in
"race: level 1: Lose"*) ;;
*)
    echo "level 1 was not lost on time: '$first'"
    exit 1
    ;;
esac
if grep -q 'LevelBestTime' "$work/data/save.json"; then
    echo "a race lost on time stored a best time:"
    grep -A2 'LevelBestTime' "$work/data/save.json"
    exit 1
fi
finishes=$(grep -c '"event":"level_finish"' "$work/data/analytics/events.jsonl" || true)
if [ "$finishes" != 1 ]; then
    echo "one race sent $finishes finish events:"
    grep '"event":"level_finish"' "$work/data/analytics/events.jsonl" || true
    exit 1
fi
grep -q '"value":"lose"' "$work/data/analytics/events.jsonl" || {
    echo "the finish event is not a loss"
    exit 1
}
echo "the time-out decided the race once"
