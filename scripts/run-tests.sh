#!/usr/bin/env bash
# Runs every test of the built test programs once, in a shuffled order, with
# the leak checker on, in few processes: each test program is split into
# GoogleTest shards (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), and the shards run
# in parallel over the cores, the programs with the most tests first.
#
#   scripts/run-tests.sh [build folder]        (default: build-asan)
#
# STAHL_SHUFFLE_SEED=<seed> repeats an order (the seed is printed first).
# JOBS: shards run at the same time (default: the cores); STAHL_SHARD_TESTS:
# about how many tests make one shard (default 100; STAHL_WINDOW_SHARD_TESTS,
# default 8, for the window's tests, each of which takes seconds, mostly
# waiting on its display: their shards run beside the others, STAHL_WINDOW_JOBS
# of them at a time, default twice JOBS); STAHL_SHARD_TIMEOUT: the
# seconds a shard may take (default 1200). For a failing shard the output of
# its failed tests, and whatever it wrote after its last test (a leak report),
# is printed with the command that repeats it; all logs stay in
# <build>/test-logs. The last line is "N passed, N failed" (", N skipped" when
# tests were skipped); the exit code is 0 only when every shard passed. A
# shard whose program ends before GoogleTest's last line (its tests' count
# "ran.") fails, whatever its exit code: tests of it did not run.
# STAHL_TEST_HANG_SECONDS: the seconds one test may take before its program
# ends itself, printing the test and its threads' stacks (default 300; exit
# code 125).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-${BUILD_DIR:-$here/build-asan}}" && pwd)"
jobs="${JOBS:-$(nproc)}"
window_jobs="${STAHL_WINDOW_JOBS:-$((2 * jobs))}"
per_shard="${STAHL_SHARD_TESTS:-100}"
per_window_shard="${STAHL_WINDOW_SHARD_TESTS:-8}"
shard_timeout="${STAHL_SHARD_TIMEOUT:-1200}"
seed="${STAHL_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}"
logs="$build/test-logs"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

programs=()
for prog in "$build"/test_*; do
    case "$prog" in *.cmake) continue ;; esac
    [ -f "$prog" ] && [ -x "$prog" ] && programs+=("$prog")
done
if [ "${#programs[@]}" -eq 0 ]; then
    echo "no test programs in $build" >&2
    exit 1
fi
rm -rf "$logs"
mkdir -p "$logs"
cd "$build"

# The window's tests need a display: a virtual one of each shard's own
# (scripts/xdisplay.sh: the server picks a number no other run holds, and a
# cookie keeps other runs' clients off it). Sets the array wrap to the
# command that goes before the program (empty for the others).
wrapper() { # name
    wrap=()
    if [ "$1" = test_window ] && command -v Xvfb >/dev/null; then
        wrap=(bash "$here/scripts/xdisplay.sh" -s "-screen 0 1600x1200x24")
    fi
}

# How many tests each program has decides its shards and the order.
declare -A count
for prog in "${programs[@]}"; do
    name="$(basename "$prog")"
    n="$(timeout 120 "$prog" --gtest_list_tests | grep -c '^  ' || true)"
    count[$name]="${n:-0}"
done
tasks=()
for name in $(for prog in "${programs[@]}"; do n="$(basename "$prog")"; echo "${count[$n]} $n"; done |
              sort -rn | awk '{print ($2 == "test_window" ? 1 : 0), $0}' | sort -k1,1nr -s | awk '{print $3}'); do
    size="$per_shard"
    [ "$name" != test_window ] || size="$per_window_shard"
    shards=$(( (count[$name] + size - 1) / size ))
    [ "$shards" -ge 1 ] || shards=1
    for ((i = 0; i < shards; i++)); do tasks+=("$name $i $shards"); done
done

echo "${#tasks[@]} shards of ${#programs[@]} test programs, $jobs at a time" \
     "(and $window_jobs of the window's beside them);" \
     "shuffled with --gtest_random_seed=$seed (STAHL_SHUFFLE_SEED=$seed repeats the order)"

run_shard() { # name index total
    local name="$1" index="$2" total="$3" rc=0 start="$SECONDS" wrap
    wrapper "$name"
    GTEST_TOTAL_SHARDS="$total" GTEST_SHARD_INDEX="$index" \
        timeout -k 10 "$shard_timeout" "${wrap[@]}" "./$name" \
        --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$name.$index.log" 2>&1 || rc=$?
    echo "$rc" >"$logs/$name.$index.rc"
    echo "$((SECONDS - start))" >"$logs/$name.$index.seconds"
}

# Runs the tasks given, $1 at a time.
run_pool() { # parallel task...
    local parallel="$1" running=0 task
    shift
    for task in "$@"; do
        # shellcheck disable=SC2086
        run_shard $task &
        running=$((running + 1))
        if [ "$running" -ge "$parallel" ]; then
            wait -n || true
            running=$((running - 1))
        fi
    done
    wait
}

# The window's shards wait on their displays most of their time (a few
# seconds of processor time in a minute): they run in a pool of their own
# beside the shards that keep the cores busy.
window_tasks=()
other_tasks=()
for task in "${tasks[@]}"; do
    case "$task" in
    "test_window "*) window_tasks+=("$task") ;;
    *) other_tasks+=("$task") ;;
    esac
done
run_pool "$window_jobs" "${window_tasks[@]}" &
run_pool "$jobs" "${other_tasks[@]}"
wait

# The tests of a log: passed, failed (a test that began and never ended, as
# in a crash, failed too) and skipped. A test's marks need not start their
# line: text on the standard error, which is not buffered, can stand before
# them.
tally() {
    awk '
        /\[ RUN      \] /                   { run++ }
        /\[       OK \] .*\([0-9]+ ms\)$/   { ok++ }
        /\[  FAILED  \] .*\([0-9]+ ms\)$/   { bad++ }
        /\[  SKIPPED \] .*\([0-9]+ ms\)$/   { skip++ }
        END { printf "%d %d %d\n", ok, run - ok - skip, skip }' "$1"
}

# What a failing shard shows: each failed test from its start to its verdict,
# a test that never ended, and what the process wrote outside its tests.
failure_excerpt() {
    awk '
        /\[ RUN      \] /                   { inside = 1; block = $0 "\n"; next }
        inside && /\[       OK \] .*\([0-9]+ ms\)$/ { inside = 0; next }
        inside && /\[  SKIPPED \] .*\([0-9]+ ms\)$/ { inside = 0; next }
        inside && /\[  FAILED  \] .*\([0-9]+ ms\)$/ { inside = 0; printf "%s%s\n", block, $0; next }
        inside                               { block = block $0 "\n"; next }
        /^\[----------\] / || /^$/            { next }
        { print }
        END { if (inside) printf "%s(the test did not end)\n", block }' "$1"
}

passed=0
failed=0
skipped=0
status=0
for task in "${tasks[@]}"; do
    read -r name index total <<<"$task"
    log="$logs/$name.$index.log"
    rc="$(cat "$logs/$name.$index.rc" 2>/dev/null || echo missing)"
    read -r ok bad skip < <(tally "$log")
    echo "$name shard $index of $total: $ok passed, $bad failed, $skip skipped ($(cat "$logs/$name.$index.seconds" 2>/dev/null || echo ?) s)"
    # A program that ends before GoogleTest's last line ("[==========] N
    # tests from M test suites ran.") left tests of its shard unrun, whatever
    # its exit code: a shard that ended between two tests fails too.
    ended=1
    grep -aq '^\[==========\] [0-9]* tests\? from .* ran\.' "$log" || ended=0
    [ "$ended" = 1 ] || [ "$rc" != 0 ] || rc="0, before its last test"
    if [ "$rc" != 0 ] || [ "$bad" -gt 0 ]; then
        status=1
        # A shard that failed after all its tests passed (a leak, a crash at
        # exit, a time-out) counts as one failure; a test that began and never
        # ended fails its shard whatever the exit code.
        [ "$bad" -gt 0 ] || bad=1
        echo
        why="exit code $rc"
        [ "$rc" != 124 ] && [ "$rc" != 137 ] || why="timed out after $shard_timeout s"
        [ "$rc" != 125 ] || why="a test hung: the watchdog ended the program, the shard's later tests did not run"
        echo "FAILED: $name shard $index of $total ($why): $log"
        wrapper "$name"
        echo "repeat: cd $build && GTEST_TOTAL_SHARDS=$total GTEST_SHARD_INDEX=$index" \
             "${wrap[@]@Q}" "./$name --gtest_shuffle --gtest_random_seed=$seed"
        failure_excerpt "$log"
    fi
    passed=$((passed + ok))
    failed=$((failed + bad))
    skipped=$((skipped + skip))
done
echo "The tests took $SECONDS s."
echo
if [ "$skipped" -gt 0 ]; then
    echo "$passed passed, $failed failed, $skipped skipped"
else
    echo "$passed passed, $failed failed"
fi
exit "$status"
