#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and moves the prefix (the package must be
# relocatable), then checks what a user and a host get from it, each program run with an empty
# environment (env -i: no LD_LIBRARY_PATH, no PATH), so that only run paths find the libraries:
#   - the consumer host built through the CMake package, with only the prefix named;
#   - the consumer host built through pkg-config;
#   - with --with-viewer, the installed corvane-view rendering the installed sample model, and
#     a copy of the installed tree, the original moved away, finding and drawing its own sample.
#
# Usage: tests/install/run-consumer-test.sh BUILD_DIR [--with-viewer]
# Environment: CXX (compiler for both builds, default c++), CMAKE_GENERATOR as cmake reads it.
set -euo pipefail

# An empty second argument (what ctest passes when no viewer is built) means none.
if [[ $# -lt 1 || $# -gt 2 || ($# -eq 2 && -n $2 && $2 != --with-viewer) ]]; then
    echo "usage: $0 BUILD_DIR [--with-viewer]" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd)
with_viewer=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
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
env -i "$work/cmake-build/corvane-consumer"

# Exactly the README's pkg-config line: no run path of the test's own, the package's Libs carry it.
echo "-- consumer through pkg-config"
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name CorvaneDrawIt.pc)")
export PKG_CONFIG_PATH
flags=$(pkg-config --cflags --libs CorvaneDrawIt)
echo "pkg-config --cflags --libs CorvaneDrawIt: $flags"
# shellcheck disable=SC2086  # the flags are meant to split into words
"$cxx" -std=c++17 -Wall -Wextra -Wpedantic -Werror "$here/consumer/main.cpp" $flags \
    -o "$work/pkg-config-consumer"
env -i "$work/pkg-config-consumer"

if [[ -n $with_viewer ]]; then
    echo "-- installed corvane-view"
    (cd "$work" && env -i "$prefix/bin/corvane-view" "$prefix/share/corvane-view/sample-mould.geo" \
        -o "$work/view.png" >"$work/view.log" 2>&1) || { cat "$work/view.log"; exit 1; }
    if [[ $(head -c 8 "$work/view.png" | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]; then
        echo "FAIL: the installed corvane-view wrote no PNG picture" >&2
        exit 1
    fi
    tail -n 1 "$work/view.log"

    # The installed tree copied elsewhere and the original gone: with no argument the copy's
    # corvane-view finds the copy's own sample, which is made different here so that only the
    # copy's can be the one drawn.
    echo "-- corvane-view of a copied installed tree"
    cp -a "$prefix" "$work/copied"
    mv "$prefix" "$work/prefix-moved-away"
    cat >"$work/copied/share/corvane-view/sample-mould.geo" <<'GEO'
SetFactory("OpenCASCADE");
Box(1) = {0, 0, 0, 10, 10, 10};
Physical Volume("Plastic:copied sample") = {1};
Physical Point("MeltEntrance") = {1};
GEO
    (cd "$work" && env -i "$work/copied/bin/corvane-view" --size 64x48 -o "$work/copied.png" \
        >"$work/copied.log" 2>&1) || { cat "$work/copied.log"; exit 1; }
    if ! grep -q "'Plastic:copied sample'" "$work/copied.log"; then
        echo "FAIL: the copied corvane-view did not draw the copied tree's sample:" >&2
        cat "$work/copied.log" >&2
        exit 1
    fi
    mv "$work/prefix-moved-away" "$prefix"
fi

echo "consumer test passed"
