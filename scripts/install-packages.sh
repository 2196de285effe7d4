#!/usr/bin/env bash
# Installs those of the given Debian packages that are not installed yet, with apt-get: as root,
# or through sudo when given --sudo. Without root and without --sudo it only names the missing
# packages (the build that needs them then says what fails). Does nothing, not even
# apt-get update, when every package is there. A package of a foreign architecture
# (name:i386) adds that architecture first. apt-get's output is shown only when it fails.
# Every script of this repository installs its packages through this one.
#
# Usage: scripts/install-packages.sh [--sudo] PACKAGE...
set -euo pipefail

use_sudo=false
if [[ ${1:-} == --sudo ]]; then
    use_sudo=true
    shift
fi

missing=()
for package in "$@"; do
    if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != 'install ok installed' ]]; then
        missing+=("$package")
    fi
done
((${#missing[@]} > 0)) || exit 0

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif $use_sudo; then
    as_root=(sudo)
else
    echo "not installed (install them as root): ${missing[*]}" >&2
    exit 0
fi

for package in "${missing[@]}"; do
    if [[ $package == *:* ]] && ! grep -qx "${package##*:}" <(dpkg --print-foreign-architectures); then
        "${as_root[@]}" dpkg --add-architecture "${package##*:}"
    fi
done

echo "installing Debian packages: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
