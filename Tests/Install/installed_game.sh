#!/bin/sh
# Checks of the installed game, one per mode; each installs the build into a fresh temporary prefix.
#     installed_game.sh MODE BUILD_DIR
#   layout    the install tree holds the game, its data, desktop entry, icons and metadata, and
#             nothing of the tools or tests
#   relocated the prefix moved elsewhere still runs, from another folder, and wins level 1
#   lookup    a missing or incomplete data folder stops the game (exit 1) naming the folders tried;
#             --assets comes before TARVIO_ASSETS
#   validate  the desktop entry and the AppStream metadata pass their validators (skipped when
#             the validators are not installed)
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
app_id=io.tarvio.TarvioDrift

# Runs the installed game; its exit status in $status, its output in $work/out.
run() {
  status=0
  "$@" >"$work/out" 2>&1 || status=$?
}

case $mode in
layout)
  [ -x "$prefix/bin/tarvio-drift" ] || fail "bin/tarvio-drift missing"
  others=$(ls "$prefix/bin" | grep -v '^tarvio-drift$' || true)
  [ -z "$others" ] || fail "tools or tests installed in bin: $others"
  tops=$(ls "$prefix" | tr '\n' ' ')
  [ "$tops" = "bin share " ] || fail "unexpected top-level folders: $tops"
  for f in Resources Levels Models Sounds Fonts Icons; do
    [ -d "$prefix/share/tarvio-drift/$f" ] || fail "share/tarvio-drift/$f missing"
  done
  [ -f "$prefix/share/applications/$app_id.desktop" ] || fail "desktop entry missing"
  [ -f "$prefix/share/metainfo/$app_id.metainfo.xml" ] || fail "AppStream metadata missing"
  for size in 48 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tarvio-drift.png
    [ -f "$icon" ] || fail "icon $icon missing"
    # PNG header: width and height as big-endian 32-bit numbers at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "icon $icon is $dims"
  done
  ;;
relocated)
  mv "$prefix" "$work/moved"
  mkdir "$work/elsewhere"
  cd "$work/elsewhere"
  run "$work/moved/bin/tarvio-drift" --headless --autoplay --seconds 40 --data-dir "$work/save"
  [ "$status" -eq 0 ] || fail "the moved game exited $status: $(cat "$work/out")"
  grep -q '^autoplay: level 1: Win' "$work/out" || fail "level 1 not won: $(cat "$work/out")"
  ;;
lookup)
  game=$prefix/bin/tarvio-drift
  cp -r "$prefix/share/tarvio-drift" "$work/spare"
  rm -rf "$prefix/share/tarvio-drift"
  # Not installed: the install's own folder is the only one tried, never the source tree.
  run "$game" --headless --frames 1
  [ "$status" -eq 1 ] || fail "no data folder: exit $status, not 1"
  grep -q "$prefix/share/tarvio-drift (next to the program): no such folder" "$work/out" ||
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
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry invalid"
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "metadata invalid"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
echo "PASS: $mode"
