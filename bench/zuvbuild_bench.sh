#!/usr/bin/env bash
# Benchmark of ZUVBUILD (not a test): generates a large ZUV program near the capacities (about
# 1,900 modules, one procedure and one section name each, some 4,250 names, 2,300 replacement
# texts, macro chains 40 deep) and times ZUVBUILD on it: the seconds (best of five runs, by the
# shell's microsecond clock, since /usr/bin/time counts hundredths only), the peak memory (by
# /usr/bin/time -v) and the input bytes per second. For scale, the same file is read by `wc -l`,
# and the program is also run on a quarter and a half of the modules to show how the time grows.
# ZUVPRESS is then timed the same way on the same files (both its reading passes and the index).
#
#   bench/zuvbuild_bench.sh [build-directory]      (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
zuvbuild="$build/zuvbuild"
[ -x "$zuvbuild" ] || { echo "no $zuvbuild: build the project first" >&2; exit 1; }

# GNU time gives the peak memory; without it bash's own `time` gives the seconds only.
if [ ! -x /usr/bin/time ]; then
  if command -v apt-get >/dev/null 2>&1 && [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y time >/dev/null 2>&1 || true
  fi
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zuvbench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# generate MODULES: writes $work/bigN.zuv and bigN.pch for N modules.
generate() {
  local modules=$1 name="big$1"
  printf '@w %s\n' "$name" >"$work/$name.pch"
  awk -v modules="$modules" '
  function pad(n) { return sprintf("%04d", n) }
  function section(n) { return "@<Step " pad(n) ", which adds a chain and a slot@>" }
  BEGIN {
    chains = 10; depth = 40
    print "% A generated program: " modules " procedures, each in a section of its own."
    print "@* Macro chains."
    print "Each chain is " depth " macros deep; every procedure expands one of them."
    for (c = 0; c < chains; c++) {
      letter = substr("abcdefghij", c + 1, 1)
      printf "@d %s_%02d == 1\n", letter "chain", 1
      for (d = 2; d <= depth; d++) printf "@d %s_%02d == %s_%02d + 1\n", letter "chain", d, letter "chain", d - 1
    }
    print "@d twice(#) == (2 * (#))"
    print "@d slot[#] == table[#]"
    print ""
    print "@* The program."
    print "The sections are named in a scattered order, as the names of a real program come."
    print "@p program big(output);"
    print "var total: longint; table: array[0..9, 0..9] of longint; i, j: integer;"
    # The procedures are declared in groups of a hundred sections, since a Pascal part can be
    # typeset only if it names fewer than 300 sections in a row (ZUVPRESS: translation stack).
    groups = int((modules + 99) / 100)
    for (g = 1; g <= groups; g++) printf "@<Steps of group %02d@>\n", g
    print "begin total := 0;"
    print "for i := 0 to 9 do for j := 0 to 9 do slot[i, j] := i * 10 + j;"
    print "writeln(total); writeln(\"The end.\")"
    print "end."
    for (g = 1; g <= groups; g++) {
      print ""
      print "@ Group " g " declares its procedures in a scattered order."
      printf "@<Steps of group %02d@>=\n", g
      # 389 is prime to every module count used here, so this visits each module once.
      for (k = (g - 1) * 100; k < g * 100 && k < modules; k++) print section((k * 389) % modules + 1)
    }
    for (m = 1; m <= modules; m++) {
      letter = substr("abcdefghij", m % chains + 1, 1)
      print ""
      print "@ Procedure " m " adds the depth of chain |" letter "| and twice its own number."
      print section(m) "="
      print "procedure p" pad(m) "(var t: longint);"
      printf "begin t := t + %s_%02d + twice(%d) + slot[%d, %d]; {the sum}\n", letter "chain", depth, m, m % 10, int(m / 10) % 10
      printf "if t > %d then t := t - twice(t div 3) + slot[%d, %d] - 1;\n", m * 100, (m + 3) % 10, m % 10
      print "if t < 0 then writeln(\"Overflow in a procedure\") end;"
    }
  }' >"$work/$name.zuv"
}

# The wall-clock seconds of one run of a command, to the microsecond.
now() {
  if [ -n "${EPOCHREALTIME:-}" ]; then echo "${EPOCHREALTIME/,/.}"; else date +%s.%N; fi
}
run_seconds() {
  local start end
  start=$(now)
  "$@" >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; exit 1; }
  end=$(now)
  echo "$start $end" | awk '{ printf "%.6f", $2 - $1 }'
}

# The best of five runs, so that a busy moment of the machine does not count.
best_seconds() {
  local best="" s
  for _ in 1 2 3 4 5; do
    s=$(run_seconds "$@")
    if [ -z "$best" ] || awk -v a="$s" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$s; fi
  done
  echo "$best"
}

# The peak memory of one run in kilobytes, by /usr/bin/time -v ("?" without it).
peak_kb() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -v "$@" >/dev/null 2>"$work/time.log" || { cat "$work/time.log"; exit 1; }
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.log"
  else
    echo "?"
  fi
}

# table PROGRAM MODE LABEL: times PROGRAM with the mode letter on each generated program.
table() {
  local program=$1 mode=$2 label=$3 modules file bytes lines seconds peak wc_seconds rate ratio
  printf '%-8s %10s %8s %12s %9s %12s %12s %7s\n' modules "input B" lines "$label s" "peak KB" \
    "input B/s" "wc -l s" ratio
  for modules in 475 950 1900; do
    file="$work/big$modules.zuv"
    [ -f "$file" ] || generate "$modules"
    bytes=$(wc -c <"$file")
    lines=$(wc -l <"$file")
    seconds=$(best_seconds "$program" "@$mode" "big$modules" out/)
    grep -q "(No errors were found.)" out.txt || { cat out.txt; exit 1; }
    peak=$(peak_kb "$program" "@$mode" "big$modules" out/)
    wc_seconds=$(best_seconds wc -l "$file")
    rate=$(awk -v b="$bytes" -v s="$seconds" 'BEGIN { printf "%.0f", b / s }')
    ratio=$(awk -v a="$seconds" -v b="$wc_seconds" 'BEGIN { printf "%.1f", a / b }')
    printf '%-8s %10s %8s %12s %9s %12s %12s %7s\n' "$modules" "$bytes" "$lines" "$seconds" \
      "$peak" "$rate" "$wc_seconds" "$ratio"
  done
}

cd "$work"
mkdir -p out
table "$zuvbuild" t zuvbuild
echo
echo "The largest run (ratio: ZUVBUILD's time over that of wc -l on the same file):"
"$zuvbuild" @t big1900 out/ | sed -n '/strings written/,$p'
echo "Pascal lines written: $(wc -l <out/big1900.pas)"

# ZUVPRESS on the same programs, whose files are still in $work.
zuvpress="$build/zuvpress"
echo
if [ ! -x "$zuvpress" ]; then
  echo "no $zuvpress: ZUVPRESS is not timed"
  exit 0
fi
table "$zuvpress" w zuvpress
echo
echo "The largest run (ratio: ZUVPRESS's time over that of wc -l on the same file):"
"$zuvpress" @w big1900 out/ | sed -n '/ names, /,$p'
echo "TeX lines written: $(wc -l <out/big1900.tex)"
