#!/usr/bin/env bash
# Runs the whole unit test suite under Valgrind memcheck, one test at a time through ctest, and
# fails on any memory error (reads of uninitialised memory included, which the sanitizers miss)
# or definitely lost block. The suite includes the replays of the committed fuzz corpora. The tests are built without sanitizers in
# a build directory of their own (RelWithDebInfo, so reports carry file and line). The library's
# tests and the example host run; the reference viewer is left out (it builds only where gmsh
# and libglvnd's OpenGL are installed, and scripts/ci/viewer.sh tests it).
#
#   scripts/ci/valgrind.sh            from the repository root
#   CORVANE_BUILD_DIR=... CORVANE_BUILD_JOBS=... scripts/ci/valgrind.sh
#
# Run as root, it installs its missing Debian packages first.
set -euo pipefail

cd "$(dirname "$0")/../.."
BUILD_DIR=${CORVANE_BUILD_DIR:-build-valgrind}
JOBS=${CORVANE_BUILD_JOBS:-$(nproc)}

scripts/install-packages.sh valgrind cmake g++ libgtest-dev

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_DRAWIT_SANITIZE=OFF \
    -DCORVANE_DRAWIT_BUILD_TESTS=ON -DCORVANE_DRAWIT_BUILD_BENCHMARKS=OFF \
    -DCORVANE_DRAWIT_BUILD_VIEWER=OFF -DCORVANE_DRAWIT_INSTALL=OFF \
    -DCORVANE_DRAWIT_BUILD_FUZZERS=OFF -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON
cmake --build "$BUILD_DIR" -j "$JOBS"

log="$BUILD_DIR/valgrind-ctest.log"
status=0
# The docs and packaging checks are shell scripts (the excerpts' compilation, the export
# parser): under memcheck they would check bash and awk, not the library, and the ordinary
# suite runs them.
ctest --test-dir "$BUILD_DIR" -T memcheck -j "$JOBS" -LE '^(docs|packaging)$' \
    --overwrite "MemoryCheckCommand=$(command -v valgrind)" \
    --overwrite "MemoryCheckCommandOptions=--error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=40" \
    2>&1 | tee "$log" || status=$?

# A test whose log holds a defect fails above through --error-exitcode; show what Valgrind said.
defects=$(grep -E 'MemCheck: #[0-9]+:.*Defects:' "$log" || true)
if [ -n "$defects" ]; then
    echo "$defects"
    for n in $(echo "$defects" | sed -E 's/.*#([0-9]+):.*/\1/'); do
        echo "---- Valgrind log of test $n ----"
        cat "$BUILD_DIR/Testing/Temporary/MemoryChecker.$n.log"
    done
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "valgrind.sh: memory errors, leaks or failing tests under Valgrind" >&2
    exit 1
fi
echo "valgrind.sh: all tests clean under Valgrind memcheck"
