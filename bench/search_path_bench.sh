#!/usr/bin/env bash
# Benchmark of the search path (not a test). ZUVMERGE merges the bundled example with the search
# path set in three ways, each timed as a whole run by the shell's microsecond clock. Two
# commands that are compared run in turn, A B A B ..., 11 times each after one run that is not
# counted; the medians and the median of the 11 ratios A/B are shown, so that a busy moment of
# the machine does not count:
#
# 1. ZUVfiles='/usr/share/man//;.': the walk reads every directory below /usr/share/man, and
#    every input file is looked for in all of them before the current directory. Compared with
#    `find /usr/share/man -type d` on the same tree; the goal is a ratio of at most 2.
# 2. ZUVfiles=/usr/share//: more directories than the cache holds. The run stops with
#    "Directory cache size too small" as soon as the cache is full; shown beside a run with
#    ZUVfiles=. (no walk at all) and `find /usr/share -type d` (the whole walk).
# 3. A generated tree: a run whose directories just fit the cache, and one with the same
#    directories followed by 2,000 more. The second stops when the cache is full, so its time
#    stays within a few milliseconds of the first, whatever lies beyond.
#
#   bench/search_path_bench.sh [build-directory]      (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
zuvmerge="$build/zuvmerge"
[ -x "$zuvmerge" ] || { echo "no $zuvmerge: build the project first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zuvbench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$root"/examples/*.pch "$root"/examples/*.zuv "$root"/examples/*.chg "$work/"
mkdir -p "$work/out"
cd "$work"

# The wall-clock seconds of one run of a command, to the microsecond; its output is dropped.
now() {
  if [ -n "${EPOCHREALTIME:-}" ]; then echo "${EPOCHREALTIME/,/.}"; else date +%s.%N; fi
}
run_seconds() {
  local start end
  start=$(now)
  "$@" >/dev/null 2>&1 || true
  end=$(now)
  echo "$start $end" | awk '{ printf "%.6f", $2 - $1 }'
}

# paired A B: runs the functions A and B in turn; sets median_a, median_b and median_ratio.
paired() {
  local ta tb as=() bs=() rs=()
  run_seconds "$1" >/dev/null
  run_seconds "$2" >/dev/null
  for _ in 1 2 3 4 5 6 7 8 9 10 11; do
    ta=$(run_seconds "$1")
    tb=$(run_seconds "$2")
    as+=("$ta")
    bs+=("$tb")
    rs+=("$(awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.6f", a / b }')")
  done
  median_a=$(printf '%s\n' "${as[@]}" | sort -n | sed -n 6p)
  median_b=$(printf '%s\n' "${bs[@]}" | sort -n | sed -n 6p)
  median_ratio=$(printf '%s\n' "${rs[@]}" | sort -n | sed -n 6p)
}

ms() { awk -v s="$1" 'BEGIN { printf "%8.2f ms", s * 1000 }'; }
two() { awk -v r="$1" 'BEGIN { printf "%.2f", r }'; }

# merge SEARCH-PATH: one run of ZUVMERGE on the example with that search path.
merge() { env ZUVfiles="$1" "$zuvmerge" @u primes out/; }

# The exit code and the last line of a run, to show what it did.
outcome() {
  local code=0 last
  last=$(merge "$1" 2>/dev/null | tail -1) || code=$?
  echo "exit $code, \"$last\""
}

echo "1. A recursive element over a tree that fits the cache"
if [ -d /usr/share/man ]; then
  dirs=$(find /usr/share/man -type d | wc -l)
  entries=$(find /usr/share/man | wc -l)
  man_walk() { merge '/usr/share/man//;.'; }
  man_find() { find /usr/share/man -type d; }
  paired man_walk man_find
  echo "   /usr/share/man: $dirs directories, $entries entries"
  echo "   ZUVfiles='/usr/share/man//;.'  $(ms "$median_a")   ($(outcome '/usr/share/man//;.'))"
  echo "   find /usr/share/man -type d     $(ms "$median_b")"
  echo "   ratio $(two "$median_ratio") (median of the pairs; goal: at most 2)"
else
  echo "   no /usr/share/man on this machine: skipped"
fi
echo

echo "2. A recursive element over a tree that overflows the cache"
plain_run() { merge '.'; }
if [ -d /usr/share ]; then
  share_walk() { merge '/usr/share//'; }
  share_find() { find /usr/share -type d; }
  paired share_walk plain_run
  echo "   ZUVfiles=.                      $(ms "$median_b")   ($(outcome '.'))"
  echo "   ZUVfiles=/usr/share//           $(ms "$median_a")   ($(outcome '/usr/share//'))"
  echo "   difference $(awk -v a="$median_a" -v b="$median_b" 'BEGIN { printf "%.2f ms", (a - b) * 1000 }'): the walk up to the full cache"
  paired share_walk share_find
  echo "   find /usr/share -type d         $(ms "$median_b")   (the whole walk: $(find /usr/share -type d | wc -l) directories)"
else
  echo "   no /usr/share on this machine: skipped"
fi
echo

echo "3. A generated tree: the run stops when the cache is full"
# Directories of about 150 characters: 90 of them fill most of the 16,384-byte cache.
long=$(printf 'd%.0s' $(seq 1 120))
for i in $(seq 10 99); do mkdir -p "fits/$i$long" "over/$i$long"; done
# Behind them, in search order, 20 directories with 100 subdirectories each.
for i in $(seq 10 29); do
  for j in $(seq 10 109); do mkdir -p "over/zz$i/$j"; done
done
fits_count=$(find fits -type d | wc -l)
over_count=$(find over -type d | wc -l)
fits_walk() { merge "$work/fits//;."; }
over_walk() { merge "$work/over//;."; }
paired over_walk fits_walk
echo "   $fits_count directories that fit     $(ms "$median_b")   ($(outcome "$work/fits//;."))"
echo "   the same and $((over_count - fits_count)) more       $(ms "$median_a")   ($(outcome "$work/over//;."))"
echo "   difference $(awk -v a="$median_a" -v b="$median_b" 'BEGIN { printf "%.2f ms", (a - b) * 1000 }')"
