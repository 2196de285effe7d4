#!/usr/bin/env bash
# CI check of the documentation: builds the API reference (the docs target: Doxygen over the
# public headers, every warning an error, an undocumented public member included), then checks
# that every code excerpt of docs/host-guide.md still stands, line for line, in the example file
# its "from:" marker names. Installs its missing Debian packages first when run as root.
#
# Usage: scripts/ci/docs.sh   (builds in $CORVANE_BUILD_DIR, default build/docs-ci)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

scripts/install-packages.sh cmake make g++ doxygen

build_dir=${CORVANE_BUILD_DIR:-build/docs-ci}
cmake -S . -B "$build_dir" -DCORVANE_DRAWIT_BUILD_TESTS=OFF -DCORVANE_DRAWIT_BUILD_EXAMPLES=OFF \
    -DCORVANE_DRAWIT_BUILD_BENCHMARKS=OFF -DCORVANE_DRAWIT_BUILD_VIEWER=OFF >/dev/null
cmake --build "$build_dir" --target docs
echo "API reference: $build_dir/docs/html/index.html"

# Each excerpt is the fenced block after a "<!-- from: FILE -->" line; it must appear in FILE as
# consecutive lines.
guide=docs/host-guide.md
failures=0
excerpts=0
source_file=""
in_block=false
block=""
while IFS= read -r line || [[ -n $line ]]; do
    if [[ $in_block == true ]]; then
        if [[ $line == '```' ]]; then
            in_block=false
            excerpts=$((excerpts + 1))
            if [[ ! -f $source_file ]]; then
                echo "$guide: excerpt $excerpts names a missing file: $source_file" >&2
                failures=$((failures + 1))
            elif [[ $(<"$source_file") != *"$block"* ]]; then
                echo "$guide: excerpt $excerpts is not in $source_file:" >&2
                printf '%s\n' "$block" >&2
                failures=$((failures + 1))
            fi
            source_file=""
        else
            block+=${block:+$'\n'}$line
        fi
    elif [[ $line =~ ^\<\!--\ from:\ (.+)\ --\>$ ]]; then
        source_file=${BASH_REMATCH[1]}
    elif [[ -n $source_file && $line == '```cpp' ]]; then
        in_block=true
        block=""
    fi
done <"$guide"

if ((excerpts == 0)); then
    echo "$guide: no excerpt found" >&2
    exit 1
fi
if ((failures > 0)); then
    echo "$failures of $excerpts excerpts of $guide do not match the example" >&2
    exit 1
fi
echo "$guide: all $excerpts excerpts stand in the example"
