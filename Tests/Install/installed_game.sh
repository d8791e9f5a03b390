#!/bin/sh
# Checks of the installed game, one per mode; each installs the build into a fresh temporary prefix.
#     installed_game.sh MODE BUILD_DIR
#   layout    the games layout: the game in games/, its data in share/games/tarvio-drift (apart
#             from the save folder share/tarvio-drift) with its fonts linked to the system's, the
#             desktop entry, icons, metadata, man page and copyright, and nothing of the tools or
#             tests; the program, the metadata and the changelog name one version
#   relocated the prefix moved elsewhere still runs, from another folder, and wins level 1
#   lookup    a missing or incomplete data folder stops the game (exit 1) naming the folders tried;
#             --assets comes before TARVIO_ASSETS
#   validate  the desktop entry and the AppStream metadata pass their validators, pedantic hints
#             included (skipped when the validators are not installed)
#   identity  the desktop entry's command opens a window whose class is the entry's
#             StartupWMClass (on a virtual display; skipped without xvfb-run and xwininfo)
set -eu
mode=$1
build=$2
cmake=${CMAKE_COMMAND:-cmake}
# The lookup is under test: nothing from the caller's environment may steer it.
unset TARVIO_ASSETS

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvio-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "cmake --install failed"
prefix=$work/prefix
app_id=io.tarvio.drift
data=$prefix/share/games/tarvio-drift
desktop=$prefix/share/applications/$app_id.desktop

# Runs the installed game; its exit status in $status, its output in $work/out.
run() {
  status=0
  "$@" >"$work/out" 2>&1 || status=$?
}

case $mode in
layout)
  [ -x "$prefix/games/tarvio-drift" ] || fail "games/tarvio-drift missing"
  others=$(ls "$prefix/games" | grep -v '^tarvio-drift$' || true)
  [ -z "$others" ] || fail "tools or tests installed in games: $others"
  tops=$(ls "$prefix" | tr '\n' ' ')
  [ "$tops" = "games share " ] || fail "unexpected top-level folders: $tops"
  # share/tarvio-drift is the save folder of a --prefix ~/.local install: never written to.
  [ ! -e "$prefix/share/tarvio-drift" ] || fail "share/tarvio-drift installed (the save folder)"
  for f in Resources Levels Models Sounds Fonts Icons Screenshots; do
    [ -d "$data/$f" ] || fail "share/games/tarvio-drift/$f missing"
  done
  for font in "$data"/Fonts/*; do
    [ -L "$font" ] || fail "$font is a copy, not a link to the system's font"
    case $(readlink "$font") in
    /usr/share/fonts/truetype/dejavu/*) ;;
    *) fail "$font links to $(readlink "$font")" ;;
    esac
  done
  [ -f "$desktop" ] || fail "desktop entry missing"
  grep -qx "Exec=$prefix/games/tarvio-drift" "$desktop" || fail "desktop entry: $(grep Exec "$desktop")"
  [ -f "$prefix/share/metainfo/$app_id.metainfo.xml" ] || fail "AppStream metadata missing"
  [ -f "$prefix/share/man/man6/tarvio-drift.6.gz" ] || fail "man page missing"
  [ -f "$prefix/share/doc/tarvio-drift/copyright" ] || fail "copyright missing"
  for size in 16 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tarvio-drift.png
    [ -f "$icon" ] || fail "icon $icon missing"
    # PNG header: width and height as big-endian 32-bit numbers at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "icon $icon is $dims"
  done
  version=$("$prefix/games/tarvio-drift" --version | sed 's/^tarvio-drift //')
  grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata has no release $version"
  gzip -dc "$prefix/share/doc/tarvio-drift/changelog.gz" | head -1 | grep -q "^tarvio-drift ($version)" ||
    fail "the changelog's first entry is not $version"
  gzip -dc "$prefix/share/man/man6/tarvio-drift.6.gz" | grep -qF "\"tarvio\\-drift $version\" \"Games\"" ||
    fail "the man page is not of $version"
  ;;
relocated)
  mv "$prefix" "$work/moved"
  mkdir "$work/elsewhere"
  cd "$work/elsewhere"
  run "$work/moved/games/tarvio-drift" --headless --autoplay --seconds 40 --data-dir "$work/save"
  [ "$status" -eq 0 ] || fail "the moved game exited $status: $(cat "$work/out")"
  grep -q '^autoplay: level 1: Win' "$work/out" || fail "level 1 not won: $(cat "$work/out")"
  ;;
lookup)
  game=$prefix/games/tarvio-drift
  cp -r "$data" "$work/spare"
  rm -rf "$data"
  # Not installed: the install's own folder is the only one tried, never the source tree.
  run "$game" --headless --frames 1
  [ "$status" -eq 1 ] || fail "no data folder: exit $status, not 1"
  grep -q "$data (next to the program): no such folder" "$work/out" ||
    fail "the folder tried is not named: $(cat "$work/out")"
  ! grep -q "source tree" "$work/out" || fail "an installed game tried the source tree"
  run "$game" --headless --frames 1 --assets "$work/nowhere"
  [ "$status" -eq 1 ] && grep -q "$work/nowhere (--assets): no such folder" "$work/out" ||
    fail "bad --assets: exit $status: $(cat "$work/out")"
  # A copy cut short: one of the folders the game needs is missing.
  cp -r "$work/spare" "$work/partial"
  rm -rf "$work/partial/Sounds"
  run env TARVIO_ASSETS="$work/partial" "$game" --headless --frames 1
  [ "$status" -eq 1 ] && grep -q "$work/partial (TARVIO_ASSETS): no Sounds folder" "$work/out" ||
    fail "incomplete TARVIO_ASSETS: exit $status: $(cat "$work/out")"
  # The font package removed: the data folder's links lead nowhere, and the message says which.
  cp -r "$work/spare" "$work/fontless"
  ln -sf "$work/no-fonts/DejaVuSans.ttf" "$work/fontless/Fonts/DejaVuSans.ttf"
  run "$game" --headless --frames 1 --assets "$work/fontless"
  [ "$status" -eq 1 ] && grep -q "Fonts/DejaVuSans.ttf links to the missing $work/no-fonts/DejaVuSans.ttf" "$work/out" ||
    fail "a broken font link: exit $status: $(cat "$work/out")"
  # Both given: the option wins over the environment.
  run env TARVIO_ASSETS="$work/partial" "$game" --headless --frames 30 --assets "$work/spare" --data-dir "$work/save"
  [ "$status" -eq 0 ] || fail "--assets did not take precedence over TARVIO_ASSETS: $(cat "$work/out")"
  run env TARVIO_ASSETS="$work/spare" "$game" --headless --frames 30 --data-dir "$work/save"
  [ "$status" -eq 0 ] || fail "a complete TARVIO_ASSETS did not serve: $(cat "$work/out")"
  ;;
validate)
  if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
    echo "SKIP: desktop-file-validate or appstreamcli not installed (Debian: desktop-file-utils, appstream)"
    exit 77
  fi
  desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || fail "desktop entry invalid: $(cat "$work/desktop.log")"
  [ ! -s "$work/desktop.log" ] || fail "desktop entry: $(cat "$work/desktop.log")"
  appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" 2>&1 ||
    fail "metadata invalid: $(cat "$work/as.log")"
  # Pedantic hints and infos do not fail the validator: none may show.
  ! grep -q '^[PIWE]:' "$work/as.log" || fail "metadata: $(cat "$work/as.log")"
  ;;
identity)
  if ! command -v xvfb-run >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "SKIP: xvfb-run or xwininfo not installed (Debian: xvfb, x11-utils)"
    exit 77
  fi
  # SDL unloads the GL driver before a leak check at exit could name its frames (as in
  # Tests/Game/window_frames.sh): a sanitizer run keeps every other check.
  if [ -n "${ASAN_OPTIONS:-}" ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
    export ASAN_OPTIONS
  fi
  class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [ -n "$class" ] || fail "the desktop entry has no StartupWMClass"
  # The menu's command (the prefix has no space, so the line splits as the desktop would split
  # it), then the window's class as the X server has it, read while the game runs.
  cat >"$work/look.sh" <<LOOK
$exec_line --frames 600 --width 320 --height 180 --data-dir "$work/save" >"$work/game.log" 2>&1 &
game=\$!
for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
  sleep 0.5
  xwininfo -root -tree | grep -i 'tarvio' >"$work/windows.txt" && break
done
wait \$game
LOOK
  xvfb-run -a -s "-screen 0 640x360x24" sh "$work/look.sh" || fail "the menu's command failed: $(cat "$work/game.log")"
  grep -q "(\"$class\" \"$class\")" "$work/windows.txt" ||
    fail "no window of class $class: $(cat "$work/windows.txt") $(cat "$work/game.log")"
  grep -q "ran 600 frames (window)" "$work/game.log" || fail "the game did not run: $(cat "$work/game.log")"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
echo "PASS: $mode"
