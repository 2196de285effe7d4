// The rule sets of the solid solvers (Solid and Solid2 alike). Solid rows decide entries 0, 1,
// 3 and 4; entry 2 copies entry 1 and entry 5 copies entry 4. The overlay-only and empty
// rules are shared with the shell solver (ShellRules.h).
//
// Excluded results: 1, 2 under analyses 1 and 2 are the air-trap and weld-line results, 3 the
// gate contribution; 45, 46 under analysis 1 and 43, 44 under analysis 2 the fiber-orientation
// core and skin; 25 under analyses 1 and 3 and 23 under analysis 2 the melting core (excluded
// by the hot-runner rules only); 5, 9 and 13 under analysis 5 the optics patterns.
#ifndef CORVANE_DRAWIT_ITEMS_SOLID_RULES_H
#define CORVANE_DRAWIT_ITEMS_SOLID_RULES_H

#include "items/RuleSet.h"
#include "items/ShellRules.h"

namespace CorvaneDrawIt {
namespace items {

// Result codes without clipping or slicing in most cells: kC1 under analysis 1, kC2 under
// analysis 2.
inline constexpr CodeList kC1{16, 25, 27, 29, {31, 34}, {37, 40}, 45, 46, 65, {73, 83}};
inline constexpr CodeList kC2{15, 23, 25, 27, {29, 32}, {35, 38}, 43, 44, 63, {65, 71}};
static_assert(!kC1.bits.malformed && !kC2.bits.malformed, "named lists: codes 0 to 127");

// clang-format off
// Each row:
//   analysis  entry 0                                 entries 1, 2
//             entry 3                                 entries 4, 5

// Plastic solid rules: colour mapping always.
inline constexpr RuleRow kPlasticSolidRows[] = {
    {0,        kNone,                                  kNone,
               kAll,                                   kNone},
    {1,        AllBut{1, 2, 45, 46, {73, 76}},         AllBut{{1, 3}, 45, 46, {73, 76}},
               AllBut{1, 2, {68, 71}, kC1},            AllBut{{1, 3}, {68, 71}, kC1}},
    {2,        AllBut{1, 2, 43, 44},                   AllBut{{1, 3}, 43, 44},
               AllBut{1, 2, kC2},                      AllBut{{1, 3}, kC2}},
    {3,        AllBut{14, {18, 24}, 55, 56},           AllBut{14, {18, 24}, 55, 56},
               AllBut{12, 13, {18, 25}, {29, 34}, 53, 55, 56},
               AllBut{{12, 14}, {18, 25}, {29, 34}, 53, 55, 56}},
    {4,        kAll,                                   kAll,
               kAll,                                   kAll},
    {5,        kAll,                                   AllBut{5, 9, 13},
               AllBut{5, 9, 13},                       AllBut{5, 9, 13}},
    {6,        kNone,                                  kNone,
               kAll,                                   kNone},
    {7,        kNone,                                  kNone,
               kAll,                                   kNone},
    {8,        kAll,                                   kAll,
               kAll,                                   kAll},
};
inline constexpr RuleSet kPlasticSolidRules =
    MakeRuleSet(kPlasticSolidRows, ColorMappingRule::kAlways);

// Overflow solid rules: its own row for analyses 4 to 8 (clipping and nothing else); rows 0 to
// 3 are those of the plastic solid rules. Colour mapping always.
inline constexpr RuleRow kOverflowSolidRows[] = {
    {{4, 8},   kNone,                                  kNone,
               kAll,                                   kNone},
};
inline constexpr RuleSet kOverflowSolidRules =
    MakeRuleSet(kOverflowSolidRows, ColorMappingRule::kAlways, kPlasticSolidRules);

// Cold-runner solid rules: colour mapping always.
inline constexpr RuleRow kColdRunnerSolidRows[] = {
    {0,        kNone,                                  kNone,
               kAll,                                   kNone},
    {1,        AllBut{{1, 3}, 45, 46, {73, 76}},       AllBut{{1, 3}, 45, 46, {73, 76}},
               AllBut{1, 2, {68, 71}, kC1},            AllBut{{1, 3}, {68, 71}, kC1}},
    {2,        AllBut{{1, 3}, 43, 44},                 AllBut{{1, 3}, 43, 44},
               AllBut{1, 2, kC2},                      AllBut{{1, 3}, kC2}},
    {3,        AllBut{14, {18, 24}, 55, 56},           AllBut{14, {18, 24}, 55, 56},
               AllBut{12, 13, 24, 25, {29, 34}, 53, 55, 56},
               AllBut{{12, 14}, {18, 25}, {29, 34}, 53, 55, 56}},
    {4,        kAll,                                   kAll,
               kAll,                                   kAll},
    {5,        kAll,                                   AllBut{5, 9, 13},
               AllBut{5, 9, 13},                       AllBut{5, 9, 13}},
    {6,        kNone,                                  kNone,
               kAll,                                   kNone},
    {7,        kNone,                                  kNone,
               kAll,                                   kNone},
    {8,        kAll,                                   kAll,
               kAll,                                   kAll},
};
inline constexpr RuleSet kColdRunnerSolidRules =
    MakeRuleSet(kColdRunnerSolidRows, ColorMappingRule::kAlways);

// Hot-runner solid rules: colour mapping always.
inline constexpr RuleRow kHotRunnerSolidRows[] = {
    {0,        kNone,                                  kNone,
               kAll,                                   kNone},
    {1,        AllBut{{1, 3}, 25, 45, 46, {73, 76}},   AllBut{{1, 3}, 25, 45, 46, {73, 76}},
               AllBut{1, 2, {68, 71}, kC1},            AllBut{{1, 3}, {68, 71}, kC1}},
    {2,        AllBut{{1, 3}, 23, 43, 44},             AllBut{{1, 3}, 23, 43, 44},
               AllBut{1, 2, kC2},                      AllBut{{1, 3}, kC2}},
    {3,        AllBut{14, {18, 25}, 55, 56},           AllBut{14, {18, 25}, 55, 56},
               AllBut{12, 13, 24, 25, {29, 34}, 53, 55, 56},
               AllBut{{12, 14}, {18, 25}, {29, 34}, 53, 55, 56}},
    {{4, 8},   kNone,                                  kNone,
               kAll,                                   kNone},
};
inline constexpr RuleSet kHotRunnerSolidRules =
    MakeRuleSet(kHotRunnerSolidRows, ColorMappingRule::kAlways);

// Cooling solid rules: colour mapping as entry 0.
inline constexpr RuleRow kCoolingSolidRows[] = {
    {0,        kNone,                                  kNone,
               kAll,                                   kNone},
    {1,        kNone,                                  kNone,
               AllBut{1, 2, kC1},                      kNone},
    {2,        kNone,                                  kNone,
               AllBut{1, 2, kC2},                      kNone},
    {3,        Only{0, {12, 24}},                      Only{0, {12, 24}},
               AllBut{0, {12, 17}, 24, 25, 53, 55, 56}, Only{{18, 23}}},
    {{4, 8},   kNone,                                  kNone,
               kAll,                                   kNone},
};
inline constexpr RuleSet kCoolingSolidRules =
    MakeRuleSet(kCoolingSolidRows, ColorMappingRule::kAsEntry0);

// Mold-base solid rules: colour mapping as entry 0.
inline constexpr RuleRow kMoldBaseSolidRows[] = {
    {0,        kNone,                                  kNone,
               kAll,                                   kNone},
    {1,        kNone,                                  kNone,
               AllBut{1, 2, kC1},                      kNone},
    {2,        kNone,                                  kNone,
               AllBut{1, 2, kC2},                      kNone},
    {3,        Only{0, {12, 17}},                      Only{0, {12, 17}},
               AllBut{{12, 17}, 24, 25, 53, 55, 56},   Only{0}},
    {{4, 8},   kNone,                                  kNone,
               kAll,                                   kNone},
};
inline constexpr RuleSet kMoldBaseSolidRules =
    MakeRuleSet(kMoldBaseSolidRows, ColorMappingRule::kAsEntry0);

// Part-insert solid rules: colour mapping as entry 0.
inline constexpr RuleRow kPartInsertSolidRows[] = {
    {0,        kNone,                                  kNone,
               kAll,                                   kNone},
    {1,        Only{{68, 71}},                         Only{{68, 71}},
               AllBut{1, 2, kC1},                      Only{{68, 71}}},
    {2,        kNone,                                  kNone,
               AllBut{1, 2, kC2},                      kNone},
    {3,        Only{0},                                Only{0},
               kAll,                                   Only{0}},
    {4,        kAll,                                   kAll,
               kAll,                                   kAll},
    {5,        kAll,                                   AllBut{5, 9, 13},
               AllBut{5, 9, 13},                       kNone},
    {6,        kNone,                                  kNone,
               kAll,                                   kNone},
    {7,        kAll,                                   kAll,
               kAll,                                   kAll},
    {8,        kNone,                                  kNone,
               kAll,                                   kNone},
};
inline constexpr RuleSet kPartInsertSolidRules =
    MakeRuleSet(kPartInsertSolidRows, ColorMappingRule::kAsEntry0);

// Boundary solid rules: only clipping depends on the result; colour mapping never.
inline constexpr RuleRow kBoundarySolidRows[] = {
    {0,        kNone,                                  kNone,
               kAll,                                   kNone},
    {1,        kNone,                                  kNone,
               AllBut{1, 2, kC1},                      kNone},
    {2,        kNone,                                  kNone,
               AllBut{1, 2, kC2},                      kNone},
    {3,        kNone,                                  kNone,
               AllBut{24, 25, 53, 55, 56},             kNone},
    {{4, 8},   kNone,                                  kNone,
               kAll,                                   kNone},
};
inline constexpr RuleSet kBoundarySolidRules =
    MakeRuleSet(kBoundarySolidRows, ColorMappingRule::kNever);

// Mold-insert solid rules: clipping for every analysis code and result code, nothing else;
// colour mapping never.
inline constexpr RuleSet kMoldInsertSolidRules = MakeRowlessRuleSet(
    ColorMappingRule::kNever, /*clippingWithoutRow=*/true, /*completes=*/true);

// Wire solid rules: results of analysis 6 only, no section functions; colour mapping as
// entry 0.
inline constexpr RuleRow kWireSolidRows[] = {
    {6,        kAll,                                   kAll,
               kNone,                                  kNone},
};
inline constexpr RuleSet kWireSolidRules =
    MakeRuleSet(kWireSolidRows, ColorMappingRule::kAsEntry0);
// clang-format on

static_assert(IsWellFormed(kPlasticSolidRules) && IsWellFormed(kOverflowSolidRules) &&
                  IsWellFormed(kColdRunnerSolidRules) && IsWellFormed(kHotRunnerSolidRules) &&
                  IsWellFormed(kCoolingSolidRules) && IsWellFormed(kMoldBaseSolidRules) &&
                  IsWellFormed(kPartInsertSolidRules) && IsWellFormed(kBoundarySolidRules) &&
                  IsWellFormed(kMoldInsertSolidRules) && IsWellFormed(kWireSolidRules),
              "solid rule rows: ascending, upward spans, codes 0 to 127");

}  // namespace items
}  // namespace CorvaneDrawIt

#endif
