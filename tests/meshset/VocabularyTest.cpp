// The public lists hold the library's vocabulary as hosts must see it: every entry with its
// value and printed name, in order, checked against values written out here.
#include <CorvaneDrawIt/CorvaneDrawIt.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

struct Named {
    int value;
    // A std::string compares by content; with a const char* the equality below would compare
    // addresses.
    std::string name;
    bool operator==(const Named& other) const { return value == other.value && name == other.name; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Named.
// A failed comparison then prints entries such as "3 shading" instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Named& n) {
    return os << n.value << " " << n.name;
}

// The trailing comma lets a list macro expand straight into a braced initializer, one {value,
// name} pair for each entry.
#define CORVANE_TEST_NAMED(enumerator, name) {enumerator, name},

TEST(Vocabulary, RepresentationsAreListedInValueOrderWithTheirNames) {
    const std::vector<Named> listed = {CORVANE_DRAWIT_REPRESENTATIONS(CORVANE_TEST_NAMED)};
    const std::vector<Named> expected = {
        {0, "node"},         {1, "wireframe"},    {2, "feature-edge"},
        {3, "shading"},      {4, "shading-node"}, {5, "shading-wireframe"},
        {6, "result"},       {7, "result-node"},  {8, "result-wireframe"},
        {9, "model-outline"}};
    // Comparing whole vectors checks count, order, values and names together, so an entry added to
    // the public list fails until it is written out here too.
    EXPECT_EQ(listed, expected);
}

TEST(Vocabulary, ModelOutlinesAreListedInValueOrderWithTheirNames) {
    const std::vector<Named> listed = {CORVANE_DRAWIT_MODEL_OUTLINES(CORVANE_TEST_NAMED)};
    const std::vector<Named> expected = {
        {0, "none"}, {1, "feature-edge"}, {2, "wireframe"}, {3, "transparent"}};
    EXPECT_EQ(listed, expected);
}

TEST(Vocabulary, SupportEntriesAreListedInIndexOrderWithTheirNames) {
    const std::vector<Named> listed = {CORVANE_DRAWIT_SUPPORT_ENTRIES(CORVANE_TEST_NAMED)};
    const std::vector<Named> expected = {
        {0, "result-valid"},   {1, "analysis-item"},     {2, "analysis-item-mirror"},
        {3, "clipping"},       {4, "slicing"},           {5, "iso-surface"},
        {6, "result-display"}, {7, "wireframe-overlay"}, {8, "color-mapping"}};
    EXPECT_EQ(listed, expected);
    // The count is a constant apart from the list, so a new entry must raise both.
    EXPECT_EQ(kFunctionSupportCount, 9);
}

TEST(Vocabulary, ElementShapesCarryTheirMoabTypeAndCornerCount) {
    struct Shape {
        std::string name;
        int type, corners;
        bool operator==(const Shape& o) const {
            return name == o.name && type == o.type && corners == o.corners;
        }
    };
// This list passes three arguments for each entry, so it needs its own macro; #Shape turns the
// bare shape token into the string that is compared.
#define CORVANE_TEST_SHAPE(Shape, type, corners) {#Shape, type, corners},
    const std::vector<Shape> listed = {CORVANE_DRAWIT_ELEMENT_SHAPES(CORVANE_TEST_SHAPE)};
#undef CORVANE_TEST_SHAPE
    // MOAB's numbering: Tri 2, Quad 3, Tet 5, Pyramid 6, Prism 7, Hex 9.
    const std::vector<Shape> expected = {{"Tri", 2, 3},     {"Quad", 3, 4},  {"Tet", 5, 4},
                                         {"Pyramid", 6, 5}, {"Prism", 7, 6}, {"Hex", 9, 8}};
    // This must be an ASSERT: the loop indexes both vectors by the size of the first, and a longer
    // list would read past the end of expected.
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        // Shape has no stream operator, so the values found are written into the message by hand.
        EXPECT_TRUE(listed[i] == expected[i])
            << listed[i].name << " " << listed[i].type << " " << listed[i].corners;
    }
}

TEST(Vocabulary, ItemTypeCodesAndTheOpaqueAlpha) {
    EXPECT_EQ(kItemTypeCodeCount, 36);
    EXPECT_EQ(kOpaqueAlpha, 255);
}

#undef CORVANE_TEST_NAMED

}  // namespace
}  // namespace corvane_test
