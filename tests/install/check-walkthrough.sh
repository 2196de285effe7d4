#!/usr/bin/env bash
# Fails when the README's host walkthrough differs from the host the packaging tests build and
# run (tests/install/consumer/main.cpp): each README code block after a line
# "<!-- walkthrough NAME -->" must be exactly the part of main.cpp between the comments
# "// [walkthrough NAME]" and "// [/walkthrough NAME]" (without the markers' indentation), and
# every such part must be quoted.
#
# Usage: tests/install/check-walkthrough.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source_file=$root/tests/install/consumer/main.cpp
readme=$root/README.md

# The part NAME of main.cpp, its lines unindented by the indentation of its opening marker.
source_part() {
    awk -v start="// [walkthrough $1]" -v stop="// [/walkthrough $1]" '
        index($0, stop) { on = 0 }
        on { print substr($0, 1, indent) ~ /^ *$/ ? substr($0, indent + 1) : $0 }
        index($0, start) { on = 1; indent = index($0, start) - 1 }' "$source_file"
}
# The code block of the README that follows the line <!-- walkthrough NAME -->.
readme_part() {
    awk -v marker="<!-- walkthrough $1 -->" '
        $0 == marker { state = 1; next }
        state == 1 && /^```/ { state = 2; next }
        state == 2 && /^```/ { exit }
        state == 2 { print }' "$readme"
}

mapfile -t names < <(sed -n 's|^ *// \[walkthrough \([a-z-]*\)\]$|\1|p' "$source_file")
mapfile -t quoted < <(sed -n 's|^<!-- walkthrough \([a-z-]*\) -->$|\1|p' "$readme")
if [[ ${#names[@]} -eq 0 || "${names[*]}" != "${quoted[*]}" ]]; then
    echo "FAIL: main.cpp has the walkthrough parts '${names[*]}', the README quotes '${quoted[*]}'" >&2
    exit 1
fi
status=0
for name in "${names[@]}"; do
    if ! diff -u --label "main.cpp: $name" --label "README.md: $name" \
        <(source_part "$name") <(readme_part "$name"); then
        status=1
    fi
done
((status == 0)) || { echo "FAIL: the README's walkthrough differs from main.cpp" >&2; exit 1; }
echo "walkthrough: the README quotes ${names[*]} of tests/install/consumer/main.cpp exactly"
