#!/usr/bin/env bash
# Checks that the folders of viewer/ form layers: every #include "folder/File.h" of a file in
# viewer/ names its own folder or one listed before it in viewer/layers.txt, and every folder
# with sources is listed there; main.cpp may include every folder. The tests and the benchmark
# (viewer/tests, viewer/bench) use the viewer from outside and are not checked. Prints each
# back-arrow as "file: #include "..." (folder above folder)" and fails when there is one.
#
# Usage: scripts/ci/viewer-layers.sh [VIEWER_DIR]   (default: the viewer/ of this checkout)
set -euo pipefail

viewer=${1:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/../../viewer" && pwd)"}
declare -A rank
count=0
while read -r folder _; do
    [[ -z $folder || $folder == \#* ]] && continue
    rank[$folder]=$count
    count=$((count + 1))
done <"$viewer/layers.txt"

faults=0
fault() {
    echo "$1"
    faults=$((faults + 1))
}

while IFS= read -r file; do
    relative=${file#"$viewer"/}
    if [[ $relative == */* ]]; then
        folder=${relative%%/*}
        if [[ -z ${rank[$folder]+set} ]]; then
            fault "$relative: the folder $folder/ is not listed in viewer/layers.txt"
            continue
        fi
        own=${rank[$folder]}
    else
        folder=main own=$count  # main.cpp: above every folder
    fi
    while IFS= read -r include; do
        target=${include%%/*}
        [[ $include == */* && -n ${rank[$target]+set} ]] || continue  # not a viewer folder
        if ((rank[$target] > own)); then
            fault "$relative: #include \"$include\" ($target/ is above $folder/)"
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$viewer" \( -path "$viewer/tests" -o -path "$viewer/bench" \) -prune -o \
    -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort)

if ((faults > 0)); then
    echo "viewer layers: $faults include(s) break the order of viewer/layers.txt" >&2
    exit 1
fi
echo "viewer layers: every include of viewer/ follows viewer/layers.txt"
