# Reads `nm -D --defined-only -C` output and prints every symbol outside the library's
# interface, one per line with its nm type (see scripts/check-exports.sh for what is allowed).

# The symbolic operator names, longest first, so that `operator==<T>` is read as `==` followed by
# template arguments and `operator<<=` as one name.
BEGIN {
    nOps = split("->* <<= >>= <=> () [] -> << >> <= >= == != && || ++ -- += -= *= /= %= &= |= ^= " \
                 "< > + - * / % ^ & | ~ ! = ,", ops, " ")
}

# Replaces each symbolic operator name by `operatorX` (its brackets are neither template nor
# argument brackets) and joins a word operator to its word (`operatorXnew`).
function maskOperators(s,    out, at, rest, i, prev) {
    out = ""
    while ((at = index(s, "operator")) > 0) {
        prev = at > 1 ? substr(s, at - 1, 1) : ""
        out = out substr(s, 1, at + 7)
        s = substr(s, at + 8)
        if (prev ~ /[A-Za-z0-9_]/) continue
        if (s ~ /^ [A-Za-z_]/) {  # operator new, operator delete, conversions
            out = out "X"
            s = substr(s, 2)
            continue
        }
        rest = s
        for (i = 1; i <= nOps; i++) {
            if (index(rest, ops[i]) == 1) {
                out = substr(out, 1, length(out) - 8) "operatorX"
                s = substr(rest, length(ops[i]) + 1)
                sub(/^ </, "<", s)  # and `operator< <T>` for template arguments
                break
            }
        }
    }
    return out s
}

# The qualified name a symbol belongs to: without the vtable/typeinfo/thunk prefix, the return
# type (a function-pointer return type `R (*NAME(ARGS))(ARGS2)` included) and the argument list.
function owner(s,    prefixes, n, i, depth, c, nameStart) {
    n = split("vtable for |VTT for |construction vtable for |typeinfo for |typeinfo name for |" \
              "non-virtual thunk to |virtual thunk to |covariant return thunk to |" \
              "guard variable for |reference temporary for ", prefixes, "|")
    for (i = 1; i <= n; i++) {
        if (prefixes[i] != "" && index(s, prefixes[i]) == 1) s = substr(s, length(prefixes[i]) + 1)
    }
    s = maskOperators(s)
    depth = 0
    nameStart = 1
    for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c == "<" || c == "[" || (c == "(" && depth > 0)) {
            depth++
        } else if (c == ">" || c == "]" || c == ")") {
            depth--
        } else if (c == "(") {
            # A `(*` or `(&` at the top level opens the declarator of a function returning a
            # function pointer: the name follows the stars and ampersands.
            if (substr(s, i + 1, 1) ~ /[*&]/) {
                while (substr(s, i + 1, 1) ~ /[*&]/) i++
                nameStart = i + 1
                continue
            }
            return substr(s, nameStart, i - nameStart)
        } else if (c == " " && depth == 0) {
            nameStart = i + 1
        }
    }
    return substr(s, nameStart)
}

NF < 3 { next }
{
    type = $2
    name = $0
    sub(/^[0-9a-fA-F]* *[A-Za-z] /, "", name)
    if (name ~ /\(anonymous namespace\)/) { print type " " name; next }
    o = owner(name)
    if (o ~ /^CorvaneDrawIt::[A-Z]/) next
    if ((type == "W" || type == "V" || type == "u") && o ~ /^(std|__gnu_cxx)::/) next
    print type " " name
}
