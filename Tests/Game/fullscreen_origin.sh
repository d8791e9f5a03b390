#!/bin/sh
# Full screen on a bare virtual display (no window manager to place the window): the window covers
# the display from its origin, and the game draws at the display's size.
# Usage: fullscreen_origin.sh PROGRAM WORK_DIR
set -eu
program=$1
work=$2
command -v xvfb-run >/dev/null 2>&1 || { echo "no xvfb-run: skipped"; exit 77; }
command -v xwininfo >/dev/null 2>&1 || { echo "no xwininfo: skipped"; exit 77; }
if [ -n "${ASAN_OPTIONS:-}" ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
    export ASAN_OPTIONS
fi
rm -rf "$work"
mkdir -p "$work"
# The window is looked at as soon as it is full screen (a slow, sanitized start may take a while),
# while the game runs on to its screenshot.
xvfb-run -a -s "-screen 0 1024x576x24" sh -c "
    \"$program\" --fullscreen --width 640 --height 360 --frames 60 --screenshot \"$work/shot.png\" \
        --screenshot-frame 30 --data-dir \"$work/data\" >\"$work/out.txt\" 2>&1 &
    game=\$!
    for i in \$(seq 60); do
        xwininfo -root -tree >\"$work/windows.txt\" 2>/dev/null
        grep '\"Tarvio Drift\"' \"$work/windows.txt\" | grep -q ' 1024x576' && break
        kill -0 \$game 2>/dev/null || break
        sleep 0.5
    done
    wait \$game" || {
    cat "$work/out.txt"
    exit 1
}
grep '"Tarvio Drift"' "$work/windows.txt" | grep -q ' 1024x576+0+0 ' || {
    echo "the window does not cover the display from its origin:"
    grep '"Tarvio Drift"' "$work/windows.txt" || cat "$work/windows.txt"
    exit 1
}
# The picture's size, from the PNG header (width and height, big-endian, at bytes 16 and 20).
size=$(od -An -j16 -N8 -tu1 "$work/shot.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
[ "$size" = "1024x576" ] || {
    echo "the game drew $size, not the display's 1024x576"
    exit 1
}
echo "full screen covers the display from its origin"
