#!/usr/bin/env bash
# Formats every tracked C++ file in place with the repository's .clang-format.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files -z '*.h' '*.hpp' '*.cpp' | xargs -0 "${CLANG_FORMAT:-clang-format}" -i
