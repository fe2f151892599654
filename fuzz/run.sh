#!/bin/sh
# Builds the fuzz targets with clang (coverage instrumentation, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them.
#
#   fuzz/run.sh fuzz  BUILD_DIR SECONDS   each target for SECONDS, its corpus kept and grown in
#                                         BUILD_DIR/corpus/<program>, what it finds saved in
#                                         BUILD_DIR/findings/
#   fuzz/run.sh check BUILD_DIR RUNS      each target over the committed seeds, then RUNS
#                                         mutated inputs from a fixed seed; nothing is kept
#
# The fuzzer's own report of each target goes to BUILD_DIR/fuzz-<program>.log; the terminal
# gets one summary line per target, and the report's end when a target finds something (the
# script then fails).
set -eu
mode=${1:?usage: run.sh fuzz|check BUILD_DIR AMOUNT}
build=${2:?usage: run.sh fuzz|check BUILD_DIR AMOUNT}
amount=${3:?usage: run.sh fuzz|check BUILD_DIR AMOUNT}
top=$(cd "$(dirname "$0")/.." && pwd)
programs=${FUZZ_PROGRAMS:-zuvmerge zuvbuild zuvpress}

command -v clang++ >/dev/null 2>&1 || {
  echo "clang++ is needed for the fuzz targets (apt-get install clang)" >&2
  exit 2
}
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$top" -B "$build" -DZUV_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DZUV_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=
for program in $programs; do targets="$targets fuzz_$program"; done
cmake --build "$build" -j "${JOBS:-2}" --target $targets >/dev/null
build=$(cd "$build" && pwd)

status=0
for program in $programs; do
  log=$build/fuzz-$program.log
  findings=$build/findings
  mkdir -p "$findings"
  if [ "$mode" = fuzz ]; then
    corpus=$build/corpus/$program
    mkdir -p "$corpus"
    set -- -max_total_time="$amount"
  else
    corpus=$(mktemp -d)
    set -- -runs="$amount" -seed=1
  fi
  if "$build/fuzz/fuzz_$program" "$@" -dict="$top/fuzz/zuv.dict" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/$program-" \
    "$corpus" "$top/fuzz/corpus/$program" >"$log" 2>&1; then
    result="no finding"
  else
    result="FINDING (see $log and $findings)"
    status=1
  fi
  [ "$mode" = fuzz ] || rm -rf "$corpus"
  # The last status line holds the coverage; the final statistics the runs and their speed.
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cover=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)
  echo "$program: ${runs:-?} runs, ${speed:-?} runs/s, ${cover:-cov: ?}; $result"
  [ "$result" = "no finding" ] || tail -n 40 "$log"
done
exit $status
