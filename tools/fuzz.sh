#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build (./kalvora.sh fuzz builds it) for a given time.
#   tools/fuzz.sh [seconds per target, default 600] [targets at once, default 4] [name filter]
# Each target starts from the seed corpus its CMake file names (bin/<target>.corpus) and keeps what it finds new in
# build/fuzz/work/<target>/ (never in the repository); a crash, a leak, undefined behaviour or a
# hang (over 10 s per input) or more than 2 GB of memory is a finding, written as
# build/fuzz/work/<target>-crash-* (or -oom-*, -timeout-*).
# Logs go to build/fuzz/work/<target>.log; the last lines show the runs of every target.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
parallel=${2:-4}
filter=${3:-}
bin=build/fuzz/bin
work=build/fuzz/work
[ -d "$bin" ] || { echo "No fuzz build: run ./kalvora.sh fuzz first" >&2; exit 2; }
mkdir -p "$work"

run_one() { # <target>
  local target=$1 corpus
  corpus=$(cat "$bin/$target.corpus")
  [ -d "$corpus" ] || { echo "$target: no seed corpus at '$corpus'" >"$work/$target.log"; return 1; }
  mkdir -p "$work/$target"
  nice -n 19 "$bin/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/$target-" "$work/$target" "$corpus" >"$work/$target.log" 2>&1
}
export -f run_one
export seconds work bin

targets=$(cd "$bin" && ls -- *_fuzzer | grep -e "$filter" || true)
[ -n "$targets" ] || { echo "No fuzz target matches '$filter'" >&2; exit 2; }
status=0
printf '%s\n' $targets | xargs -P "$parallel" -I{} bash -c 'run_one {}' || status=1

for t in $targets; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t.log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'DONE *cov: *[0-9]* ft: *[0-9]*' "$work/$t.log" | tail -1 | sed 's/DONE *//' || true)
  if grep -q 'no seed corpus' "$work/$t.log"; then
    cat "$work/$t.log"; status=1
  elif grep -q -e '^==[0-9]*==ERROR' -e 'runtime error' -e 'ALARM: working on the last Unit' -e 'deadly signal' -e 'ERROR: libFuzzer' "$work/$t.log"; then
    echo "$t: FINDING after $runs runs (see $work/$t.log)"; status=1
  else
    echo "$t: $runs runs in ${seconds}s, ${cov:-cov: ?}, no finding"
  fi
done
exit $status
