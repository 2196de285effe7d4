#!/usr/bin/env bash
# Builds corvane-view and its large-model benchmark in Release and runs it: a box of about three
# million tetrahedra meshed by gmsh's Delaunay algorithm and a structured block of as many, each
# as ASCII and binary .msh 4.1 (made once, kept in the work directory), drawn by corvane-view
# beside gmsh reading and writing the same file, in interleaved rounds, with times and peak
# memory. The table goes to standard output and to viewer/bench/RESULTS.md.
#
# Usage: viewer/bench/run.sh [WORK_DIR [BENCHMARK_OPTIONS...]]   (WORK_DIR defaults to
#   BUILD_DIR/work). Options: --runs N (3), --tets N (3000000), --inputs A,B,... (delaunay-ascii,
#   delaunay-binary, block-ascii, block-binary; large-binary is the large block), --large-cells N
#   (171: 30 million tetrahedra), --results FILE (viewer/bench/RESULTS.md).
#   Builds in $CORVANE_BUILD_DIR (default build/viewer-bench) with $CORVANE_BUILD_JOBS jobs
#   (default: all cores). Pin it with taskset to measure on a shared machine.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

build=${CORVANE_BUILD_DIR:-build/viewer-bench}
work=${1:-$build/work}
shift $(($# > 0 ? 1 : 0))
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_DRAWIT_BUILD_TESTS=OFF \
    -DCORVANE_DRAWIT_BUILD_VIEWER=ON -DCORVANE_DRAWIT_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$jobs" --target corvane-view corvane_view_bench
"$build/viewer/corvane_view_bench" "$build/viewer/corvane-view" "$work" \
    --results viewer/bench/RESULTS.md "$@"
