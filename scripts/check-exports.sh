#!/usr/bin/env bash
# Fails when the shared library exports anything but the library's own interface.
#
# Allowed among the dynamic symbols the library defines:
#   - members of the exported classes of namespace CorvaneDrawIt, with their vtables, VTTs,
#     typeinfos, typeinfo names and thunks (never anything of an anonymous namespace, nor of a
#     nested namespace: the library's namespaces are lower case, its exported classes are not);
#   - weak symbols (nm types W, V, u) of std:: and __gnu_cxx:: templates, which libstdc++ gives
#     default visibility whatever the library asks for.
# Also fails when the typeinfo of an exported class is missing: every class of the public
# headers (the meshset base, the scene and the item-type classes) must be exported.
#
# Usage: scripts/check-exports.sh path/to/libCorvaneDrawIt.so
set -euo pipefail

if [[ $# -ne 1 || ! -f "$1" ]]; then
    echo "usage: $0 LIBRARY.so" >&2
    exit 2
fi
library=$1
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

symbols=$(nm -D --defined-only -C "$library")

# Every symbol outside the allowed set, one per line, with its nm type. The name parser has its
# own test (tests/install/check-export-parser.sh).
offenders=$(printf '%s\n' "$symbols" | awk -f "$root/scripts/export-offenders.awk")

status=0
if [[ -n "$offenders" ]]; then
    echo "FAIL: $library exports symbols outside the library's interface:" >&2
    sed 's/^/  /' <<<"$offenders" >&2
    status=1
fi

# Every class of the public headers must be exported.
classes="CCorvaneMeshsetBasic CCorvaneDrawIt"
classes+=" $(sed -n 's/^ *X(\(CCorvane[A-Za-z]*\), *[0-9]*).*/\1/p' \
    "$root/include/CorvaneDrawIt/ItemTypes.h" | tr '\n' ' ')"
missing=""
for class in $classes; do
    if ! grep -qx ".* typeinfo for CorvaneDrawIt::$class" <<<"$symbols"; then
        missing+=" $class"
    fi
done
if [[ -n "$missing" ]]; then
    echo "FAIL: $library does not export the classes:$missing" >&2
    status=1
fi

if [[ $status -eq 0 ]]; then
    count=$(grep -c . <<<"$symbols")
    echo "exports ok: $count symbols, all of namespace CorvaneDrawIt or std templates;" \
        "$(wc -w <<<"$classes") classes exported"
fi
exit $status
