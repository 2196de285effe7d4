#!/usr/bin/env bash
# Checks the -DCORVANE_DRAWIT_WITH_MOAB=ON side of the build and of the installed package with
# two stand-in MOAB installations made here (MOAB itself is not packaged for this platform).
# Each stand-in has MOAB's package layout: a MOABConfig.cmake giving the imported target MOAB
# (which carries only <prefix>/include), MOAB_INCLUDE_DIRS (which also holds a second folder
# that MOAB's headers need, as Eigen's is for the real one) and MOAB_LIBRARIES.
#   - With 64-bit handles the configure step must stop with the clear message.
#   - With 32-bit handles the library builds and installs without the built-in layer, its package
#     says CorvaneDrawIt_WITH_MOAB ON and finds MOAB, and the consumer host builds against it
#     through find_package and through pkg-config, which only works when the second folder is
#     handed on to the host.
#
# Usage: tests/install/run-moab-option-test.sh
# Environment: CXX (compiler, default c++).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here="$root/tests/install"
# shellcheck source=pkg-config-consumer.sh
source "$here/pkg-config-consumer.sh"
cxx=${CXX:-c++}
jobs=${CORVANE_BUILD_JOBS:-2}

work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-moab-option.XXXXXX")
trap 'rm -rf "$work"' EXIT

# make_moab DIR HANDLE_TYPE: a stand-in MOAB installation under DIR.
make_moab() {
    local dir=$1 handle_type=$2
    mkdir -p "$dir/include/moab" "$dir/include/needed" "$dir/lib/cmake/MOAB"
    cp "$root/compat/moab/EntityType.hpp" "$dir/include/moab/"
    {
        echo "#include <needed_by_moab.h>"
        sed "s/typedef unsigned int EntityHandle;/typedef $handle_type EntityHandle;/" \
            "$root/compat/moab/Range.hpp"
    } >"$dir/include/moab/Range.hpp"
    echo "// Stands for a header MOAB's headers need from a folder of MOAB_INCLUDE_DIRS." \
        >"$dir/include/needed/needed_by_moab.h"
    cat >"$dir/lib/cmake/MOAB/MOABConfig.cmake" <<CONFIG
get_filename_component(_moab_prefix "\${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET MOAB)
  add_library(MOAB INTERFACE IMPORTED)
  set_target_properties(MOAB PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "\${_moab_prefix}/include")
endif()
set(MOAB_INCLUDE_DIRS "\${_moab_prefix}/include;\${_moab_prefix}/include/needed")
set(MOAB_LIBRARIES "-L\${_moab_prefix}/lib")
CONFIG
}

configure_library() {
    local build=$1 moab=$2
    cmake -S "$root" -B "$build" -DCORVANE_DRAWIT_WITH_MOAB=ON -DMOAB_DIR="$moab/lib/cmake/MOAB" \
        -DCORVANE_DRAWIT_BUILD_TESTS=OFF -DCORVANE_DRAWIT_BUILD_EXAMPLES=OFF \
        -DCMAKE_CXX_COMPILER="$cxx" -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON
}

echo "-- a MOAB with 64-bit handles is refused"
make_moab "$work/moab64" "unsigned long"
if configure_library "$work/build64" "$work/moab64" >"$work/configure64.log" 2>&1; then
    cat "$work/configure64.log"
    echo "FAIL: configuring against a MOAB with 64-bit handles succeeded" >&2
    exit 1
fi
if ! grep -q "does not use 32-bit entity handles" "$work/configure64.log"; then
    cat "$work/configure64.log"
    echo "FAIL: configuring against a MOAB with 64-bit handles failed without the message" >&2
    exit 1
fi
echo "refused with:$(sed -n '/CMake Error/,/^$/p' "$work/configure64.log" | tail -n +2 | tr -s ' \n' ' ')"

echo "-- a MOAB with 32-bit handles: build, install, consume"
make_moab "$work/moab32" "unsigned int"
configure_library "$work/build32" "$work/moab32" >"$work/configure32.log" 2>&1 \
    || { cat "$work/configure32.log"; exit 1; }
cmake --build "$work/build32" --target CorvaneDrawIt -j "$jobs" >"$work/build32.log" 2>&1 \
    || { cat "$work/build32.log"; exit 1; }
cmake --install "$work/build32" --prefix "$work/prefix" >"$work/install32.log"
if [[ -e "$work/prefix/include/CorvaneDrawIt/compat" ]]; then
    echo "FAIL: the built-in MOAB layer was installed beside a real MOAB" >&2
    exit 1
fi

cmake -S "$here/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$work/prefix;$work/moab32" \
    -DCMAKE_CXX_COMPILER="$cxx" >"$work/consumer-configure.log" 2>&1 \
    || { cat "$work/consumer-configure.log"; exit 1; }
grep -- "-- CorvaneDrawIt " "$work/consumer-configure.log"
if ! grep -q "CorvaneDrawIt_WITH_MOAB=ON" "$work/consumer-configure.log"; then
    echo "FAIL: the package does not say CorvaneDrawIt_WITH_MOAB ON" >&2
    exit 1
fi
cmake --build "$work/consumer" >"$work/consumer-build.log" 2>&1 \
    || { cat "$work/consumer-build.log"; exit 1; }
"$work/consumer/corvane-consumer"

build_pkg_config_consumer "$work/prefix"

echo "MOAB option test passed"
