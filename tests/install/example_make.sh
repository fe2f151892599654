#!/bin/sh
# The chain of examples/Makefile on a copy of the tally example: the first make builds
# everything, the second does nothing, and after the change file is touched only ZUVBUILD and
# ZUVPRESS run again: the Pascal files keep their time, so fpc does not compile again.
#
#   example_make.sh SOURCE-DIR BUILD-DIR
# Exit status 77 (skipped) when make or fpc is missing.
set -eu
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
command -v make >/dev/null 2>&1 || { echo "make is not installed: skipped"; exit 77; }
command -v fpc >/dev/null 2>&1 || { echo "fpc is not installed: skipped"; exit 77; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zuvmake.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cp "$src/examples/Makefile" "$src/examples/tally.pch" "$src/examples/tally.zuv" \
  "$src/examples/tally.chg" "$tmp/"
# Copies of the programs, which a build that runs beside this test cannot replace meanwhile.
mkdir "$tmp/bin"
cp "$build/zuvbuild" "$build/zuvpress" "$tmp/bin/"
build="$tmp/bin"
cd "$tmp"
# Neither the programs' settings nor an outer make's (when the test runs under make test) reach
# the runs.
run_make() {
  env -u ZUVfiles -u TeXMF -u TeXMFcnf -u MAKELEVEL -u MAKEFLAGS -u MFLAGS \
    make --no-print-directory ZUV="$build" >"$1" 2>&1 || { cat "$1"; fail "make ($1)"; }
}

run_make first.log
for f in tally.pas store.pas store.tpi reports.pas reports.tpi sums.pas tally.map tally tally.tex; do
  [ -s "out/$f" ] || { cat first.log; fail "the first make wrote no out/$f"; }
done
grep -q "fpc -Mtp" first.log || fail "the first make did not compile"
[ "$(./out/tally)" = "sum=16
count=3" ] || fail "the program prints $(./out/tally)"
grep -q "^out/tally.pas .*out/tally.d: .*tally.pch tally.zuv tally.chg$" out/tally.d ||
  { cat out/tally.d; fail "the dependency file"; }

run_make second.log
[ "$(cat second.log)" = "make: Nothing to be done for 'all'." ] || { cat second.log; fail "the second make did something"; }

# Time stamps before the change file is touched; the touch makes it newer than everything.
stamps() { ls -l --time-style=+%s.%N out/tally.pas out/store.pas out/sums.pas out/tally out/tally.tex | awk '{print $6, $7}'; }
before=$(stamps)
sleep 1
touch tally.chg
run_make third.log
grep -q "zuvbuild --deps" third.log || { cat third.log; fail "ZUVBUILD did not run again"; }
grep -q "zuvpress --deps" third.log || { cat third.log; fail "ZUVPRESS did not run again"; }
grep -q "fpc -Mtp" third.log && { cat third.log; fail "fpc compiled an unchanged program"; }
after=$(stamps)
echo "$before" | grep -v tally.tex >before.txt
echo "$after" | grep -v tally.tex >after.txt
cmp -s before.txt after.txt || { diff before.txt after.txt; fail "an unchanged file got a new time"; }
[ "$(echo "$before" | grep tally.tex)" != "$(echo "$after" | grep tally.tex)" ] ||
  fail "the document was not written again"

run_make fourth.log
[ "$(cat fourth.log)" = "make: Nothing to be done for 'all'." ] || { cat fourth.log; fail "make after the rebuild did something"; }
echo "examples/Makefile: built, then nothing to do, then only what depends on the change file"
