#!/usr/bin/env bash
# Builds corvane-view with the library and runs the viewer's tests (label "viewer"), then renders
# the sample picture as the README's first command does. Run from the repository root. In CI
# (CI=true) or as root it first installs the Debian packages the viewer needs.
set -euo pipefail

packages=(cmake g++ pkg-config libgtest-dev libgmsh-dev libosmesa6-dev libpng-dev
          libfreetype-dev fonts-dejavu-core libcli11-dev libglm-dev
          libfontconfig-dev gmsh-doc zlib1g-dev)
if [[ "${CI:-}" == "true" || "$(id -u)" -eq 0 ]]; then
  missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
fi

build="${VIEWER_BUILD_DIR:-build-viewer}"
cmake -S . -B "$build" -DCORVANE_DRAWIT_BUILD_VIEWER=ON -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON
cmake --build "$build" -j2 --target corvane-view test_viewer_host test_viewer_cli \
  corvane_view_make_test_models
ctest --test-dir "$build" -L viewer --output-on-failure -j2
"$build/viewer/corvane-view" -o "$build/corvane-view.png"
