#!/usr/bin/env bash
# Builds corvane-view and its large-model benchmark in Release and runs it: a block of 3.07
# million tetrahedra that the benchmark meshes itself (once, kept in the work directory), drawn
# by corvane-view beside gmsh reading and writing the same file, with times and peak memory.
#
# Usage: viewer/bench/run.sh [WORK_DIR [CELLS_PER_SIDE]]   (defaults BUILD_DIR/work, 80)
#   Builds in $CORVANE_BUILD_DIR (default build/viewer-bench) with $CORVANE_BUILD_JOBS jobs
#   (default: all cores).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

build=${CORVANE_BUILD_DIR:-build/viewer-bench}
work=${1:-$build/work}
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_DRAWIT_BUILD_TESTS=OFF \
    -DCORVANE_DRAWIT_BUILD_VIEWER=ON -DCORVANE_DRAWIT_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$jobs" --target corvane-view corvane_view_bench
"$build/viewer/corvane_view_bench" "$build/viewer/corvane-view" "$work" "${2:-80}"
