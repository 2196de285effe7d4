#!/usr/bin/env bash
# Builds the library and the example host (an optimised build in build/example) and runs it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_dir=build/example
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCORVANE_DRAWIT_BUILD_TESTS=OFF \
    -DCORVANE_DRAWIT_BUILD_EXAMPLES=ON
cmake --build "$build_dir" --target corvane-example -j "$jobs"
"$build_dir/examples/corvane-example"
