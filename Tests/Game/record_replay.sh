#!/bin/sh
# A session played by the autopilot and recorded with --record, replayed headless from the
# recording alone with --input-script, prints the same race lines (times and points to the
# hundredth; the autopilot's lines also name the car and its unlock bar, which the replay leaves out). Usage: record_replay.sh PROGRAM WORK_DIR
set -eu
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
"$program" --headless --autoplay --seed 5 --data-dir "$work/played" --record "$work/session.txt" >"$work/played.out"
"$program" --headless --seed 5 --data-dir "$work/replayed" --input-script "$work/session.txt" >"$work/replayed.out"
grep '^autoplay: level ' "$work/played.out" | sed 's/^autoplay: //; s/, car .*//' >"$work/played.races"
grep '^race: level ' "$work/replayed.out" | sed 's/^race: //' >"$work/replayed.races"
if [ ! -s "$work/played.races" ]; then
    echo "the recorded session printed no races"
    exit 1
fi
if ! diff "$work/played.races" "$work/replayed.races"; then
    echo "the replay differs from the recorded session"
    exit 1
fi
# The replay ends where the session ended.
tail -n 1 "$work/played.out" >"$work/played.last"
tail -n 1 "$work/replayed.out" >"$work/replayed.last"
diff "$work/played.last" "$work/replayed.last"
echo "replayed $(wc -l <"$work/played.races") races identically"
