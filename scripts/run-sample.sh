#!/usr/bin/env bash
# Runs the program on a sample project: sets up, builds the program and the
# print-list renderer, refreshes the print list of the project folder
# build/sample in batch mode and writes it as a PDF. The project folder is
# made with the sample input (the default typed connection: end plate IS,
# HE300A, M24 4.6, catalogue entry 123, three load combinations) only when it
# is not there; an existing one keeps its files, the user's edits included,
# and is refreshed as it is.
#
#   scripts/run-sample.sh
#
# BUILD_DIR=<folder>  another build folder (default build/)
# JOBS=<n>            parallel compile jobs of the build (default 4)
#
# Exit code: 0 when the print list and the PDF were written, otherwise the
# program's or the renderer's exit code (see README.md).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
jobs="${JOBS:-4}"
step() { echo "run-sample: $*"; }

step "setting up (missing Debian packages are installed)"
bash "$here/scripts/setup.sh"

if [ ! -f "$build/CMakeCache.txt" ]; then
    step "configuring the build in $build"
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
step "building the program and the renderer in $build with $jobs jobs (the first build takes a few minutes)"
cmake --build "$build" -j "$jobs" --target stahl_ec3 olipdf profildata

project="$build/sample"
if [ -d "$project" ]; then
    step "keeping the project folder $project and its files"
else
    step "making the project folder $project with the sample input"
    mkdir -p "$project"
    cp "$here/scripts/sample/TYP1_01.INP" "$here/scripts/sample/TYP1_01.TXT" "$project/"
fi
mkdir -p "$project/tmp"

# The component code TYP1, icon 1, file number 1, position number 1.
step "refreshing the print list of $project/TYP1_01.INP"
rc=0
(cd "$project" && EXEC="$build" DATA="$build/data" DRAM="$project" TEMP="$project/tmp" \
    timeout 300 "$build/stahl_ec3" TYP1 1 1 1 -refresh) || rc=$?
if [ "$rc" -ne 1 ]; then
    echo "run-sample: the refresh failed with exit code $rc" >&2
    [ -f "$project/TYP1_01.OLI" ] && echo "print list: $project/TYP1_01.OLI" >&2
    exit "$rc"
fi
echo "print list: $project/TYP1_01.OLI"
step "writing the PDF"
pdf="$(timeout 300 "$build/olipdf" "$project/TYP1_01.OLI")"
echo "PDF: $pdf"
