#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and checking the library need (those
# not installed yet), as root or through sudo otherwise.
set -euo pipefail

packages=(
    cmake make g++ binutils pkg-config   # build, nm and readelf for the packaging checks, the .pc
    googletest libgtest-dev libgmock-dev # tests
    libbenchmark-dev                     # benchmarks
    clang-format git                     # format check (over the tracked files)
    doxygen                              # API reference (the docs target)
    libgmsh-dev libpng-dev libfreetype-dev fonts-dejavu-core  # corvane-view
    libcli11-dev libglm-dev libfontconfig-dev  # corvane-view
    gmsh-doc zlib1g-dev                  # corvane-view's tests on gmsh's tutorials and demos
    libglfw3-dev libimgui-dev libgif-dev # corvane-view: window, panels, animation
    libopengl-dev libegl-dev libglx-dev libx11-dev  # corvane-view: OpenGL through libglvnd, EGL, GLX
    libegl-mesa0 libgl1-mesa-dri         # corvane-view: Mesa's EGL and llvmpipe, no display needed
    xvfb xauth xdotool                   # corvane-view: window tests on a virtual display, real input
)

"$(dirname "${BASH_SOURCE[0]}")/install-packages.sh" --sudo "${packages[@]}"
