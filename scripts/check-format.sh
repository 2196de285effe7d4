#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it.
# Run scripts/format.sh to reformat them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

clang_format=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files '*.h' '*.hpp' '*.cpp')
if [[ ${#files[@]} -eq 0 ]]; then
    echo "no C++ files tracked" >&2
    exit 1
fi
if "$clang_format" --dry-run --Werror "${files[@]}"; then
    echo "format ok: ${#files[@]} files ($("$clang_format" --version))"
else
    echo "FAIL: files above are not formatted; run scripts/format.sh" >&2
    exit 1
fi
