#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and checking the library need.
# Runs apt-get as root, or through sudo otherwise.
set -euo pipefail

packages=(
    cmake make g++ binutils pkg-config   # build, nm for the export check, the .pc check
    googletest libgtest-dev libgmock-dev # tests
    libbenchmark-dev                     # benchmarks
    clang-format git                     # format check (over the tracked files)
    libgmsh-dev libosmesa6-dev libpng-dev libfreetype-dev fonts-dejavu-core  # corvane-view
    libcli11-dev libglm-dev libfontconfig-dev  # corvane-view
    gmsh-doc zlib1g-dev                  # corvane-view's tests on gmsh's tutorials and demos
)

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
