#!/usr/bin/env bash
# Runs the value-range tests under ThreadSanitizer: the walks that split long lists over worker
# threads, at several thread counts and from several host threads at once, the thread-count
# setting, and unloading the library with its workers waiting. Builds the library and those
# three test programs with -fsanitize=thread in a build directory of their own (RelWithDebInfo,
# so reports carry file and line); any report fails the run.
#
#   scripts/ci/tsan.sh            from the repository root
#   CORVANE_BUILD_DIR=... CORVANE_BUILD_JOBS=... scripts/ci/tsan.sh
#
# Run as root, it installs its missing Debian packages first.
set -euo pipefail

cd "$(dirname "$0")/../.."
BUILD_DIR=${CORVANE_BUILD_DIR:-build/tsan}
JOBS=${CORVANE_BUILD_JOBS:-$(nproc)}

scripts/install-packages.sh cmake g++ libgtest-dev

tsan="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$tsan" \
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread \
    -DCORVANE_DRAWIT_BUILD_TESTS=ON -DCORVANE_DRAWIT_BUILD_EXAMPLES=OFF \
    -DCORVANE_DRAWIT_BUILD_BENCHMARKS=OFF -DCORVANE_DRAWIT_BUILD_VIEWER=OFF \
    -DCORVANE_DRAWIT_INSTALL=OFF -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target test_meshset test_platform test_unload

# ThreadSanitizer needs fewer random bits in mmap addresses than some kernels use; without
# address randomisation it runs on any of them.
run=()
if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
    run=(setarch "$(uname -m)" -R)
fi
export TSAN_OPTIONS="halt_on_error=1 abort_on_error=1 second_deadlock_stack=1"
"${run[@]}" "$BUILD_DIR/tests/test_meshset" --gtest_filter='*Range*' --gtest_brief=1
"${run[@]}" "$BUILD_DIR/tests/test_platform" --gtest_brief=1
"${run[@]}" "$BUILD_DIR/tests/test_unload" --gtest_brief=1
echo "tsan: passed"
