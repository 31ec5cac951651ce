#!/usr/bin/env bash
# Set-up, build, test and run in one place.
#   ./kalvora.sh test   install what is missing, build with sanitizers (clang) and run every test, then
#                       build the run command's build and run every test on it too
#   ./kalvora.sh run    install what is missing, build the program with its tools and plug-ins (release,
#                       clang; no test program), start the main program
#   ./kalvora.sh build  install what is missing and build the program with its tools and plug-ins
# KALVORA_JOBS sets the parallel jobs of the builds and test runs (default: every processor).
#   ./kalvora.sh fuzz [seconds] [parallel] [filter]
#                       build the libFuzzer targets (clang), run each (tools/fuzz.sh)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential pkg-config cmake ninja-build ccache lld clang libclang-rt-dev
  qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev libpq-dev postgresql
  libcurl4-openssl-dev libssl-dev libx11-dev libgtest-dev libgmock-dev libbenchmark-dev tzdata libdxflib-dev
  fonts-liberation python3-pyftpdlib python3-openssl python3-paramiko)
# The digitizer's serial port.
PACKAGES+=(qt6-serialport-dev)
# Section pages turned from PDF into images by the tests.
PACKAGES+=(poppler-utils)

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

jobs=${KALVORA_JOBS:-$(nproc)}

# A throw-away PostgreSQL 15 for the server flavour's tests: its own cluster in a temporary folder, run
# by an unprivileged account (the server refuses root), reachable on 127.0.0.1 only, passwords checked
# by SCRAM, and a test role that may create databases but is no superuser. The tests find it through
# KALVORA_PG_HOST/PORT/USER/PASSWORD; it is stopped and removed when this script ends. Nothing in it
# outlives the run, so it goes without the durability a user's server keeps (the settings PostgreSQL
# documents for a throw-away cluster): no flushes to disk, no waiting for the commit record, no full pages.
start_test_postgres() {
  local bin
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -x "$bin/initdb" ] || { echo "PostgreSQL server binaries are missing" >&2; return 1; }
  PG_TMP=$(mktemp -d /tmp/kalvora-pg.XXXXXX)
  chmod 755 "$PG_TMP"
  local run=()
  if [ "$(id -u)" -eq 0 ]; then
    local account=postgres
    getent passwd postgres >/dev/null || account=nobody
    chown "$account" "$PG_TMP"
    run=(setpriv --reuid="$account" --regid="$(id -g "$account")" --init-groups --)
  fi
  PG_RUN=("${run[@]}")
  PG_BIN=$bin
  local admin_pw test_pw
  admin_pw=$(head -c 24 /dev/urandom | base64 | tr -d '/+=')
  # The test role's password holds ";" and "=", which must reach the server as one value.
  test_pw="$(head -c 24 /dev/urandom | base64 | tr -d '/+=');k=v"
  printf '%s\n' "$admin_pw" >"$PG_TMP/pw"
  [ ${#run[@]} -eq 0 ] || chown "$(stat -c %U "$PG_TMP")" "$PG_TMP/pw"
  "${run[@]}" "$bin/initdb" -D "$PG_TMP/data" -U kvadmin --pwfile="$PG_TMP/pw" --auth=scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 >"$PG_TMP/initdb.log" 2>&1 || { cat "$PG_TMP/initdb.log" >&2; return 1; }
  rm -f "$PG_TMP/pw"
  local port started=""
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    port=$((20000 + RANDOM % 20000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue # taken
    if "${run[@]}" "$bin/pg_ctl" -D "$PG_TMP/data" -l "$PG_TMP/server.log" -w -t 60 \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $PG_TMP -c max_connections=200 -c fsync=off -c synchronous_commit=off -c full_page_writes=off" start >/dev/null; then
      started=1; break
    fi
  done
  [ -n "$started" ] || { cat "$PG_TMP/server.log" >&2 2>/dev/null; return 1; }
  PG_STARTED=1
  PGPASSWORD=$admin_pw "$bin/psql" -q -X -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U kvadmin -d postgres \
    -c "CREATE ROLE kalvora_test LOGIN CREATEDB NOSUPERUSER NOCREATEROLE PASSWORD '$test_pw'" || return 1
  export KALVORA_PG_HOST=127.0.0.1 KALVORA_PG_PORT=$port KALVORA_PG_USER=kalvora_test KALVORA_PG_PASSWORD=$test_pw
  echo "Test PostgreSQL on 127.0.0.1:$port"
}

stop_test_postgres() {
  if [ -n "${PG_STARTED:-}" ]; then
    "${PG_RUN[@]}" "$PG_BIN/pg_ctl" -D "$PG_TMP/data" -m immediate stop >/dev/null 2>&1 || true
  fi
  [ -z "${PG_TMP:-}" ] || rm -rf "$PG_TMP"
}

# One compiler cache for every clone on this machine, in its default place: paths below the source root
# and the build folder's own path stay out of the keys, so a fresh clone built after the working tree
# compiles almost nothing. The inode cache hashes each unchanged header once, not once per unit.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_INODECACHE=true
# The resource compiler stamps each file with its checkout time; a fixed stamp keeps its output, and so
# the cache key of the compiled resources, the same in every clone.
export QT_RCC_SOURCE_DATE_OVERRIDE=1

# Room for a Debug build with sanitizers and a release build of the finished system; a larger limit stays.
ccache_limit() {
  command -v ccache >/dev/null || return 0
  local have
  have=$(numfmt --from=auto "$(ccache --get-config max_size)" 2>/dev/null || echo 1)
  [ "$have" -eq 0 ] || [ "$have" -ge 8000000000 ] || ccache --max-size=8G >/dev/null
}

configure_and_build() { # <dir> <cmake args...>; BUILD_TARGET: one target instead of all
  local dir=$1; shift
  ccache_limit
  # Every build uses clang: a folder configured with another compiler (the release folder once
  # used the system's default) starts its configuration afresh.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  cmake -S . -B "$dir" -G Ninja "$@"
  local log="$PWD/$dir/ccache-stats.log"
  rm -f "$log"
  CCACHE_STATSLOG="$log" cmake --build "$dir" -j "$jobs" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
  if [ -f "$log" ]; then
    echo "ccache: $(grep -c -x -E 'direct_cache_hit|preprocessed_cache_hit' "$log") hits of" \
      "$(grep -c '^#' "$log") compilations; cache $(ccache --get-config cache_dir)," \
      "limit $(ccache --get-config max_size)"
  fi
}

# The build that ships: what run starts and build makes (optimised, without sanitizers).
RELEASE=(build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++)

# ctest on one build folder; its summary line is kept for the end, and its slowest tests are shown
# after it, so the test time is seen on every run. Returns ctest's status.
SUMMARIES=()
run_suite() { # <name> <dir>
  local log="$PWD/$2/ctest-summary.log" status=0
  ctest --test-dir "$2" --output-on-failure -j "$jobs" | tee "$log" || status=$?
  SUMMARIES+=("$1: $(grep -E '^[0-9]+% tests passed' "$log" || echo "no summary (ctest ended with $status)")")
  echo "The 10 slowest tests of the $1:"
  sed -n -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec$/\2 \1/p' "$log" |
    sort -rn | head -n 10 | awk '{ printf "  %8.2f s  %s\n", $1, $2 }'
  return "$status"
}

# The tests' scratch files, one folder per test program below one root (see
# platform/tests/support/ScratchRoot.cpp): on the RAM file system where the machine has one, else on
# disk. SQLite's guarantees after a killed process or a damaged file, which the tests check, hold there
# as well; what a RAM disk saves is the flushes to the device, most of a window test's time.
make_scratch_root() {
  local parent=${TMPDIR:-/tmp}
  [ -d /dev/shm ] && [ -w /dev/shm ] && parent=/dev/shm
  SCRATCH_ROOT=$(mktemp -d "$parent/kalvora-tests.XXXXXX")
  chmod 755 "$SCRATCH_ROOT" # passable, as /tmp is, for the tests that run a session as another user
  export KALVORA_TEST_SCRATCH=$SCRATCH_ROOT
  echo "Test scratch folder $SCRATCH_ROOT"
}
remove_scratch_root() { [ -z "${SCRATCH_ROOT:-}" ] || rm -rf "$SCRATCH_ROOT"; }

case "${1:-test}" in
  test)
    install_packages
    # clang builds the sanitizer build in about two thirds of gcc's time.
    configure_and_build build/test -DCMAKE_BUILD_TYPE=Debug -DKALVORA_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
    export QT_QPA_PLATFORM=offscreen
    trap 'stop_test_postgres; remove_scratch_root' EXIT
    make_scratch_root
    # The server flavour is part of the suite: no server, no green run.
    start_test_postgres || { echo "The test PostgreSQL server could not be started" >&2; exit 1; }
    failed=0
    run_suite "sanitizer build (build/test)" build/test || failed=1
    # Then the build that ships, its whole suite against the same server.
    configure_and_build "${RELEASE[@]}"
    run_suite "release build (build/release)" build/release || failed=1
    printf '%s\n' "${SUMMARIES[@]}"
    exit "$failed"
    ;;
  build)
    install_packages
    # What a user runs: the program, its tools and plug-ins, no test program.
    BUILD_TARGET=kalvora_program configure_and_build "${RELEASE[@]}"
    ;;
  run)
    install_packages
    # What a user runs: the program, its tools and plug-ins, no test program.
    BUILD_TARGET=kalvora_program configure_and_build "${RELEASE[@]}"
    # The set-up of this installation: keeps what is there, writes what is missing.
    build/release/bin/kalvora_setup --default-password "${KALVORA_DEFAULT_PASSWORD:-ZAZIRODO}" \
      --stored-secret-key "${KALVORA_STORED_SECRET_KEY:-8260}"
    exec build/release/bin/ZVR "${@:2}"
    ;;
  fuzz)
    install_packages
    configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKALVORA_FUZZ=ON
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
    export QT_QPA_PLATFORM=offscreen
    exec tools/fuzz.sh "${@:2}"
    ;;
  *) echo "usage: $0 [test|build|run|fuzz]" >&2; exit 2 ;;
esac
