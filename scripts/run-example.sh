#!/usr/bin/env bash
# Builds the library and the reference viewer corvane-view (an optimised build in
# $CORVANE_BUILD_DIR, default build/example, with $CORVANE_BUILD_JOBS jobs, default all cores),
# renders the sample moulding model shipped in viewer/data to corvane-view.png, then
# runs the minimal example host, which prints what the library decides for a small model.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_dir=${CORVANE_BUILD_DIR:-build/example}
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCORVANE_DRAWIT_BUILD_TESTS=OFF \
    -DCORVANE_DRAWIT_BUILD_EXAMPLES=ON -DCORVANE_DRAWIT_BUILD_VIEWER=ON
cmake --build "$build_dir" --target corvane-view corvane-example -j "$jobs"
"$build_dir/viewer/corvane-view" -o corvane-view.png
printf '\n==== The minimal example host (%s) ====\n' "$build_dir/examples/corvane-example"
"$build_dir/examples/corvane-example"
