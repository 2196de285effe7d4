// The 26 item-type classes as their table gives them: code, the colours and visibility their
// SetAttribute writes, and their shell and solid rule sets; plus a way to run one check on
// every class.
#ifndef CORVANE_TEST_EXPECTED_ITEMS_H
#define CORVANE_TEST_EXPECTED_ITEMS_H

#include "ExpectedRules.h"
#include "RecordingMeshset.h"

#include <gtest/gtest.h>

#include <CorvaneDrawIt/CorvaneDrawIt.h>

namespace corvane_test {

struct Rgb {
    unsigned char r, g, b;
};

struct ExpectedItem {
    const char* className;
    int code;
    Rgb modelColor;
    Rgb edgeColor;
    Rgb featureEdgeColor;
    bool visible;
    const TextRuleSet* shellRules;
    const TextRuleSet* solidRules;
};

extern const ExpectedItem kExpectedItems[26];

// The row of a class; fails the current test and gives the first row when there is none.
const ExpectedItem& ExpectedItemFor(const char* className);

// A test host for one item-type class. Final, since the library's destructors are not virtual.
template <class ItemType>
class Item final : public Recording<ItemType> {
public:
    using Recording<ItemType>::Recording;
};

// Runs check(tag, expected) for every item-type class, tag being a null ItemType*.
template <class Check>
void ForEachItemType(Check&& check) {
#define CORVANE_TEST_VISIT_ITEM_TYPE(Name, code)                                   \
    {                                                                              \
        SCOPED_TRACE(#Name);                                                       \
        check(static_cast<CorvaneDrawIt::Name*>(nullptr), ExpectedItemFor(#Name)); \
    }
    CORVANE_DRAWIT_ITEM_TYPES(CORVANE_TEST_VISIT_ITEM_TYPE)
#undef CORVANE_TEST_VISIT_ITEM_TYPE
}

}  // namespace corvane_test

#endif
