#!/usr/bin/env bash
# Set up, build with the address and undefined-behaviour sanitizers and run
# every test once, in a shuffled order, with the leak checker on
# (scripts/run-tests.sh: each test program split into shards that run in
# parallel over the cores).
#
# The seed of the shuffled order is printed; STAHL_SHUFFLE_SEED=<seed>
# repeats it. scripts/lsan.supp lists the leaks of system libraries that the
# leak checker is told to ignore. The last line reads "N passed, N failed".
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${BUILD_DIR:-$here/build-asan}"
jobs="${JOBS:-$(nproc)}"
# On two cores or fewer the test programs compile whole: their batches pay
# for GoogleTest's headers once a batch and gain nothing without cores to spread over.
batch=8
[ "$jobs" -le 2 ] && batch=0
# The benchmarks are the release build's (cmake --build build): they time
# nothing worth having under the sanitizers, and the tests do not run them.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSTAHL_SANITIZE=ON -DSTAHL_BENCH=OFF \
    -DSTAHL_TEST_BATCH_SIZE="$batch" >/dev/null
cmake --build "$build" -j "$jobs"
# The tests that run the program under an address-space limit (what it leaves
# when its memory runs out) cannot run it sanitized: the sanitizers' run time
# reserves more address space than any limit leaves. They run the program and
# the renderer of an unsanitized build beside it (STAHL_PLAIN_BUILD), built
# as plainly as the compiler can (no optimisation, no debug information: the
# build type "Plain" adds no flags), since nothing else of it is run.
plain="${PLAIN_BUILD_DIR:-$build-plain}"
cmake -S "$here" -B "$plain" -DCMAKE_BUILD_TYPE=Plain -DSTAHL_TESTS=OFF -DSTAHL_BENCH=OFF >/dev/null
cmake --build "$plain" -j "$jobs" --target stahl_ec3 olipdf profildata
export STAHL_PLAIN_BUILD="$plain"
JOBS="$jobs" exec bash "$here/scripts/run-tests.sh" "$build"
