#!/bin/sh
# The man page as installed (gzip-compressed roff): man renders it without a warning, and the
# rendered page lists every option --help lists. Usage: man_page.sh PAGE.6.gz PROGRAM
set -eu
page=$1
program=$2
command -v man >/dev/null 2>&1 || { echo "no man (Debian: man-db): skipped"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvio-man.XXXXXX")
trap 'rm -rf "$work"' EXIT
MANWIDTH=100 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" >"$work/page.txt" 2>"$work/warnings.txt"
if [ -s "$work/warnings.txt" ]; then
    echo "man warns:"
    cat "$work/warnings.txt"
    exit 1
fi
"$program" --help | grep -o '^ *\(-[a-z], \)\?--[a-z-]*' | sed 's/.*--/--/' >"$work/options.txt"
[ -s "$work/options.txt" ] || { echo "--help lists no option"; exit 1; }
while read -r option; do
    # man may hyphenate or render the hyphens as U+2010; compare the text with plain hyphens.
    sed 's/‐/-/g' "$work/page.txt" | grep -q -- "$option" || { echo "the man page lacks $option"; exit 1; }
done <"$work/options.txt"
echo "the man page shows every option ($(wc -l <"$work/options.txt") of them)"
