#!/usr/bin/env bash
# Builds tests/install/embedding, a host that adds this repository with add_subdirectory, and
# checks that it got only the library: every optional part of the project is off, none of their
# dependencies was looked for, the build made the library and the host alone (with the host's
# own helper library, which stays static), and the host runs with an empty environment.
#
# Usage: tests/install/run-embedding-test.sh
# Environment: CXX (compiler, default c++), CORVANE_BUILD_JOBS (default: all cores).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cxx=${CXX:-c++}
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-embedding.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake -S "$root/tests/install/embedding" -B "$work/build" -DCORVANE_DRAWIT_SOURCE_DIR="$root" \
    -DCMAKE_CXX_COMPILER="$cxx" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cache="$work/build/CMakeCache.txt"

status=0
for option in TESTS EXAMPLES VIEWER BENCHMARKS FUZZERS; do
    if ! grep -qx "CORVANE_DRAWIT_BUILD_$option:BOOL=OFF" "$cache"; then
        echo "FAIL: CORVANE_DRAWIT_BUILD_$option is not OFF in an embedding host" >&2
        status=1
    fi
done
grep -qx "CORVANE_DRAWIT_INSTALL:BOOL=OFF" "$cache" ||
    { echo "FAIL: CORVANE_DRAWIT_INSTALL is not OFF in an embedding host" >&2; status=1; }
# The host's own later add_library() stays static (its CMakeLists checks the target's type):
# nothing may write BUILD_SHARED_LIBS into its cache.
if grep -q '^BUILD_SHARED_LIBS[:=]' "$cache"; then
    echo "FAIL: embedding wrote BUILD_SHARED_LIBS into the host's cache" >&2
    status=1
fi
# What the viewer, the tests and the benchmarks look for leaves entries in the cache.
searched=$(grep -E '^(CORVANE_VIEWER_[A-Z_]*|GTest_DIR|benchmark_DIR|PNG_[A-Z_]*|FREETYPE_[A-Z_]*|PKG_CONFIG_EXECUTABLE)(:|-)' "$cache" || true)
if [[ -n $searched ]]; then
    echo "FAIL: an embedding host looked for dependencies of the optional parts:" >&2
    sed 's/^/  /' <<<"$searched" >&2
    status=1
fi
((status == 0)) || exit 1

cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
built=$(cd "$work/build" && find . -type f \( -perm -u+x -o -name '*.a' -o -name '*.so*' \) \
    ! -path '*/CMakeFiles/*' -printf '%f\n' | sort | paste -sd' ')
echo "built: $built"
if [[ ! $built =~ ^corvane-embedder\ libCorvaneDrawIt\.so\.[0-9.]+\ libcorvane-embedder-helper\.a$ ]]; then
    echo "FAIL: an embedding host built more than the library, itself and its static helper" >&2
    exit 1
fi
env -i "$work/build/corvane-embedder"
echo "embedding test passed"
