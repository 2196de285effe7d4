#!/usr/bin/env bash
# Builds the library with every test (warnings are errors) and runs the whole suite.
#
# Usage: scripts/run-tests.sh [BUILD_DIR [CMAKE_ARGS...]]
#   BUILD_DIR defaults to $CORVANE_BUILD_DIR, else build/tests; further arguments go to the
#   configure step, for example
#   scripts/run-tests.sh build/sanitize -DCORVANE_DRAWIT_SANITIZE=ON
#   $CORVANE_BUILD_JOBS sets the parallel jobs of the build and of ctest (default: all cores).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_dir=${1:-${CORVANE_BUILD_DIR:-build/tests}}
shift $(($# > 0 ? 1 : 0))
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON \
    -DCORVANE_DRAWIT_BUILD_TESTS=ON -DCORVANE_DRAWIT_BUILD_EXAMPLES=ON "$@"
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
