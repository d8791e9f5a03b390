#!/bin/sh
# Shoots the screenshots the AppStream metadata shows, at 1280x720 on a virtual display, with a
# fresh data folder (the first level, no progress):
#     Packaging/Screenshots/shoot.sh build/App/tarvio-drift
set -eu
game=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shoot() {
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --width 1280 --height 720 --data-dir "$data" \
        --seconds 30 "$@" >/dev/null 2>&1
}
shoot --screenshot "$here/pregame.png" --screenshot-state PreGame --screenshot-delay 1
shoot --autoplay --screenshot "$here/race.png" --screenshot-state Gameplay --screenshot-delay 9
# A tap on the garage button (bottom left) at frame 60.
printf '60 down 120 52\n62 up 120 52\n' >"$data/garage.txt"
shoot --input-script "$data/garage.txt" --screenshot "$here/garage.png" --screenshot-state Garage \
    --screenshot-delay 1.5
