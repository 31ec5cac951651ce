#!/usr/bin/env bash
# Re-measures the build and test budget as CI sees it, on the first <cores> processors only.
#   tools/build-times.sh [cores] [commit]      (defaults: 2 cores, HEAD; uncommitted changes are not measured)
# Prints: the clean Debug build with sanitizers (compiler cache off, configuration included), the test
# run, the five slowest test executables run whole, and a fresh clone built after another clone filled
# the compiler cache (as CI builds after the working tree).
set -euo pipefail
cores=${1:-2}
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$root" rev-parse "${2:-HEAD}")
cpus=${KALVORA_CPUS:-0-$((cores - 1))} # another set of processors: KALVORA_CPUS=2,3
work=$(mktemp -d "${TMPDIR:-/tmp}/kalvora-times.XXXXXX")
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen CCACHE_NOHASHDIR=true
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

clone() { # <name>: a checkout of the commit, as CI makes it
  git clone -q --no-checkout "$root" "$work/$1"
  git -C "$work/$1" checkout -q "$commit"
}

build() { # <clone>: configure and build as ./kalvora.sh test does
  (cd "$work/$1" && export CCACHE_BASEDIR="$work/$1" &&
    taskset -c "$cpus" cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALVORA_SANITIZE=ON >/dev/null &&
    taskset -c "$cpus" cmake --build build/test -j "$cores" >"$work/$1.log")
}

echo "commit $(git -C "$root" log -1 --format='%h %s' "$commit")"
echo "cores $cpus (-j $cores); load average now $(cut -d' ' -f1-3 /proc/loadavg)"

clone clean
start=$(now)
CCACHE_DISABLE=1 build clean
echo "clean build:        $(seconds "$start" "$(now)") s"

start=$(now)
taskset -c "$cpus" ctest --test-dir "$work/clean/build/test" -j "$cores" >"$work/ctest.log"
elapsed=$(seconds "$start" "$(now)")
count=$(ctest --test-dir "$work/clean/build/test" -N | sed -n 's/^Total Tests: //p')
echo "tests:              $elapsed s for $count test cases ($(awk -v t="$elapsed" -v n="$count" 'BEGIN { printf "%.3f", t / n }') s each)"

echo "slowest test executables (all cases in one process):"
for exe in "$work"/clean/build/test/bin/*_tests; do
  start=$(now)
  (cd "$work/clean/build/test" && KALVORA_TEST_BIN="$work/clean/build/test/bin" taskset -c "$cpus" "$exe" >/dev/null 2>&1) ||
    echo "  (failed: $(basename "$exe"))"
  echo "$(seconds "$start" "$(now)") $(basename "$exe")"
done | sort -rn | head -5 | sed 's/^/  /'

clone warm
start=$(now)
build warm
echo "cache-filling build: $(seconds "$start" "$(now)") s"

clone fresh
start=$(now)
CCACHE_STATSLOG="$work/fresh-stats.log" build fresh
echo "fresh clone, cached: $(seconds "$start" "$(now)") s" \
  "($(grep -c -x -E 'direct_cache_hit|preprocessed_cache_hit' "$work/fresh-stats.log" || true) cache hits of" \
  "$(grep -c '^#' "$work/fresh-stats.log" || true) compilations)"
echo "load average now $(cut -d' ' -f1-3 /proc/loadavg)"
