// Sets of result codes as the support rule tables write them: kAll, kNone, Only{...} and
// AllBut{...}, whose lists hold single codes, closed spans {lo, hi} and named lists (kC1, kC2).
// Everything is constexpr data; membership is a short loop of integer comparisons.
#ifndef CORVANE_DRAWIT_ITEMS_CODE_SET_H
#define CORVANE_DRAWIT_ITEMS_CODE_SET_H

#include <initializer_list>

namespace CorvaneDrawIt {
namespace items {

// A closed span of codes; a single code c is the span {c, c}.
struct CodeSpan {
    int lo;
    int hi;
    constexpr CodeSpan() : lo(0), hi(-1) {}
    constexpr CodeSpan(int code) : lo(code), hi(code) {}
    constexpr CodeSpan(int first, int last) : lo(first), hi(last) {}
    constexpr bool Contains(int code) const { return lo <= code && code <= hi; }
};

// A named list of codes that several cells share.
struct CodeList {
    static constexpr int kCapacity = 16;
    CodeSpan spans[kCapacity];
    int count;
    // A list longer than kCapacity does not compile (the store runs past the array).
    constexpr CodeList(std::initializer_list<CodeSpan> list) : spans{}, count(0) {
        for (const CodeSpan& span : list) spans[count++] = span;
    }
    constexpr bool Contains(int code) const {
        for (int i = 0; i < count; ++i) {
            if (spans[i].Contains(code)) return true;
        }
        return false;
    }
};

// One entry of a cell's list: a code, a span or a named list.
// (A flag tells a named list apart, since GCC's sanitizer builds cannot compare the address of
// a constant with null at compile time.)
struct CodeEntry {
    CodeSpan span;
    const CodeList* list;
    bool isList;
    constexpr CodeEntry() : span(), list(nullptr), isList(false) {}
    constexpr CodeEntry(int code) : span(code), list(nullptr), isList(false) {}
    constexpr CodeEntry(int first, int last) : span(first, last), list(nullptr), isList(false) {}
    constexpr CodeEntry(const CodeList& named) : span(), list(&named), isList(true) {}
    constexpr bool Contains(int code) const {
        return isList ? list->Contains(code) : span.Contains(code);
    }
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
    // The longest cell lists 13 codes.
    static constexpr int kCapacity = 13;
    CodeSetKind kind;
    int count;
    CodeEntry entries[kCapacity];

    constexpr explicit CodeSet(CodeSetKind setKind) : kind(setKind), count(0), entries{} {}
    constexpr CodeSet(CodeSetKind setKind, std::initializer_list<CodeEntry> list)
        : kind(setKind), count(0), entries{} {
        for (const CodeEntry& entry : list) entries[count++] = entry;
    }

    constexpr bool Listed(int code) const {
        for (int i = 0; i < count; ++i) {
            if (entries[i].Contains(code)) return true;
        }
        return false;
    }
    // Whether the set holds the code. kSameAsEntry0 holds none by itself: the evaluator copies
    // entry 0 for it.
    constexpr bool Contains(int code) const {
        switch (kind) {
            case CodeSetKind::kAll:
                return true;
            case CodeSetKind::kOnly:
                return Listed(code);
            case CodeSetKind::kAllBut:
                return !Listed(code);
            case CodeSetKind::kNone:
            case CodeSetKind::kSameAsEntry0:
                break;
        }
        return false;
    }
};

struct Only : CodeSet {
    constexpr Only(std::initializer_list<CodeEntry> list) : CodeSet(CodeSetKind::kOnly, list) {}
};

struct AllBut : CodeSet {
    constexpr AllBut(std::initializer_list<CodeEntry> list)
        : CodeSet(CodeSetKind::kAllBut, list) {}
};

inline constexpr CodeSet kAll{CodeSetKind::kAll};
inline constexpr CodeSet kNone{CodeSetKind::kNone};
inline constexpr CodeSet kSameAsEntry0{CodeSetKind::kSameAsEntry0};

}  // namespace items
}  // namespace CorvaneDrawIt

#endif
