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

# The tests that run the program under an address-space limit (what it leaves
# when its memory runs out) cannot run it sanitized: the sanitizers' run time
# reserves more address space than any limit leaves. They run the program and
# the renderer of an unsanitized build beside it (STAHL_PLAIN_BUILD), built
# as plainly as the compiler can (no optimisation, no debug information: the
# build type "Plain" adds no flags), since nothing else of it is run. It is
# built beside the sanitized build, at the lowest priority: it takes the
# cores that build leaves idle (while one large unit or a link runs alone),
# and is waited for before the tests start. Its output is in its folder's
# build.log; its failure fails the run.
plain="${PLAIN_BUILD_DIR:-$build-plain}"
mkdir -p "$plain"
rm -f "$plain/build.rc"
# (a process group of its own, so that the whole of it can be ended; in the
# run's session, where its priority counts against the sanitized build's)
set -m
nice -n 19 bash -c '
    rc=0
    { cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Plain -DSTAHL_TESTS=OFF -DSTAHL_BENCH=OFF &&
        cmake --build "$2" -j "$3" --target stahl_ec3 olipdf profildata; } >"$2/build.log" 2>&1 || rc=$?
    echo "$rc $(date +%s)" >"$2/build.rc.part" && mv "$2/build.rc.part" "$2/build.rc"' plain-build "$here" "$plain" "$jobs" &
plain_pid=$!
set +m
began="$(date +%s)"
# A failed sanitized build, or an interrupted run, ends the plain build too.
trap 'kill -- "-$plain_pid" 2>/dev/null || true' EXIT

cmake --build "$build" -j "$jobs"
echo "The sanitized build took $(($(date +%s) - began)) s."
# What is left of it now runs at the usual priority (where the system lets
# a priority be raised again), so that other work does not starve it.
renice -n 0 -g "$plain_pid" >/dev/null 2>&1 || true
wait "$plain_pid" || true
trap - EXIT
plain_rc=missing
[ ! -f "$plain/build.rc" ] || read -r plain_rc plain_end <"$plain/build.rc"
if [ "$plain_rc" != 0 ]; then
    tail -n 40 "$plain/build.log" >&2 || true
    echo "FAILED: the unsanitized build of stahl_ec3, olipdf and the profile library for the address-space" \
         "tests (exit code $plain_rc); its output: $plain/build.log" >&2
    exit 1
fi
echo "The unsanitized build beside it was done after $((plain_end - began)) s."
export STAHL_PLAIN_BUILD="$plain"
JOBS="$jobs" exec bash "$here/scripts/run-tests.sh" "$build"
