#!/bin/sh
# Runs the programs on the bundled example; every output goes below <build>/demo.
set -e
build=$(cd "${1:-build}" && pwd)
demo="$build/demo"
rm -rf "$demo"
cd "$(dirname "$0")"
for mode in u m i; do
  mkdir -p "$demo/$mode"
  echo "== zuvmerge @$mode primes $demo/$mode/"
  "$build/zuvmerge" "@$mode" primes "$demo/$mode/"
  echo
done
echo "== the change file written in mode m:"
cat "$demo/m/primes.chg"
