// Sets of result codes as the support rule tables write them: kAll, kNone, Only{...} and
// AllBut{...}, whose lists hold single codes, closed spans {lo, hi} and named lists (kC1, kC2).
// The listed codes are kept as bits, so a set is a few bytes of constant data and membership
// is two comparisons and a bit test.
#ifndef CORVANE_DRAWIT_ITEMS_CODE_SET_H
#define CORVANE_DRAWIT_ITEMS_CODE_SET_H

#include <cstdint>
#include <initializer_list>

namespace CorvaneDrawIt {
namespace items {

// Codes a cell can list: 0 to kMaxListedCode. Every other int code is simply never listed, so
// "all but" holds it and "only" does not.
constexpr int kMaxListedCode = 127;

// A closed span of codes; a single code c is the span {c, c}.
struct CodeSpan {
    int lo;
    int hi;
    constexpr CodeSpan(int code) : lo(code), hi(code) {}
    constexpr CodeSpan(int first, int last) : lo(first), hi(last) {}
    constexpr bool Contains(int code) const { return lo <= code && code <= hi; }
};

// The listed codes as bits. A span that runs downwards or leaves 0 to kMaxListedCode is not
// stored but marks the bits malformed, which the tables' static_asserts reject.
struct CodeBits {
    std::uint64_t words[2];
    bool malformed;

    constexpr CodeBits() : words{0, 0}, malformed(false) {}
    constexpr void Add(const CodeSpan& span) {
        if (span.lo > span.hi || span.lo < 0 || span.hi > kMaxListedCode) {
            malformed = true;
            return;
        }
        for (int code = span.lo; code <= span.hi; ++code) {
            words[code / 64] |= std::uint64_t{1} << (code % 64);
        }
    }
    constexpr void Add(const CodeBits& other) {
        words[0] |= other.words[0];
        words[1] |= other.words[1];
        malformed = malformed || other.malformed;
    }
    constexpr bool Has(int code) const {
        return code >= 0 && code <= kMaxListedCode && ((words[code / 64] >> (code % 64)) & 1u);
    }
};

// A named list of codes that several cells share.
struct CodeList {
    CodeBits bits;
    constexpr CodeList(std::initializer_list<CodeSpan> spans) : bits() {
        for (const CodeSpan& span : spans) bits.Add(span);
    }
};

// One entry of a cell's list, as written: a code, a span or a named list.
struct CodeEntry {
    CodeBits bits;
    constexpr CodeEntry(int code) : bits() { bits.Add(CodeSpan(code)); }
    constexpr CodeEntry(int first, int last) : bits() { bits.Add(CodeSpan(first, last)); }
    constexpr CodeEntry(const CodeList& named) : bits(named.bits) {}
};

enum class CodeSetKind : unsigned char {
    kAll,          // every int code
    kNone,         // no code
    kOnly,         // exactly the listed codes
    kAllBut,       // every int code except the listed ones
    kSameAsEntry0  // entry 1 only: the codes of the row's entry 0
};

// The codes of one cell.
struct CodeSet {
    CodeSetKind kind;
    CodeBits listed;

    constexpr explicit CodeSet(CodeSetKind setKind) : kind(setKind), listed() {}
    constexpr CodeSet(CodeSetKind setKind, std::initializer_list<CodeEntry> entries)
        : kind(setKind), listed() {
        for (const CodeEntry& entry : entries) listed.Add(entry.bits);
    }

    // Whether the set holds the code. kSameAsEntry0 holds none by itself: the evaluator copies
    // entry 0 for it.
    constexpr bool Contains(int code) const {
        switch (kind) {
            case CodeSetKind::kAll:
                return true;
            case CodeSetKind::kOnly:
                return listed.Has(code);
            case CodeSetKind::kAllBut:
                return !listed.Has(code);
            case CodeSetKind::kNone:
            case CodeSetKind::kSameAsEntry0:
                break;
        }
        return false;
    }
};

struct Only : CodeSet {
    constexpr Only(std::initializer_list<CodeEntry> entries)
        : CodeSet(CodeSetKind::kOnly, entries) {}
};

struct AllBut : CodeSet {
    constexpr AllBut(std::initializer_list<CodeEntry> entries)
        : CodeSet(CodeSetKind::kAllBut, entries) {}
};

inline constexpr CodeSet kAll{CodeSetKind::kAll};
inline constexpr CodeSet kNone{CodeSetKind::kNone};
inline constexpr CodeSet kSameAsEntry0{CodeSetKind::kSameAsEntry0};

}  // namespace items
}  // namespace CorvaneDrawIt

#endif
