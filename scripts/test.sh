#!/usr/bin/env bash
# Set up, build with the address and undefined-behaviour sanitizers and run
# every test with the leak checker on: first through ctest (each test in a
# process of its own), then each test program once as a whole, its tests in a
# shuffled order, so that no test depends on what ran before it.
#
# The seed of the shuffled runs is printed; STAHL_SHUFFLE_SEED=<seed> repeats
# an order. scripts/lsan.supp lists the leaks of system libraries that the
# leak checker is told to ignore.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${BUILD_DIR:-$here/build-asan}"
jobs="${JOBS:-$(nproc)}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSTAHL_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

ctest --output-on-failure -j "$jobs"

seed="${STAHL_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}"
echo "Each test program once in a shuffled order: --gtest_random_seed=$seed (STAHL_SHUFFLE_SEED=$seed repeats it)"
programs=()
for prog in "$build"/test_*; do
    case "$prog" in *.cmake) continue ;; esac
    [ -f "$prog" ] && [ -x "$prog" ] && programs+=("$prog")
done
if [ "${#programs[@]}" -eq 0 ]; then
    echo "no test programs in $build" >&2
    exit 1
fi
status=0
running=0
for prog in "${programs[@]}"; do
    name="$(basename "$prog")"
    rm -f "$build/shuffled-$name.rc"
    (
        rc=0
        run=("$prog")
        # The window's tests need a display: a virtual one when there is one.
        if [ "$name" = test_window ] && command -v xvfb-run >/dev/null; then
            run=(xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$prog")
        fi
        "${run[@]}" --gtest_shuffle --gtest_random_seed="$seed" >"$build/shuffled-$name.log" 2>&1 || rc=$?
        echo "$rc" >"$build/shuffled-$name.rc"
    ) &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait
for prog in "${programs[@]}"; do
    name="$(basename "$prog")"
    rc="$(cat "$build/shuffled-$name.rc" 2>/dev/null || echo missing)"
    if [ "$rc" = 0 ]; then
        echo "$name (shuffled): passed"
    else
        status=1
        echo "$name (shuffled, seed $seed): FAILED ($rc); the end of $build/shuffled-$name.log:"
        tail -n 80 "$build/shuffled-$name.log"
    fi
done
exit "$status"
