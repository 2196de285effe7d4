#!/usr/bin/env bash
# Builds the library and its tests for 32-bit x86 Linux (gcc -m32) under AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, and runs the whole test suite natively with
# 32-bit pointers, the replays of the committed fuzz corpora included. Fails on any failure.
# Run from anywhere; builds in build-linux32/ of the repository (or $CORVANE_BUILD_DIR) with
# $CORVANE_BUILD_JOBS jobs (default: all cores). Installs its missing Debian packages when run
# as root.
#
#   scripts/ci/linux32.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build_dir=${CORVANE_BUILD_DIR:-build-linux32}
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}
start=$SECONDS

step() {
    echo "== linux32: $* ($((SECONDS - start)) s)"
}

scripts/install-packages.sh cmake googletest g++-multilib

step "configuring $build_dir"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# The packaging checks build a native 64-bit host against the library: not for this build.
cmake -S . -B "$build_dir" "${generator[@]}" --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/linux-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON \
    -DCORVANE_DRAWIT_SANITIZE=ON \
    -DCORVANE_DRAWIT_INSTALL=OFF
step "building"
cmake --build "$build_dir" -j "$jobs"

library=$build_dir/src/libCorvaneDrawIt.so
grep -q 'Class: *ELF32' <<<"$(readelf -h "$library")" ||
    { echo "FAIL: $library is not a 32-bit library" >&2; exit 1; }

step "running the tests"
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j "$jobs"

step "done"
