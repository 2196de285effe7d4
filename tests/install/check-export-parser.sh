#!/usr/bin/env bash
# Checks the export check's name parser (scripts/export-offenders.awk) on demangled names as GCC
# and Clang builds export them: every line of exports/allowed.txt passes, every line of
# exports/rejected.txt is reported.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
parser=$here/../../scripts/export-offenders.awk

status=0
wrongly_reported=$(awk -f "$parser" "$here/exports/allowed.txt")
if [[ -n $wrongly_reported ]]; then
    echo "FAIL: allowed symbols reported:" >&2
    sed 's/^/  /' <<<"$wrongly_reported" >&2
    status=1
fi
while IFS= read -r line; do
    if [[ -z $(awk -f "$parser" <<<"$line") ]]; then
        echo "FAIL: not reported: $line" >&2
        status=1
    fi
done <"$here/exports/rejected.txt"
if [[ $status -eq 0 ]]; then
    echo "export parser ok: $(grep -c . "$here/exports/allowed.txt") allowed," \
        "$(grep -c . "$here/exports/rejected.txt") rejected"
fi
exit $status
