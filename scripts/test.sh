#!/usr/bin/env bash
# Set up, build with the address and undefined-behaviour sanitizers, run every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${BUILD_DIR:-$here/build-asan}"
jobs="${JOBS:-$(nproc)}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSTAHL_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  ctest --output-on-failure -j "$jobs"
