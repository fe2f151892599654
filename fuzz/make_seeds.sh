#!/bin/sh
# Makes the seed corpus of the fuzz targets again: every example and every end-to-end case
# with a patch file becomes one input (its source, its change file and another source of the
# folder as the included one, with "@i" lines pointing at it), and each target keeps the
# smallest set of them that covers what all of them cover.
# Usage: fuzz/make_seeds.sh BUILD_DIR   (BUILD_DIR holds the built fuzz targets in fuzz/)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: make_seeds.sh BUILD_DIR}" && pwd)
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT

# The file a patch line names, with its default extension.
named() {
  name=$(sed -n "s/^$2[ 	]*\([^ 	]*\).*/\1/p" "$1" | head -n 1)
  [ -n "$name" ] || return 0
  case $name in *.*) ;; *) name=$name$3 ;; esac
  echo "$name"
}

n=0
for dir in "$top"/examples "$top"/tests/e2e/cases/*/in; do
  for pch in "$dir"/*.pch; do
    [ -f "$pch" ] || continue
    source=$(named "$pch" @w .zuv)
    change=$(named "$pch" @c .chg)
    [ -n "$source" ] && [ -f "$dir/$source" ] || continue
    included=
    for zuv in "$dir"/*.zuv; do
      # Only a regular file: a case may put a link to a device or a folder where a file goes.
      [ -f "$zuv" ] && [ "$(basename "$zuv")" != "$source" ] && { included=$zuv; break; }
    done
    n=$((n + 1))
    {
      sed 's/^@i .*/@i inc/' "$dir/$source"
      printf '\000'
      if [ -n "$change" ] && [ -f "$dir/$change" ]; then sed 's/^@i .*/@i inc/' "$dir/$change"; fi
      printf '\000'
      if [ -n "$included" ]; then cat "$included"; fi
    } >"$raw/seed$n"
  done
done

for program in zuvmerge zuvbuild zuvpress; do
  rm -rf "$top/fuzz/corpus/$program"
  mkdir -p "$top/fuzz/corpus/$program"
  "$build/fuzz/fuzz_$program" -merge=1 -dict="$top/fuzz/zuv.dict" \
    "$top/fuzz/corpus/$program" "$raw" 2>/dev/null
  echo "$program: $(ls "$top/fuzz/corpus/$program" | wc -l) of $n inputs kept"
done
