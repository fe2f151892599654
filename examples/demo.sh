#!/bin/sh
# Runs the programs on the bundled example; every output goes below <build>/demo.
set -e
build=$(cd "${1:-build}" && pwd)
demo="$build/demo"
rm -rf "$demo"
cd "$(dirname "$0")"
examples=$(pwd)
for mode in u m i; do
  mkdir -p "$demo/$mode"
  echo "== zuvmerge @$mode primes $demo/$mode/"
  "$build/zuvmerge" "@$mode" primes "$demo/$mode/"
  echo
done
echo "== the change file written in mode m:"
cat "$demo/m/primes.chg"
echo

mkdir -p "$demo/t"
echo "== zuvbuild @t primes $demo/t/"
"$build/zuvbuild" @t primes "$demo/t/"
echo
echo "== the Pascal program written:"
cat "$demo/t/primes.pas"
echo "== its string pool:"
cat "$demo/t/primes.poo"
echo
mkdir -p "$demo/w"
echo "== zuvpress @w primes $demo/w/"
"$build/zuvpress" @w primes "$demo/w/"
echo "== the TeX file written: $demo/w/primes.tex, $(wc -l <"$demo/w/primes.tex") lines"
echo
mkdir -p "$demo/units"
echo "== zuvbuild @t tally $demo/units/ (the second example: units, an include file, a conditional part)"
"$build/zuvbuild" @t tally "$demo/units/"
for f in tally.pas store.pas store.tpi reports.pas reports.tpi sums.pas; do
  echo "== $f:"
  cat "$demo/units/$f"
done
echo
if command -v fpc >/dev/null 2>&1; then
  echo "== fpc -Mtp primes.pas, then the program (it reads primes.poo):"
  cd "$demo/t"
  fpc -Mtp primes.pas >fpc.log 2>&1 || { cat fpc.log; exit 1; }
  ./primes
else
  echo "== fpc is not installed: the program is not compiled."
fi
if command -v fpc >/dev/null 2>&1; then
  echo
  echo "== fpc -Mtp tally.pas, then the program; then again with VERBOSE defined:"
  cd "$demo/units"
  fpc -Mtp tally.pas >fpc.log 2>&1 || { cat fpc.log; exit 1; }
  ./tally
  fpc -Mtp -B -dVERBOSE tally.pas >fpc.log 2>&1 || { cat fpc.log; exit 1; }
  ./tally
fi
if command -v fpc >/dev/null 2>&1 && command -v make >/dev/null 2>&1; then
  # The chain of examples/Makefile in a copy of the example, so that touching its change file
  # leaves the source tree alone.
  chain="$demo/chain"
  mkdir -p "$chain"
  cp "$examples/Makefile" "$examples/tally.pch" "$examples/tally.zuv" "$examples/tally.chg" "$chain/"
  echo
  echo "== make in $chain: ZUVBUILD (--deps, --if-changed, --map), fpc -Mtp, ZUVPRESS"
  make --no-print-directory -C "$chain" ZUV="$build"
  echo "== the dependency file $chain/out/tally.d:"
  cat "$chain/out/tally.d"
  echo "== make again: nothing has changed"
  make --no-print-directory -C "$chain" ZUV="$build"
  echo "== tally.chg touched: ZUVBUILD and ZUVPRESS run again; the Pascal text is the same, so fpc does not"
  touch "$chain/tally.chg"
  make --no-print-directory -C "$chain" ZUV="$build" | grep -e "^$build" -e "fpc -Mtp" || true
fi
