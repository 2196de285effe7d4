# Turns every code excerpt of a header's doc comments (the lines between `/// \code` and
# `/// \endcode`) into C++ that the test build compiles: each excerpt becomes the body of its own
# function, after a #line directive, so that a compile error names the header line. An excerpt
# may use `m`, a meshset, and `scene`, a scene; the macros it defines are undefined after it.
#
# Usage: awk -f extract-excerpts.awk HEADER > OUT.cpp
BEGIN {
    print "// Generated from the doc comments of a public header; do not edit."
    print "#include <CorvaneDrawIt/CorvaneDrawIt.h>"
    print ""
    print "#include <cstdio>"
    print "#include <map>"
    print "#include <string>"
    print "#include <vector>"
    count = 0
}

/^ *\/\/\/ *\\endcode/ {
    if (inside) {
        print "}"
        print "}  // namespace corvane_excerpt_" count
        for (name in defined) print "#undef " name
        delete defined
        inside = 0
    }
    next
}

inside {
    line = $0
    sub(/^ *\/\/\/ ?/, "", line)
    if (match(line, /^ *# *define +[A-Za-z_][A-Za-z_0-9]*/)) {
        name = substr(line, RSTART, RLENGTH)
        sub(/^ *# *define +/, "", name)
        defined[name] = 1
    }
    print line
    next
}

/^ *\/\/\/ *\\code/ {
    inside = 1
    count++
    print ""
    print "namespace corvane_excerpt_" count " {"
    print "void Excerpt([[maybe_unused]] CorvaneDrawIt::CCorvaneMeshsetBasic& m,"
    print "             [[maybe_unused]] CorvaneDrawIt::CCorvaneDrawIt& scene) {"
    print "#line " (FNR + 1) " \"" FILENAME "\""
}

END {
    if (inside) {
        print "#error an excerpt of " FILENAME " has no \\endcode"
    }
}
