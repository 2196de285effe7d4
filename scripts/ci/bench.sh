#!/usr/bin/env bash
# CI check of the benchmark program: builds it in Release and runs every case once, briefly,
# at 10^3 and 10^4 elements (bench/run.sh --quick). Fails when the build fails or a case reports
# a wrong result. Installs its missing Debian packages first when run as root, gmsh's
# (libgmsh-dev) among them, so that the cases on gmsh meshes run too; it installs no VTK, so the
# run leaves the VTK comparison out, and its output says so.
#
# Usage: scripts/ci/bench.sh   (builds in $CORVANE_BUILD_DIR, default build/bench-ci, with
#        $CORVANE_BUILD_JOBS jobs)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

scripts/install-packages.sh cmake make g++ libbenchmark-dev libgmsh-dev

bench/run.sh --quick "${CORVANE_BUILD_DIR:-build/bench-ci}"
