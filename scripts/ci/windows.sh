#!/usr/bin/env bash
# Builds CorvaneDrawIt.dll for 32-bit Windows with Debian's MinGW-w64 cross compiler, checks its
# export and import tables, and runs the whole test suite and the example host under Wine,
# headless. Fails on any failure. Run from anywhere; builds in build-win32/ of the repository
# (or $CORVANE_BUILD_DIR) with $CORVANE_BUILD_JOBS jobs (default: all cores). Installs its
# missing Debian packages when run as root.
#
#   scripts/ci/windows.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build_dir=${CORVANE_BUILD_DIR:-build-win32}
toolchain=$root/cmake/toolchains/mingw-w64-i686.cmake
packages=(cmake googletest g++-mingw-w64-i686-posix wine wine32:i386)
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}
start=$SECONDS

step() {
    echo "== windows: $* ($((SECONDS - start)) s)"
}

scripts/install-packages.sh "${packages[@]}"
for tool in cmake i686-w64-mingw32-g++-posix wine wineserver; do
    command -v "$tool" >/dev/null ||
        { echo "windows: $tool is missing; install: ${packages[*]}" >&2; exit 1; }
done

# ---- Build ----
step "configuring $build_dir"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build_dir" "${generator[@]}" --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON
step "building"
cmake --build "$build_dir" -j "$jobs"

# ---- Binaries ----
step "checking the DLL's exports and imports"
shopt -s nullglob
programs=("$build_dir"/bin/*.exe)
shopt -u nullglob
scripts/ci/windows-dll-check.sh "$build_dir" "${programs[@]}"
# The example host (run by ctest below) must be there and load the DLL, as a viewer would.
example=$build_dir/bin/corvane-example.exe
if [[ -f examples/CMakeLists.txt ]]; then
    grep -q 'DLL Name: CorvaneDrawIt.dll' <<<"$(i686-w64-mingw32-objdump -p "$example")" ||
        { echo "FAIL: $example does not load CorvaneDrawIt.dll" >&2; exit 1; }
fi

# ---- Wine ----
# A fresh prefix of its own, no display, no Wine chatter. A persistent server, and the services
# wineboot starts, live outside ctest's output pipes: a service started by a test would hold
# ctest's pipe open until the server exits, seconds after each program.
step "creating a Wine prefix"
export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/corvane-wine.XXXXXX")
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-windows.XXXXXX")
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX" "$work"
}
trap cleanup EXIT
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot -i </dev/null >/dev/null 2>&1

# ---- Tests ----
step "running the tests under Wine"
ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j "$jobs"

# ---- A host outside the tree, against the installed package ----
# What a Windows host links: the headers, the import library and the CMake package from the
# install tree, and the DLLs of the install's bin/ (CorvaneDrawIt.dll and the MinGW runtime it
# loads) beside the program.
step "building a host against the installed package"
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
cmake -S tests/install/consumer -B "$work/consumer" "${generator[@]}" --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCorvaneDrawIt_DIR="$work/prefix/lib/cmake/CorvaneDrawIt"
cmake --build "$work/consumer" >/dev/null
cp "$work/prefix/bin/"*.dll "$work/consumer/"
scripts/ci/windows-dll-check.sh "$build_dir" "$work/consumer/corvane-consumer.exe" >/dev/null
cmake/toolchains/wine-run.sh "$work/consumer/corvane-consumer.exe"

step "done"
