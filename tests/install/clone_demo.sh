#!/bin/sh
# A newcomer's first steps: the repository cloned into a folder named `zuv` (the name that used
# to make the programs walk their own checkout), then `make demo` there, in a fresh build. The
# clone holds the committed state of the source directory's HEAD; changes not yet committed are
# not in it. The build has two jobs and the build type None (no optimisation, no debugging
# information), which compiles faster than the default.
#
#   clone_demo.sh SOURCE-DIR
# Exit status 77 (skipped) when git is missing or the source directory is no git checkout.
set -eu
src=$(cd "$1" && pwd)
command -v git >/dev/null 2>&1 || { echo "git is not installed: skipped"; exit 77; }
head=$(git -C "$src" rev-parse HEAD 2>/dev/null) || { echo "$src is no git checkout: skipped"; exit 77; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zuvclone.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

git clone -q "$src" "$tmp/zuv" || fail "git clone"
git -C "$tmp/zuv" checkout -q "$head" || fail "git checkout $head"
cd "$tmp/zuv"
# Nothing of the programs' settings comes from the caller's environment.
if ! env -u ZUVfiles -u TeXMF -u TeXMFcnf -u temp -u tempfonts \
  make demo JOBS=2 CMAKE_ARGS=-DCMAKE_BUILD_TYPE=None >"$tmp/demo.log" 2>&1; then
  tail -40 "$tmp/demo.log"
  fail "make demo in a clone named zuv"
fi
grep -q "Directory cache size too small" "$tmp/demo.log" && fail "the directory cache overflowed"
runs=$(grep -c "(No errors were found.)" "$tmp/demo.log" || true)
[ "$runs" -ge 6 ] || { cat "$tmp/demo.log"; fail "$runs of the demo's 6 runs ended without errors"; }
for file in u/primes.zuv m/primes.zuv m/primes.chg i/primes.zuv t/primes.pas w/primes.tex \
  units/tally.pas; do
  [ -s "build/demo/$file" ] || fail "make demo wrote no build/demo/$file"
done
echo "make demo in $tmp/zuv: $runs runs without errors"
