#!/usr/bin/env bash
# Installs a built tree into a temporary prefix, moves the prefix (the package must be
# relocatable), then builds and runs the consumer host against it twice: through the CMake
# package (find_package) and through pkg-config.
#
# Usage: tests/install/run-consumer-test.sh BUILD_DIR
# Environment: CXX (compiler for both builds, default c++), CMAKE_GENERATOR as cmake reads it.
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=pkg-config-consumer.sh
source "$here/pkg-config-consumer.sh"
cxx=${CXX:-c++}

work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-consumer.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "-- installing $build_dir"
cmake --install "$build_dir" --prefix "$work/staging" >"$work/install.log"
mv "$work/staging" "$work/prefix"
prefix="$work/prefix"

echo "-- consumer through find_package(CorvaneDrawIt CONFIG REQUIRED)"
cmake -S "$here/consumer" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/configure.log" \
    || { cat "$work/configure.log"; exit 1; }
grep -- "-- CorvaneDrawIt " "$work/configure.log"
if ! grep -q "from $prefix/" "$work/configure.log"; then
    echo "FAIL: the package was not taken from the installed prefix" >&2
    exit 1
fi
cmake --build "$work/cmake-build" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
"$work/cmake-build/corvane-consumer"

echo "-- consumer through pkg-config"
build_pkg_config_consumer "$prefix"

echo "consumer test passed"
