#!/usr/bin/env bash
# Makes the pictures of the README's first steps from the real windows: the road test walks the
# first steps offscreen on a new database and saves each window as it stands in docs/first-steps/.
#   tools/first-steps-shots.sh [build folder]   (default build/release; it must be configured)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
cmake --build "$build" --target program_road_tests
out="$PWD/docs/first-steps"
mkdir -p "$out"
rm -f "$out"/*.png
QT_QPA_PLATFORM=offscreen KALVORA_FIRST_STEPS_SHOTS="$out" \
  "$build/bin/program_road_tests" --gtest_filter='MainRoad.*'
ls -l "$out"
