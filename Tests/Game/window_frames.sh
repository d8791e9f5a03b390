#!/bin/sh
# The game in a real window on a virtual display: every frame it draws is shown and counted
# (the frame statistics cover all but the first), and the screenshot of a drawn frame is the
# picture, not an empty buffer. Usage: window_frames.sh PROGRAM WORK_DIR
set -eu
program=$1
work=$2
command -v xvfb-run >/dev/null 2>&1 || { echo "no xvfb-run: skipped"; exit 77; }
# SDL unloads the GL driver before a leak check at exit could name its frames, so a sanitizer
# run would blame the driver's own leftovers on nobody; every other check stays on.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
    export ASAN_OPTIONS
fi
rm -rf "$work"
mkdir -p "$work"
xvfb-run -a -s "-screen 0 640x360x24" "$program" --frames 90 --frame-stats --width 640 --height 360 \
    --screenshot "$work/shot.png" --screenshot-frame 60 --data-dir "$work/data" >"$work/out.txt" 2>&1 || {
    cat "$work/out.txt"
    exit 1
}
grep -q "frame stats over 89 frames" "$work/out.txt" || {
    echo "expected statistics over 89 frames:"
    cat "$work/out.txt"
    exit 1
}
# An empty or single-coloured frame compresses to a few hundred bytes; the game's does not.
size=$(wc -c <"$work/shot.png")
if [ "$size" -lt 20000 ]; then
    echo "the screenshot has only $size bytes"
    exit 1
fi
echo "the window showed and counted its frames"
