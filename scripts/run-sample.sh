#!/usr/bin/env bash
# Runs the program on a sample project: sets up, builds the program and the
# print-list renderer, makes the project folder build/sample with the input
# file of the default typed connection (end plate IS, HE300A, M24 4.6) and
# three load combinations, refreshes its print list in batch mode, and writes
# the print list as a PDF.
#
#   scripts/run-sample.sh            (BUILD_DIR=<folder> for another build folder)
#
# Exit code: 0 when the print list and the PDF were written, otherwise the
# program's or the renderer's exit code (see README.md).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${BUILD_DIR:-$here/build}"
jobs="${JOBS:-4}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j "$jobs" --target stahl_ec3 olipdf profildata >/dev/null

project="$build/sample"
rm -rf "$project"
mkdir -p "$project/tmp"
cp "$here/scripts/sample/TYP1_01.INP" "$here/scripts/sample/TYP1_01.TXT" "$project/"

# The component code TYP1, icon 1, file number 1, position number 1.
rc=0
(cd "$project" && EXEC="$build" DATA="$build/data" DRAM="$project" TEMP="$project/tmp" \
    timeout 300 "$build/stahl_ec3" TYP1 1 1 1 -refresh) || rc=$?
if [ "$rc" -ne 1 ]; then
    echo "run-sample: the refresh failed with exit code $rc" >&2
    [ -f "$project/TYP1_01.OLI" ] && echo "print list: $project/TYP1_01.OLI" >&2
    exit "$rc"
fi
echo "print list: $project/TYP1_01.OLI"
pdf="$(timeout 300 "$build/olipdf" "$project/TYP1_01.OLI")"
echo "PDF: $pdf"
