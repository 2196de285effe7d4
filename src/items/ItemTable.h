// The item table: one row per item-type class with its code, the default attributes its
// SetAttribute writes, its shell and solid rule sets and whether its main constructor hides
// the tips. Every other default is shared by all classes (CCorvaneMeshsetBasic).
#ifndef CORVANE_DRAWIT_ITEMS_ITEM_TABLE_H
#define CORVANE_DRAWIT_ITEMS_ITEM_TABLE_H

#include "items/ShellRules.h"
#include "items/SolidRules.h"

#include <CorvaneDrawIt/ItemTypes.h>

namespace CorvaneDrawIt {
namespace items {

// Red, green, blue.
struct Rgb {
    // The values sit in an array inside a struct so that a colour can be copied and nested in a
    // constant row. The table's {255, 0, 0} fills the array by brace elision, and a component
    // above 255 or below 0 there is a narrowing conversion that does not compile.
    unsigned char rgb[3];
};

// The edge and feature-edge colours most item types share.
inline constexpr Rgb kCommonEdge = {{0, 0, 102}};
// Shared by every row except CCorvaneExtremesRegion, so a change here recolours all the others at
// once.
inline constexpr Rgb kCommonFeatureEdge = {{128, 128, 128}};

// Rows are filled by position, so the field order must match the table. The three colours share
// one type, as do the two rule pointers, so swapping two of them still compiles and no check below
// notices.
struct ItemTypeRow {
    // Must match the class list's spelling exactly: the checks below compare it with the
    // stringised class name.
    const char* className;
    // The lookup key, not the row's position: the codes have gaps, so code 3 stands at index 2.
    int code;
    Rgb modelColor;
    Rgb edgeColor;
    Rgb featureEdgeColor;
    bool visible;
    // Points to a rule set that several rows may share, so editing one set affects each row that
    // names it. A row without rules points to kEmptyRules rather than holding null.
    const RuleSet* shellRules;
    const RuleSet* solidRules;
    // True for CCorvaneAirTrap alone.
    bool mainConstructorHidesTips;
};

// clang-format off
// Each row:
//   class                        code  model colour     edge colour    feature edge        visible
//   shell rules                  solid rules                           main ctor hides tips
inline constexpr ItemTypeRow kItemTypeTable[] = {
    {"CCorvaneMeltEntrance",      0,    {255, 0, 0},     kCommonEdge,   kCommonFeatureEdge, true,
     &kOverlayOnlyRules,          &kOverlayOnlyRules,                   false},
    {"CCorvaneGasInlet",          1,    {98, 255, 255},  kCommonEdge,   kCommonFeatureEdge, true,
     &kOverlayOnlyRules,          &kOverlayOnlyRules,                   false},
    {"CCorvanePlastic",           3,    {255, 255, 198}, kCommonEdge,   kCommonFeatureEdge, true,
     &kPlasticShellRules,         &kPlasticSolidRules,                  false},
    {"CCorvaneOverflow",          4,    {255, 255, 120}, kCommonEdge,   kCommonFeatureEdge, true,
     &kEmptyRules,                &kOverflowSolidRules,                 false},
    {"CCorvaneColdRunner",        5,    {170, 170, 255}, kCommonEdge,   kCommonFeatureEdge, true,
     &kRunnerShellRules,          &kColdRunnerSolidRules,               false},
    {"CCorvaneHotRunner",         6,    {255, 127, 60},  kCommonEdge,   kCommonFeatureEdge, true,
     &kRunnerShellRules,          &kHotRunnerSolidRules,                false},
    {"CCorvaneCoolantChannel",    7,    {0, 164, 242},   kCommonEdge,   kCommonFeatureEdge, false,
     &kCoolingShellRules,         &kCoolingSolidRules,                  false},
    {"CCorvaneHose",              8,    {128, 128, 128}, kCommonEdge,   kCommonFeatureEdge, false,
     &kOverlayOnlyRules,          &kBoundarySolidRules,                 false},
    {"CCorvaneHeatingRod",        9,    {178, 34, 34},   kCommonEdge,   kCommonFeatureEdge, false,
     &kCoolingShellRules,         &kCoolingSolidRules,                  false},
    {"CCorvaneMeltChannel",       10,   {255, 255, 198}, kCommonEdge,   kCommonFeatureEdge, true,
     &kRunnerShellRules,          &kEmptyRules,                         false},
    {"CCorvaneGasChannel",        11,   {0, 255, 255},   kCommonEdge,   kCommonFeatureEdge, true,
     &kRunnerShellRules,          &kEmptyRules,                         false},
    {"CCorvanePartInsert",        12,   {213, 67, 67},   kCommonEdge,   kCommonFeatureEdge, true,
     &kPartInsertShellRules,      &kPartInsertSolidRules,               false},
    {"CCorvaneMoldInsert",        13,   {64, 0, 64},     kCommonEdge,   kCommonFeatureEdge, false,
     &kOverlayOnlyRules,          &kMoldInsertSolidRules,               false},
    {"CCorvaneWire",              14,   {166, 166, 0},   kCommonEdge,   kCommonFeatureEdge, true,
     &kOverlayOnlyRules,          &kWireSolidRules,                     false},
    {"CCorvaneMoldBase",          16,   {192, 192, 192}, kCommonEdge,   kCommonFeatureEdge, false,
     &kOverlayOnlyRules,          &kMoldBaseSolidRules,                 false},
    {"CCorvaneAirTrap",           17,   {0, 255, 255},   {0, 64, 64},   kCommonFeatureEdge, false,
     &kEmptyRules,                &kEmptyRules,                         true},
    {"CCorvaneWeldingLine",       18,   {255, 0, 0},     {255, 0, 0},   kCommonFeatureEdge, false,
     &kEmptyRules,                &kEmptyRules,                         false},
    {"CCorvaneExtremesRegion",    21,   {128, 64, 0},    {0, 0, 0},     {255, 255, 255},    false,
     &kOverlayOnlyRules,          &kBoundarySolidRules,                 false},
    {"CCorvaneValveGate",         22,   {139, 0, 0},     kCommonEdge,   kCommonFeatureEdge, false,
     &kOverlayOnlyRules,          &kBoundarySolidRules,                 false},
    {"CCorvaneSymmetry",          24,   {128, 0, 128},   kCommonEdge,   kCommonFeatureEdge, false,
     &kOverlayOnlyRules,          &kBoundarySolidRules,                 false},
    {"CCorvaneSensorNode",        25,   {255, 0, 255},   {64, 0, 64},   kCommonFeatureEdge, false,
     &kEmptyRules,                &kEmptyRules,                         false},
    {"CCorvaneFixedNode",         26,   {64, 128, 128},  kCommonEdge,   kCommonFeatureEdge, false,
     &kEmptyRules,                &kEmptyRules,                         false},
    {"CCorvaneMeasureNode",       27,   {0, 255, 0},     kCommonEdge,   kCommonFeatureEdge, false,
     &kEmptyRules,                &kEmptyRules,                         false},
    {"CCorvaneElementBC",         31,   {255, 85, 0},    kCommonEdge,   kCommonFeatureEdge, false,
     &kOverlayOnlyRules,          &kBoundarySolidRules,                 false},
    {"CCorvaneOpticsBC",          32,   {255, 170, 0},   kCommonEdge,   kCommonFeatureEdge, false,
     &kOverlayOnlyRules,          &kBoundarySolidRules,                 false},
    {"CCorvaneCompressionRegion", 34,   {255, 128, 0},   kCommonEdge,   kCommonFeatureEdge, false,
     &kOverlayOnlyRules,          &kBoundarySolidRules,                 false},
};
// clang-format on

constexpr int kItemTypeRowCount =
    static_cast<int>(sizeof(kItemTypeTable) / sizeof(kItemTypeTable[0]));

// The row index of an item type code; -1 when the code has no row.
constexpr int FindItemTypeRow(int code) {
    // The scan returns the first match: code 7 gives index 6, while code 2 matches no row. A
    // second row under the same code would never be reached.
    for (int i = 0; i < kItemTypeRowCount; ++i) {
        if (kItemTypeTable[i].code == code) return i;
    }
    // Not a valid index, so callers must test for it before they subscript the table.
    return -1;
}

// Compares two names in a constant expression, which std::strcmp does not allow. Both pointers
// must be non-null and the strings null-terminated.
constexpr bool SameName(const char* a, const char* b) {
    // Testing only a for its end is enough: if b ends first, its terminator differs from the
    // current character of a and the loop stops before reading past it.
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    // Equal here only when both strings ended together. A name that is merely a prefix of the
    // other compares its terminator with a real character and gives false.
    return *a == *b;
}

// The table and the class list agree: one row per class, under the class's code and name.
#define CORVANE_DRAWIT_COUNT_ITEM_TYPE(Name, code) +1
// Each list entry expands to +1, so the sum 0 +1 +1 ... is the number of listed classes.
inline constexpr int kItemTypeClassCount =
    0 CORVANE_DRAWIT_ITEM_TYPES(CORVANE_DRAWIT_COUNT_ITEM_TYPE);
#undef CORVANE_DRAWIT_COUNT_ITEM_TYPE
// Adding a class takes a list entry, a table row and a new literal here. Equal counts also rule
// out surplus rows, since the checks below only go from the list to the table.
static_assert(kItemTypeRowCount == kItemTypeClassCount && kItemTypeClassCount == 26,
              "the item table has one row per item-type class");

// The lookup result is tested before it is used as a subscript, and && stops at the first failure.
// Only code and name are verified; colours, visibility and rule sets are not.
#define CORVANE_DRAWIT_CHECK_ITEM_ROW(Name, code)                                         \
    static_assert(code >= 0 && code < kItemTypeCodeCount && FindItemTypeRow(code) >= 0 && \
                      SameName(kItemTypeTable[FindItemTypeRow(code)].className, #Name),   \
                  "the item table row of " #Name " stands under its code");
// Expands to one static_assert per class, each with its own semicolon, so a mismatch stops
// compilation with the class's name in the message and nothing is left at run time.
CORVANE_DRAWIT_ITEM_TYPES(CORVANE_DRAWIT_CHECK_ITEM_ROW)
#undef CORVANE_DRAWIT_CHECK_ITEM_ROW

}  // namespace items
}  // namespace CorvaneDrawIt

#endif
