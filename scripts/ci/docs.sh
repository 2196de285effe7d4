#!/usr/bin/env bash
# CI check of the documentation: builds the API reference (the docs target: Doxygen over the
# public headers, every warning an error, an undocumented public member included), then checks
# that every code excerpt of docs/host-guide.md still stands, line for line, in the example file
# its "from:" marker names (tests/docs/check-guide-excerpts.sh; the suite runs it too, and builds
# every excerpt of the reference: tests/docs/Tests.cmake). Installs its missing Debian packages
# first when run as root.
#
# Usage: scripts/ci/docs.sh   (builds in $CORVANE_BUILD_DIR, default build/docs-ci)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

scripts/install-packages.sh cmake make g++ doxygen

build_dir=${CORVANE_BUILD_DIR:-build/docs-ci}
cmake -S . -B "$build_dir" -DCORVANE_DRAWIT_BUILD_TESTS=OFF -DCORVANE_DRAWIT_BUILD_EXAMPLES=OFF \
    -DCORVANE_DRAWIT_BUILD_BENCHMARKS=OFF -DCORVANE_DRAWIT_BUILD_VIEWER=OFF >/dev/null
cmake --build "$build_dir" --target docs
echo "API reference: $build_dir/docs/html/index.html"

tests/docs/check-guide-excerpts.sh
