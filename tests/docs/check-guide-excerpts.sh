#!/usr/bin/env bash
# Fails when a code excerpt of docs/host-guide.md does not stand, line for line, in the example
# file its "<!-- from: FILE -->" marker names. The example builds with the suite, so every
# excerpt of the guide compiles.
#
# Usage: tests/docs/check-guide-excerpts.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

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
    elif [[ $line == '```cpp' ]]; then
        echo "$guide: a C++ excerpt without a \"<!-- from: FILE -->\" line before it" >&2
        failures=$((failures + 1))
    fi
done <"$guide"

if ((excerpts == 0)); then
    echo "$guide: no excerpt found" >&2
    exit 1
fi
if ((failures > 0)); then
    echo "$failures problems with the $excerpts excerpts of $guide" >&2
    exit 1
fi
echo "$guide: all $excerpts excerpts stand in the example"
