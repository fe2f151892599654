#!/usr/bin/env bash
# Speed table of the three programs (a benchmark, not a test). Each program runs on the largest
# realistic program (bench/realistic_program.sh) that its tables allow, found by bisection: the
# largest number of modules with which it still ends with "(No errors were found.)"; ZUVMERGE,
# which has no such tables, reads ZUVBUILD's largest. One table then gives for each program:
#
#   Ir/byte     instructions per input byte, valgrind's callgrind count (only with valgrind)
#   x wc -l     the run's time over the time of `wc -l` on the same file (ZUVMERGE: also `cat`)
#   1-mod/true  the time of a run on a one-module program over the time of `true`
#   peak KB     the peak memory of the large run (only with /usr/bin/time)
#
# and a second table the instructions per byte at a quarter, a half and the whole of the size,
# with the marginal figure from the half to the whole: the bytes added cost that much each,
# which stays at the level of the others unless some step grows faster than the input.
#
# The machine may be shared and busy, so every time is the median of many pairs, and each pair
# runs the program and the command it is compared with one right after the other; the ratio is
# taken pair by pair. Each time is that of a whole process as the shell starts it, and the
# shell's own start of a process is in both sides of every ratio: where starting a process
# costs much (the table prints what `true` takes), the ratios come out smaller than those of a
# harness that starts processes more cheaply. Only bash, awk and coreutils are needed;
# /usr/bin/time -v and valgrind are used when present.
#
#   bench/speed_table.sh [build-directory]      (default: build)
#   PAIRS=31 bench/speed_table.sh               (pairs per ratio; default 21)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
pairs=${PAIRS:-21}
for program in zuvmerge zuvbuild zuvpress; do
  [ -x "$build/$program" ] || { echo "no $build/$program: build the project first" >&2; exit 1; }
done
# The program `true`, not the shell's builtin: a bare process started and ended.
true_command=$(type -P true || echo /bin/true)
have_valgrind=false
command -v valgrind >/dev/null 2>&1 && have_valgrind=true
have_time=false
[ -x /usr/bin/time ] && have_time=true

# The files are made in memory (/dev/shm) where that is possible, so that the costs of a disk's
# file system (ext4 writes a file out when a program truncates it to write it anew) do not
# count in the figures of the programs that write files.
scratch=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
work=$(mktemp -d "$scratch/zuvspeed.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir out

# generate MODULES: writes pMODULES.zuv and pMODULES.pch (once).
generate() {
  [ -f "p$1.zuv" ] && return
  "$root/bench/realistic_program.sh" "$1" >"p$1.zuv"
  printf '@w p%s\n' "$1" >"p$1.pch"
}

mode_of() {
  case $1 in zuvmerge) echo u ;; zuvbuild) echo t ;; zuvpress) echo w ;; esac
}

# clean PROGRAM MODULES: true when the program ends its run on that size without any message.
clean() {
  generate "$2"
  "$build/$1" "@$(mode_of "$1")" "p$2" out/ >run.log 2>&1 || true
  grep -q '(No errors were found.)' run.log
}

# largest PROGRAM: the largest module count (at least 4) that the program completes cleanly.
largest() {
  local program=$1 low=4 high=512 middle
  clean "$program" "$low" || { echo "$program fails on $low modules" >&2; exit 1; }
  while clean "$program" "$high"; do
    low=$high
    high=$((high * 2))
    [ "$high" -le 65536 ] || { echo "$low"; return; }
  done
  while [ $((high - low)) -gt 1 ]; do
    middle=$(((low + high) / 2))
    if clean "$program" "$middle"; then low=$middle; else high=$middle; fi
  done
  echo "$low"
}

# The wall-clock time of one run, in microseconds, by bash's own clock.
micros() {
  local t=${EPOCHREALTIME/[.,]/}
  echo "${t#0}"
}
run_micros() {
  local start end
  start=$(micros)
  "$@" >/dev/null 2>&1 || true
  end=$(micros)
  echo $((end - start))
}

# median_ratio 'COMMAND A' 'COMMAND B': A and B in turn, the median of the ratios A/B.
median_ratio() {
  local a=$1 b=$2 i ta tb
  read -r -a cmd_a <<<"$a"
  read -r -a cmd_b <<<"$b"
  run_micros "${cmd_a[@]}" >/dev/null
  run_micros "${cmd_b[@]}" >/dev/null
  for ((i = 0; i < pairs; i++)); do
    ta=$(run_micros "${cmd_a[@]}")
    tb=$(run_micros "${cmd_b[@]}")
    echo "$ta $tb"
  done | awk '{ r[NR] = $1 / ($2 > 0 ? $2 : 1) }
    END { n = asort_by_hand(r, NR); printf "%.1f", (n % 2) ? r[(n + 1) / 2] : (r[n / 2] + r[n / 2 + 1]) / 2 }
    function asort_by_hand(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
      return n
    }'
}

# median_micros COMMAND...: the median time of one run in microseconds.
median_micros() {
  local i
  run_micros "$@" >/dev/null
  for ((i = 0; i < pairs; i++)); do run_micros "$@"; done | sort -n |
    awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : int((t[NR / 2] + t[NR / 2 + 1]) / 2) }'
}

# instructions COMMAND...: callgrind's count of instructions of one run ("-" without valgrind).
instructions() {
  if ! $have_valgrind; then echo "-"; return; fi
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" >/dev/null 2>callgrind.log || true
  awk '/Collected :/ { print $NF }' callgrind.log
}

# The peak resident memory of one run in kilobytes ("-" without /usr/bin/time).
peak_kb() {
  if ! $have_time; then echo "-"; return; fi
  /usr/bin/time -v "$@" >/dev/null 2>time.log || true
  awk -F': ' '/Maximum resident set size/ { print $2 }' time.log
}

per_byte() { awk -v i="$1" -v b="$2" 'BEGIN { if (i == "-") print "-"; else printf "%.1f", i / b }'; }

names=(ZUVMERGE ZUVBUILD ZUVPRESS)
programs=(zuvmerge zuvbuild zuvpress)
build_size=$(largest zuvbuild)
press_size=$(largest zuvpress)
sizes=("$build_size" "$build_size" "$press_size")
generate 1
one_bytes=$(wc -c <p1.zuv)

printf '%-9s %8s %9s %8s %8s %8s %11s %8s\n' program modules bytes Ir/byte "x wc -l" "x cat" \
  "1-mod/true" "peak KB"
linearity=()
for k in 0 1 2; do
  program=${programs[$k]}
  modules=${sizes[$k]}
  mode=@$(mode_of "$program")
  generate "$modules"
  bytes=$(wc -c <"p$modules.zuv")
  run=("$build/$program" "$mode" "p$modules" out/)
  clean "$program" "$modules" || { cat run.log; exit 1; }
  ir=$(instructions "${run[@]}")
  vs_wc=$(median_ratio "${run[*]}" "wc -l p$modules.zuv")
  vs_cat="-"
  [ "$program" = zuvmerge ] && vs_cat=$(median_ratio "${run[*]}" "cat p$modules.zuv")
  vs_true=$(median_ratio "$build/$program $mode p1 out/" "$true_command")
  peak=$(peak_kb "${run[@]}")
  printf '%-9s %8s %9s %8s %8s %8s %11s %8s\n' "${names[$k]}" "$modules" "$bytes" \
    "$(per_byte "$ir" "$bytes")" "$vs_wc" "$vs_cat" "$vs_true" "$peak"
  if $have_valgrind; then
    row=""
    quarter=$((modules / 4))
    half=$((modules / 2))
    for part in "$quarter" "$half"; do
      generate "$part"
      part_bytes=$(wc -c <"p$part.zuv")
      part_ir=$(instructions "$build/$program" "$mode" "p$part" out/)
      row+=$(printf ' %8s' "$(per_byte "$part_ir" "$part_bytes")")
      [ "$part" = "$half" ] && { half_ir=$part_ir; half_bytes=$part_bytes; }
    done
    row+=$(printf ' %8s %9s' "$(per_byte "$ir" "$bytes")" \
      "$(per_byte $((ir - half_ir)) $((bytes - half_bytes)))")
    linearity+=("$(printf '%-9s%s' "${names[$k]}" "$row")")
  fi
done
echo "(one-module program: $one_bytes bytes; ratios are medians of $pairs paired runs; each time"
echo "includes the start of a process by the shell: \`true\` takes $(median_micros "$true_command") microseconds here)"

if $have_valgrind; then
  echo
  echo "Instructions per input byte at a quarter, a half and the whole of the size, and per byte"
  echo "added from the half to the whole:"
  printf '%-9s %8s %8s %8s %9s\n' program "1/4" "1/2" "1" marginal
  printf '%s\n' "${linearity[@]}"
fi
