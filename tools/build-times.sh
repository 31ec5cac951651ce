#!/usr/bin/env bash
# Re-measures the build and test budget as CI sees it, on the first <cores> processors only.
#   tools/build-times.sh [cores] [commit] [all|clean|cached|fresh]   (defaults: 2 cores, HEAD, all;
#                                                                   uncommitted changes are not measured)
# clean:  the clean build only (compiler cache off, configuration included).
# cached: a fresh clone built after another clone filled the compiler cache (as CI builds after the
#         working tree), configuration included, then the test run and the five slowest test executables.
# fresh:  the cached builds only, without the test run (before/after pairs of the fresh-clone build).
# all:    the clean build with the test run and slowest executables, then the cached builds.
# The compiler is ./kalvora.sh test's, clang++; KALVORA_CXX=g++ measures a gcc build.
# KALVORA_BUILD=release measures the run command's build (build/release, RelWithDebInfo without
# sanitizers), which ./kalvora.sh test builds and tests after the sanitizer build.
set -euo pipefail
cores=${1:-2}
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$root" rev-parse "${2:-HEAD}")
what=${3:-all}
cpus=${KALVORA_CPUS:-0-$((cores - 1))} # another set of processors: KALVORA_CPUS=2,3
cxx=${KALVORA_CXX:-clang++}
case "${KALVORA_BUILD:-test}" in
  test) bdir=build/test; config=(-DCMAKE_BUILD_TYPE=Debug -DKALVORA_SANITIZE=ON) ;;
  release) bdir=build/release; config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  *) echo "KALVORA_BUILD is test or release" >&2; exit 2 ;;
esac
work=$(mktemp -d "${TMPDIR:-/tmp}/kalvora-times.XXXXXX")
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen CCACHE_NOHASHDIR=true CCACHE_INODECACHE=true QT_RCC_SOURCE_DATE_OVERRIDE=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

clone() { # <name>: a checkout of the commit, as CI makes it
  git clone -q --no-checkout "$root" "$work/$1"
  git -C "$work/$1" checkout -q "$commit"
}

build() { # <clone>: configure and build as ./kalvora.sh does
  (cd "$work/$1" && export CCACHE_BASEDIR="$work/$1" &&
    taskset -c "$cpus" cmake -S . -B "$bdir" -G Ninja "${config[@]}" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null &&
    taskset -c "$cpus" cmake --build "$bdir" -j "$cores" >"$work/$1.log")
}

tests() { # <clone>: the whole test run, then each test executable run whole
  local dir="$work/$1/$bdir" start elapsed count
  start=$(now)
  taskset -c "$cpus" ctest --test-dir "$dir" -j "$cores" >"$work/$1-ctest.log" ||
    grep -E '\((Failed|Timeout|Subprocess)' "$work/$1-ctest.log" | sed 's/^/  failed: /' || true
  elapsed=$(seconds "$start" "$(now)")
  # Counted after the timed run: listing the cases of each executable belongs to the test run.
  count=$(ctest --test-dir "$dir" -N | sed -n 's/^Total Tests: //p')
  echo "tests:              $elapsed s for $count test cases ($(awk -v t="$elapsed" -v n="$count" 'BEGIN { printf "%.3f", t / n }') s each)"
  echo "slowest test executables (all cases in one process):"
  for exe in "$dir"/bin/*_tests; do
    start=$(now)
    (cd "$dir" && KALVORA_TEST_BIN="$dir/bin" taskset -c "$cpus" "$exe" >/dev/null 2>&1) ||
      echo "  (failed: $(basename "$exe"))"
    echo "$(seconds "$start" "$(now)") $(basename "$exe")"
  done | sort -rn | head -5 | sed 's/^/  /'
}

echo "commit $(git -C "$root" log -1 --format='%h %s' "$commit")"
echo "${KALVORA_BUILD:-test} build, cores $cpus (-j $cores), $cxx; load average now $(cut -d' ' -f1-3 /proc/loadavg)"

if [ "$what" != cached ] && [ "$what" != fresh ]; then
  clone clean
  start=$(now)
  CCACHE_DISABLE=1 build clean
  echo "clean build:        $(seconds "$start" "$(now)") s"
  [ "$what" = clean ] || tests clean
fi

if [ "$what" != clean ]; then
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
  # A step with several outputs (moc's) has one log line per output: count it once.
  awk -F'\t' 'NR > 1 && !seen[$1 FS $2 FS $5]++ { d = ($2 - $1) / 1000; if ($4 ~ /\.o$/) c += d; else if ($4 ~ /^bin\//) l += d;
      else if ($4 ~ /_autogen/) m += d; else o += d }
    END { printf "  its steps, seconds summed over jobs: compile %.1f, link %.1f, moc %.1f, other %.1f\n", c, l, m, o }' \
    "$work/fresh/$bdir/.ninja_log"
  [ "$what" != cached ] || tests fresh
fi
echo "load average now $(cut -d' ' -f1-3 /proc/loadavg)"
