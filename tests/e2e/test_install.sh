#!/usr/bin/env bash
# cmake --install into a temporary prefix: the program, its man page, the help file and the
# demo model; the installed program answers --help, its man page renders without a warning,
# the demo runs from the command line, and started in a directory without kirvo.hlp it shows
# the installed help file.
KIRVO=$1
SOURCE=$2
. "$(dirname "$0")/lib.sh"

build=$(dirname "$KIRVO")
while [ ! -f "$build/CMakeCache.txt" ]; do
  [ "$build" != / ] || { echo "FAIL: no build directory above $KIRVO"; exit 1; }
  build=$(dirname "$build")
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"; e2e_cleanup' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/kirvo share/man/man1/kirvo.1 share/kirvo/kirvo.hlp share/kirvo/demo/SPANISH.MAK \
  share/kirvo/demo/SPANISH.PAR; do
  [ -f "$prefix/$f" ] || { echo "FAIL: $f not installed"; exit 1; }
done

usage=$("$prefix/bin/kirvo" --help)
grep -q "^Usage: kirvo" <<<"$usage" || { echo "FAIL: --help"; exit 1; }
if command -v groff >/dev/null; then
  warnings=$(groff -man -Tutf8 -ww "$prefix/share/man/man1/kirvo.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "FAIL: man page: $warnings"; exit 1; }
  page=$(groff -man -Tutf8 -P-cbou "$prefix/share/man/man1/kirvo.1" 2>/dev/null)
  grep -q "EXIT STATUS" <<<"$page" || { echo "FAIL: the man page does not render"; exit 1; }
fi

cp "$prefix"/share/kirvo/demo/SPANISH.* "$E2E_DIR/"
set +e
summary=$("$prefix/bin/kirvo" -C "$E2E_DIR" run pair spanish 2>&1)
status=$?
set -e
[ "$status" = 1 ] || { echo "FAIL: run pair exit status $status: $summary"; exit 1; }
case "$summary" in "SPANISH: 88 pairs, 81 right, 7 wrong, 0 set aside, "*) ;;
  *) echo "FAIL: summary: $summary"; exit 1 ;; esac
rm -f "$E2E_DIR"/*

# The working directory has no help file: the installed one opens the program.
KIRVO="$prefix/bin/kirvo"
e2e_start
e2e_wait_for "KIRVO  -  a workbench for regular sound change"
e2e_expect_no "Cannot find file KIRVO.HLP."
[ ! -e "$E2E_DIR/kirvo.hlp" ] || { echo "FAIL: the help file was copied"; exit 1; }
echo "1 passed, 0 failed"
