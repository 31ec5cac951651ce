#!/usr/bin/env bash
# Set-up, build, test and run in one place.
#   ./kalvora.sh test   install what is missing, build with sanitizers, run every test
#   ./kalvora.sh run    install what is missing, build, start the main program
#   ./kalvora.sh build  install what is missing and build (release)
#   ./kalvora.sh fuzz [seconds] [parallel] [filter]
#                       also install clang, build the libFuzzer targets, run each (tools/fuzz.sh)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential pkg-config cmake ninja-build ccache lld
  qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev libpq-dev postgresql
  libcurl4-openssl-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev tzdata libdxflib-dev)
# Only for the fuzz build: clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-dev)

install_packages() { # [extra packages...]
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc)

# One compiler cache for every clone on this machine, in its default place: paths below the source root
# and the build folder's own path stay out of the keys, so a fresh clone built after the working tree
# compiles almost nothing.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

# Room for a Debug build with sanitizers and a release build of the finished system; a larger limit stays.
ccache_limit() {
  command -v ccache >/dev/null || return 0
  local have
  have=$(numfmt --from=auto "$(ccache --get-config max_size)" 2>/dev/null || echo 1)
  [ "$have" -eq 0 ] || [ "$have" -ge 8000000000 ] || ccache --max-size=8G >/dev/null
}

configure_and_build() { # <dir> <cmake args...>
  local dir=$1; shift
  ccache_limit
  cmake -S . -B "$dir" -G Ninja "$@"
  local log="$PWD/$dir/ccache-stats.log"
  rm -f "$log"
  CCACHE_STATSLOG="$log" cmake --build "$dir" -j "$jobs"
  if [ -f "$log" ]; then
    echo "ccache: $(grep -c -x -E 'direct_cache_hit|preprocessed_cache_hit' "$log") hits of" \
      "$(grep -c '^#' "$log") compilations; cache $(ccache --get-config cache_dir)," \
      "limit $(ccache --get-config max_size)"
  fi
}

case "${1:-test}" in
  test)
    install_packages
    configure_and_build build/test -DCMAKE_BUILD_TYPE=Debug -DKALVORA_SANITIZE=ON
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir build/test --output-on-failure -j "$jobs"
    ;;
  build)
    install_packages
    configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ;;
  run)
    install_packages
    configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [ -x build/release/bin/ZVR ]; then exec build/release/bin/ZVR "${@:2}"; fi
    echo "The main program is not there yet." >&2; exit 1
    ;;
  fuzz)
    install_packages "${FUZZ_PACKAGES[@]}"
    configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKALVORA_FUZZ=ON
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
    export QT_QPA_PLATFORM=offscreen
    exec tools/fuzz.sh "${@:2}"
    ;;
  *) echo "usage: $0 [test|build|run|fuzz]" >&2; exit 2 ;;
esac
