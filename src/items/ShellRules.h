// The rule sets of the shell solver, and the overlay-only and empty rules, which the solid
// solvers use as well. Shell rows decide entries 0 and 1 only: clipping, slicing and
// iso-surfaces are never granted under the shell solver.
#ifndef CORVANE_DRAWIT_ITEMS_SHELL_RULES_H
#define CORVANE_DRAWIT_ITEMS_SHELL_RULES_H

#include "items/RuleSet.h"

namespace CorvaneDrawIt {
namespace items {

// Excluded results under analyses 1 and 2: air trap and weld line (1, 2), gate contribution
// (3), shell velocity vector (28 and 26) and shell fiber-orientation layer (49 and 47).

// clang-format off
// Runner shell rules: entries 0 and 1 alike; colour mapping always.
//   analysis  entries 0, 1
inline constexpr RuleRow kRunnerShellRows[] = {
    {1,        AllBut{1, 2, 3, 28, 49}},
    {2,        AllBut{1, 2, 3, 26, 47}},
    {3,        AllBut{10, 14, 15, 16, 17, 18}},
};
inline constexpr RuleSet kRunnerShellRules =
    MakeRuleSet(kRunnerShellRows, ColorMappingRule::kAlways);

// Plastic shell rules: result 3 of analyses 1 and 2 is valid but no analysis item; colour
// mapping always.
//   analysis  entry 0                           entry 1
inline constexpr RuleRow kPlasticShellRows[] = {
    {1,        AllBut{1, 2, 28, 49},             AllBut{1, 2, 3, 28, 49}},
    {2,        AllBut{1, 2, 26, 47},             AllBut{1, 2, 3, 26, 47}},
    {3,        AllBut{10, 14, 15, 16, 17, 18},   AllBut{10, 14, 15, 16, 17, 18}},
    {4,        kAll,                             kAll},
};
inline constexpr RuleSet kPlasticShellRules =
    MakeRuleSet(kPlasticShellRows, ColorMappingRule::kAlways);

// Part-insert shell rules: entries 0 and 1 alike; colour mapping as entry 0.
//   analysis  entries 0, 1
inline constexpr RuleRow kPartInsertShellRows[] = {
    {3,        AllBut{10, 14, 15, 16, 17, 18}},
    {4,        kAll},
};
inline constexpr RuleSet kPartInsertShellRules =
    MakeRuleSet(kPartInsertShellRows, ColorMappingRule::kAsEntry0);

// Cooling shell rules: entries 0 and 1 alike; colour mapping as entry 0.
//   analysis  entries 0, 1
inline constexpr RuleRow kCoolingShellRows[] = {
    {3,        Only{5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 37, 38}},
};
inline constexpr RuleSet kCoolingShellRules =
    MakeRuleSet(kCoolingShellRows, ColorMappingRule::kAsEntry0);
// clang-format on

// Overlay-only rules (shell and solid): no table; only the wireframe overlay follows the
// representation.
inline constexpr RuleSet kOverlayOnlyRules =
    MakeRowlessRuleSet(ColorMappingRule::kNever, /*clippingWithoutRow=*/false, /*completes=*/true);

// Empty rules (shell and solid): all nine entries stay false, the overlay included.
inline constexpr RuleSet kEmptyRules =
    MakeRowlessRuleSet(ColorMappingRule::kNever, /*clippingWithoutRow=*/false,
                       /*completes=*/false);

static_assert(IsWellFormed(kRunnerShellRules) && IsWellFormed(kPlasticShellRules) &&
                  IsWellFormed(kPartInsertShellRules) && IsWellFormed(kCoolingShellRules),
              "shell rule rows: ascending, upward spans, codes 0 to 127");

}  // namespace items
}  // namespace CorvaneDrawIt

#endif
