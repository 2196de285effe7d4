#!/usr/bin/env bash
# Checks the -DCORVANE_DRAWIT_WITH_MOAB=ON side of the build and of the installed package with
# two stand-in MOAB installations made here from tests/install/moab-stand-in (MOAB itself is not
# packaged for this platform). The stand-in has MOAB's package layout and the shape of MOAB's
# Range where a test or a host could trip over a difference (see its Range.hpp), and a shared
# libMOAB.so.5 that the library needs at run time. In one build folder:
#   - against the stand-in with 64-bit handles, configuring stops with the clear message;
#   - pointed at the one with 32-bit handles, it configures (the handle check is not taken from
#     the cache), and the library and the whole test suite build and pass against it; the
#     install carries no built-in layer, keeps a run path to MOAB's library, and a host finds
#     it through the package (with only the library's prefix named) and through pkg-config and
#     runs with an empty environment (tests/install/run-consumer-test.sh);
#   - the installed package keeps to that one MOAB: a host whose MOAB_DIR names the same MOAB by
#     another path builds, one whose MOAB_DIR names another MOAB is refused with a message;
#   - pointed back at the 64-bit one, configuring stops again.
#
# Usage: tests/install/run-moab-option-test.sh
# Environment: CXX (compiler, default c++), CORVANE_BUILD_JOBS (default: all cores).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here="$root/tests/install"
cxx=${CXX:-c++}
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}

work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-moab-option.XXXXXX")
trap 'rm -rf "$work"' EXIT

# make_moab DIR HANDLE_TYPE ID_TYPE: a stand-in MOAB installation under DIR.
make_moab() {
    local dir=$1 handle_type=$2 id_type=$3
    mkdir -p "$dir/include/moab" "$dir/include/needed" "$dir/lib/cmake/MOAB"
    cp "$here/moab-stand-in/Range.hpp" "$root/compat/moab/EntityType.hpp" "$dir/include/moab/"
    printf '%s\n' "#ifndef MOAB_ENTITY_HANDLE_HPP" "#define MOAB_ENTITY_HANDLE_HPP" \
        "namespace moab {" "typedef $handle_type EntityHandle;" "typedef $id_type EntityID;" \
        "}" "#endif" >"$dir/include/moab/EntityHandle.hpp"
    echo "// Stands for a header MOAB's headers need from a folder of MOAB_INCLUDE_DIRS." \
        >"$dir/include/needed/needed_by_moab.h"
    cp "$here/moab-stand-in/MOABConfig.cmake" "$dir/lib/cmake/MOAB/"
    "$cxx" -std=c++17 -shared -fPIC -Wall -Wextra -Werror -I"$dir/include" -I"$dir/include/needed" \
        -Wl,-soname,libMOAB.so.5 "$here/moab-stand-in/Range.cpp" -o "$dir/lib/libMOAB.so.5"
    ln -s libMOAB.so.5 "$dir/lib/libMOAB.so"
}

build="$work/build"
configure_against() {
    cmake -S "$root" -B "$build" -DCORVANE_DRAWIT_WITH_MOAB=ON -DMOAB_DIR="$1/lib/cmake/MOAB" \
        -DCORVANE_DRAWIT_BUILD_TESTS=ON -DCORVANE_DRAWIT_BUILD_EXAMPLES=OFF \
        -DCORVANE_DRAWIT_BUILD_VIEWER=OFF -DCORVANE_DRAWIT_BUILD_BENCHMARKS=OFF \
        -DCMAKE_CXX_COMPILER="$cxx" -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON
}
expect_refused() {
    if configure_against "$work/moab64" >"$work/configure64.log" 2>&1; then
        cat "$work/configure64.log"
        echo "FAIL: configuring against a MOAB with 64-bit handles succeeded" >&2
        exit 1
    fi
    # CMake wraps the message: join its lines before looking for it.
    if ! tr -s ' \n' ' ' <"$work/configure64.log" | grep -q "does not use 32-bit entity handles"; then
        cat "$work/configure64.log"
        echo "FAIL: configuring against a MOAB with 64-bit handles failed without the message" >&2
        exit 1
    fi
    echo "refused with:$(sed -n '/CMake Error/,/^$/p' "$work/configure64.log" | tail -n +2 | tr -s ' \n' ' ')"
}

make_moab "$work/moab64" "unsigned long" long
make_moab "$work/moab32" "unsigned int" int

echo "-- a MOAB with 64-bit handles is refused"
expect_refused

echo "-- the same build folder against a MOAB with 32-bit handles: build and test"
configure_against "$work/moab32" >"$work/configure32.log" 2>&1 \
    || { cat "$work/configure32.log"; exit 1; }
cmake --build "$build" -j "$jobs" >"$work/build32.log" 2>&1 \
    || { cat "$work/build32.log"; exit 1; }
# The packaging checks run below, on this build, with the MOAB-specific checks.
ctest --test-dir "$build" -LE packaging -j "$jobs" --output-on-failure >"$work/ctest.log" 2>&1 \
    || { cat "$work/ctest.log"; exit 1; }
grep "tests passed" "$work/ctest.log"

echo "-- install and consume"
cmake --install "$build" --prefix "$work/prefix" >"$work/install32.log"
if [[ -e "$work/prefix/include/CorvaneDrawIt/compat" ]]; then
    echo "FAIL: the built-in MOAB layer was installed beside a real MOAB" >&2
    exit 1
fi
library=$(find "$work/prefix" -name 'libCorvaneDrawIt.so.*.*')
if ! readelf -d "$library" | grep -E 'R(UN)?PATH' | grep -q "$work/moab32/lib"; then
    readelf -d "$library" >&2
    echo "FAIL: the installed library has no run path to MOAB's library" >&2
    exit 1
fi
rm -rf "$work/prefix"
CXX=$cxx "$here/run-consumer-test.sh" "$build" | tee "$work/consumer.log"
if ! grep -q "CorvaneDrawIt_WITH_MOAB=ON" "$work/consumer.log"; then
    echo "FAIL: the package does not say CorvaneDrawIt_WITH_MOAB ON" >&2
    exit 1
fi

echo "-- one MOAB throughout: a host's own MOAB_DIR"
cmake --install "$build" --prefix "$work/prefix" >"$work/install-host.log"
ln -s moab32 "$work/moab32-link"
# host_configure NAME MOAB: configures the consumer host against the installed package, with
# MOAB_DIR set to the MOAB under MOAB.
host_configure() {
    cmake -S "$here/consumer" -B "$work/host-$1" -DCMAKE_PREFIX_PATH="$work/prefix" \
        -DMOAB_DIR="$2/lib/cmake/MOAB" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/host-$1.log" 2>&1
}
host_configure same "$work/moab32-link" || { cat "$work/host-same.log"; exit 1; }
cmake --build "$work/host-same" >"$work/host-same-build.log" 2>&1 \
    || { cat "$work/host-same-build.log"; exit 1; }
env -i "$work/host-same/corvane-consumer" >/dev/null
echo "the MOAB the library was built with, named by another path: built and ran"
if host_configure other "$work/moab64"; then
    cat "$work/host-other.log"
    echo "FAIL: a host whose MOAB_DIR names another MOAB found the package" >&2
    exit 1
fi
if ! tr -s ' \n' ' ' <"$work/host-other.log" | grep -q "CorvaneDrawIt was built against the MOAB in"; then
    cat "$work/host-other.log"
    echo "FAIL: a host whose MOAB_DIR names another MOAB was refused without the message" >&2
    exit 1
fi
echo "another MOAB refused with:$(sed -n '/CorvaneDrawIt was built/,/^$/p' "$work/host-other.log" | tr -s ' \n' ' ')"

echo "-- the same build folder back against the 64-bit MOAB"
expect_refused

echo "MOAB option test passed"
