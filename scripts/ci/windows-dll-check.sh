#!/usr/bin/env bash
# Checks a 32-bit MinGW build of the library from its binaries:
#   - CorvaneDrawIt.dll is a 32-bit (pe-i386) DLL;
#   - its export table holds exactly the classes and functions the public headers mark
#     CORVANE_DRAWIT_API: every exported name demangles to a member, vtable, typeinfo or thunk
#     of one of those classes in namespace CorvaneDrawIt, or to one of those functions, and
#     every such class and function is exported;
#   - the import library names CorvaneDrawIt.dll and imports exactly what the DLL exports;
#   - the DLL imports only Windows' own DLLs and the MinGW runtime's shared unwinder
#     (libgcc_s_dw2-1.dll, with libwinpthread-1.dll), which a host's exceptions need to unwind
#     through the DLL, and no C++ standard library DLL; every program given imports only those
#     and CorvaneDrawIt.dll (a program that calls nothing of the library, such as the built-in
#     layer's tests, does not import it at all).
#
#   scripts/ci/windows-dll-check.sh BUILD_DIR [PROGRAM.exe...]
set -euo pipefail

triplet=i686-w64-mingw32
objdump=${triplet}-objdump
nm=${triplet}-nm
dlltool=${triplet}-dlltool
cxx=${triplet}-g++-posix
cxxfilt=${triplet}-c++filt

# The DLLs a Windows host has without installing anything: the kernel and the C runtime that
# MinGW-w64 links against (msvcrt here; ucrtbase and its api-ms-win-crt forwarders for a UCRT
# toolchain).
system_dll_pattern='^(kernel32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\.dll$'
# The MinGW runtime DLLs installed beside CorvaneDrawIt.dll: the shared unwinder and the threads
# it uses.
runtime_dll_pattern='^(libgcc_s_dw2-1|libwinpthread-1)\.dll$'

build_dir=${1:?usage: $0 BUILD_DIR [PROGRAM.exe...]}
shift
root=$(cd "$(dirname "$0")/../.." && pwd)
dll=$build_dir/bin/CorvaneDrawIt.dll
implib=$build_dir/src/libCorvaneDrawIt.dll.a
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[[ -f $dll ]] || { echo "FAIL: no $dll" >&2; exit 1; }
[[ -f $implib ]] || { echo "FAIL: no $implib" >&2; exit 1; }

"$objdump" -p "$dll" >"$work/dll.txt"

# ---- 32-bit ----
if ! grep -q 'file format pei-i386' "$work/dll.txt"; then
    fail "$dll is not a 32-bit Windows DLL: $(grep -m1 'file format' "$work/dll.txt")"
fi

# ---- Exports ----
# The classes the headers export: preprocess the umbrella header as the library build sees it.
"$cxx" -std=c++17 -E -DCORVANE_DRAWIT_BUILDING -I"$root/include" -I"$root/compat" \
    "$root/include/CorvaneDrawIt/CorvaneDrawIt.h" |
    grep -oE '(class|struct) +__attribute__\(\(dllexport\)\) +[A-Za-z_][A-Za-z_0-9]*' |
    awk '{print $NF}' | sort -u >"$work/declared.txt"
[[ -s $work/declared.txt ]] || fail "no class in the public headers carries CORVANE_DRAWIT_API"
# The functions of namespace CorvaneDrawIt that carry it, by name.
"$cxx" -std=c++17 -E -DCORVANE_DRAWIT_BUILDING -I"$root/include" -I"$root/compat" \
    "$root/include/CorvaneDrawIt/CorvaneDrawIt.h" |
    grep -oE '__attribute__\(\(dllexport\)\) +[A-Za-z_][A-Za-z_0-9]* +[A-Za-z_][A-Za-z_0-9]* *\(' |
    sed -E 's/ *\($//' | awk '{print $NF "()"}' >>"$work/declared.txt"
sort -u -o "$work/declared.txt" "$work/declared.txt"

# The export table's names, one a line, in the section objdump prints after the address table.
awk '/^\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
     on && /^[ \t]*$/ {on = 0}
     on {print $NF}' "$work/dll.txt" | sort -u >"$work/exports.txt"
[[ -s $work/exports.txt ]] || fail "$dll exports nothing"

# Each exported name, demangled, names the class it belongs to; anything else is a stray.
"$cxxfilt" --no-strip-underscore <"$work/exports.txt" >"$work/demangled.txt"
paste "$work/exports.txt" "$work/demangled.txt" | awk -F'\t' '
    {
        name = $2
        sub(/^(vtable|typeinfo|typeinfo name|VTT|construction vtable) for /, "", name)
        sub(/^(non-virtual|virtual|covariant return) thunk to /, "", name)
        if (name !~ /^CorvaneDrawIt::[A-Za-z_][A-Za-z_0-9]*(::|\(|$)/) {
            print "STRAY\t" $1 "\t" $2
            next
        }
        sub(/^CorvaneDrawIt::/, "", name)
        # A function of the namespace itself is named with an empty argument list.
        if (name ~ /^[A-Za-z_][A-Za-z_0-9]*\(/) sub(/\(.*$/, "()", name)
        sub(/::.*$/, "", name)
        print "CLASS\t" name "\t" $2
    }' >"$work/classified.txt"
while IFS=$'\t' read -r mangled demangled; do
    fail "export of something other than an exported class: $mangled ($demangled)"
done < <(awk -F'\t' '$1 == "STRAY" {print $2 "\t" $3}' "$work/classified.txt")
awk -F'\t' '$1 == "CLASS" {print $2}' "$work/classified.txt" | sort -u >"$work/exported.txt"
while read -r name; do
    fail "$name is exported but carries no CORVANE_DRAWIT_API"
done < <(comm -13 "$work/declared.txt" "$work/exported.txt")
while read -r name; do
    fail "$name carries CORVANE_DRAWIT_API but the DLL exports nothing of it"
done < <(comm -23 "$work/declared.txt" "$work/exported.txt")

# ---- Import library ----
if [[ $("$dlltool" -I "$implib") != CorvaneDrawIt.dll ]]; then
    fail "$implib does not name CorvaneDrawIt.dll"
fi
# Its __imp_ symbols carry the 32-bit decoration (one more leading underscore than the export).
"$nm" "$implib" 2>/dev/null | awk '$2 == "I" && $3 ~ /^__imp__/ {print substr($3, 8)}' |
    sort -u >"$work/implib.txt"
if ! cmp -s "$work/exports.txt" "$work/implib.txt"; then
    fail "$implib does not import exactly what $dll exports:"
    diff "$work/exports.txt" "$work/implib.txt" >&2 || true
fi

# ---- Imported DLLs ----
# Prints the DLLs a PE file imports, one a line.
imported_dlls() {
    "$objdump" -p "$1" | awk '/DLL Name:/ {print $3}'
}
check_imports() {
    local file=$1 allowed=$2 dll_name
    while read -r dll_name; do
        if ! grep -qiE "$allowed" <<<"$dll_name"; then
            fail "$file imports $dll_name, which is neither a Windows system DLL nor the" \
                "MinGW runtime installed beside CorvaneDrawIt.dll"
        fi
    done < <(imported_dlls "$file")
}
check_imports "$dll" "$system_dll_pattern|$runtime_dll_pattern"
for program in "$@"; do
    check_imports "$program" "$system_dll_pattern|$runtime_dll_pattern|^CorvaneDrawIt\.dll$"
done

echo "CorvaneDrawIt.dll: $(wc -l <"$work/exports.txt") exports of $(wc -l <"$work/declared.txt")" \
    "classes and functions; imports $(imported_dlls "$dll" | sort -u | paste -sd' ')"
if ((failures > 0)); then
    echo "windows-dll-check: $failures failure(s)" >&2
    exit 1
fi
echo "windows-dll-check: passed"
