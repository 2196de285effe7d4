#!/usr/bin/env bash
# CI check of the benchmark program: builds it in Release and runs every case once, briefly,
# at 10^3 and 10^4 elements (bench/run.sh --quick). Fails when the build fails or a case reports
# a wrong result. Installs its Debian packages first when run as root or with CI=true.
#
# Usage: scripts/ci/bench.sh [BUILD_DIR]   (default build/bench-ci)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

if [[ ${CI:-} == true || $(id -u) -eq 0 ]]; then
    if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends cmake make g++ libbenchmark-dev
fi

bench/run.sh --quick "${1:-build/bench-ci}"
