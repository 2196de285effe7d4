#!/usr/bin/env bash
# Builds corvane-view with the library and runs the viewer's tests (label "viewer"), then renders
# the sample picture as the README's first command does. Run from anywhere; builds in
# $CORVANE_BUILD_DIR (default build-viewer) with $CORVANE_BUILD_JOBS jobs (default: all cores).
# Run as root, it first installs the Debian packages the viewer needs that are missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

scripts/install-packages.sh cmake g++ pkg-config libgtest-dev libgmsh-dev libopengl-dev libegl-dev \
  libglx-dev libx11-dev libegl-mesa0 libpng-dev libfreetype-dev fonts-dejavu-core libfontconfig-dev libcli11-dev libglm-dev \
  gmsh-doc zlib1g-dev libglfw3-dev libimgui-dev libgif-dev xvfb xauth xdotool libgl1-mesa-dri

build="${CORVANE_BUILD_DIR:-build-viewer}"
jobs="${CORVANE_BUILD_JOBS:-$(nproc)}"
cmake -S . -B "$build" -DCORVANE_DRAWIT_BUILD_VIEWER=ON -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON
cmake --build "$build" -j "$jobs" --target corvane-view test_viewer_host test_viewer_cli \
  corvane_view_make_test_models
ctest --test-dir "$build" -L viewer --output-on-failure -j "$jobs"
"$build/viewer/corvane-view" -o "$build/corvane-view.png"
