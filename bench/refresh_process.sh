#!/usr/bin/env bash
# Whole-process timings of a batch refresh, and the print lists they write.
#
#   bench/refresh_process.sh [build folder]            timings (medians)
#   bench/refresh_process.sh [build folder] --lists D  also keeps every print
#                                                      list in folder D
#
# Needs the build's stahl_ec3, typinp, typgen, proctime and data folder
# (targets stahl_ec3 typinp typgen proctime profildata). Sets its own
# folders: EXEC at the build, DATA at the build's data, DRAM and TEMP in a
# fresh project folder under TMPDIR (default /tmp; on a disk the timings
# include the durable writes of the print list and sketch files, on a tmpfs
# such as /dev/shm they do not).
# Runs (each a whole process, the median of RUNS runs, default 11):
#   one combination     start-up of a refresh      (goal: under 15 ms)
#   10000 combinations  the full print list        (goal: under 150 ms)
# each with the median of its peak resident memory (MiB).
#   capacity searches   every entry of the sample catalogue and of the
#                       full-size catalogue (typgen --full), one process each
#                       (listed, not timed: the benchmark bench_typrefresh
#                       times the search in one process)
# With --lists the print lists of the sample project, of 10000 combinations
# and of every entry's capacity search are kept under D (sample.OLI,
# loads10000.OLI, entry/NNNN.OLI, full/NNNN.OLI) to be compared byte for byte
# with those of another build (cmp -s, diff -r).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
lists=""
if [ "${2:-}" = "--lists" ]; then
    lists="$(mkdir -p "$3" && cd "$3" && pwd)"
fi
runs="${RUNS:-11}"
for f in stahl_ec3 typinp typgen proctime data/ProfilData.bin; do
    [ -e "$build/$f" ] || { echo "refresh_process: $build/$f missing (build stahl_ec3 typinp typgen proctime profildata)" >&2; exit 1; }
done
work="$(mktemp -d "${TMPDIR:-/tmp}/refreshXXXXXX")"
trap 'rm -rf "$work"' EXIT
export EXEC="$build" DATA="$build/data" DRAM="$work" TEMP="$work"
unset STAHL_EC3_PRIVATE STAHL_EC3_PDF_VIEWER STAHL_EC3_SCREENSHOTS

# One refresh in folder $1 (component TYP1, file 1); its exit code must be 1.
refresh() {
    local rc=0
    (cd "$1" && timeout 300 "$build/stahl_ec3" TYP1 1 1 1 -refresh >/dev/null 2>&1) || rc=$?
    if [ "$rc" -ne 1 ]; then
        echo "refresh_process: refresh in $1 ended with $rc" >&2
        return 1
    fi
}

# One refresh in folder $1, timed by proctime, which starts the program
# itself (no shell in between, whose start would be counted) and ends it
# after 300 s: "wall user system peak" (seconds, the peak memory in KiB)
# into $work/time.
timed_refresh() {
    rm -f "$work/time"
    (cd "$1" && "$build/proctime" "$work/time" 300 "$build/stahl_ec3" TYP1 1 1 1 -refresh >/dev/null 2>&1) || true
    [ -s "$work/time" ] || { echo "refresh_process: no time of the refresh in $1" >&2; exit 1; }
}

# Medians of $runs refreshes in folder $1: the wall time and the processor
# time (user + system) in ms, and the peak memory. On a busy machine the
# processor time is the steadier figure: the wall time then includes the
# waits for a processor.
median_ms() {
    local wall=() cpu=() peak=()
    for _ in $(seq "$runs"); do
        local times
        timed_refresh "$1"
        times=$(tail -n 1 "$work/time")
        wall+=("$(echo "$times" | awk '{printf "%d", $1 * 1000000}')")
        cpu+=("$(echo "$times" | awk '{printf "%d", ($2 + $3) * 1000000}')")
        peak+=("$(echo "$times" | awk '{printf "%d", $4}')")
    done
    local m_wall m_cpu m_peak
    m_wall=$(printf '%s\n' "${wall[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}')
    m_cpu=$(printf '%s\n' "${cpu[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}')
    m_peak=$(printf '%s\n' "${peak[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1024}')
    echo "$m_wall ms wall, $m_cpu ms processor, $m_peak MiB peak memory"
}

project() { mkdir -p "$work/$1"; echo "$work/$1"; }

one="$(project one)"
"$build/typinp" loads "$one/TYP1_01.INP" 1
many="$(project many)"
"$build/typinp" loads "$many/TYP1_01.INP" 10000
sample="$(project sample)"
cp "$here/scripts/sample/TYP1_01.INP" "$here/scripts/sample/TYP1_01.TXT" "$sample/"

refresh "$one"
refresh "$many"
echo "refresh, 1 combination:      $(median_ms "$one") (medians of $runs)"
echo "refresh, 10000 combinations: $(median_ms "$many") (medians of $runs)"

[ -n "$lists" ] || exit 0
refresh "$sample"
cp "$sample/TYP1_01.OLI" "$lists/sample.OLI"
cp "$many/TYP1_01.OLI" "$lists/loads10000.OLI"

# The capacity search of every entry of a catalogue ($1: the private data
# folder, $2: the folder of the lists).
entries() {
    local private="$1" out="$2" count k p rc
    mkdir -p "$out"
    count=$(head -n 1 "$private/EC3_TypVIS.dat" | tr -d ' \r')
    p="$(project entry)"
    for k in $(seq "$count"); do
        # An empty place of the catalogue (typinp's exit code 3) has no list.
        rc=0
        STAHL_EC3_PRIVATE="$private" "$build/typinp" entry "$p/TYP1_01.INP" "$k" 2>/dev/null || rc=$?
        [ "$rc" -eq 3 ] && continue
        [ "$rc" -eq 0 ] || { echo "refresh_process: typinp entry $k ended with $rc" >&2; exit 1; }
        rm -f "$p/TYP1_01.OLI"
        (cd "$p" && STAHL_EC3_PRIVATE="$private" timeout 300 "$build/stahl_ec3" TYP1 1 1 1 -refresh \
            >/dev/null 2>&1) || true
        if [ -f "$p/TYP1_01.OLI" ]; then cp "$p/TYP1_01.OLI" "$out/$(printf %04d "$k").OLI"; fi
    done
    echo "capacity searches: $count entries of $private"
}
entries "$build/data" "$lists/entry"
full="$(project full)"
"$build/typgen" "$build/data" "$full/EC3_TypVIS.dat" --full
entries "$full" "$lists/full"
