/*
 * Defines the rule sets that tests compare with the library's answers. A row pairs one or more
 * analysis codes with four cells, each saying which result codes are granted for entry 0, entries
 * 1 and 2, entry 3, and entries 4 and 5; shell rows use the second cell for entry 1.
 * ExpectedEntries evaluates a set for an analysis, result and representation, giving text that is
 * matched against the recorded entries. The sets are written out in full and do not build on each
 * other, so a change to one leaves the others alone.
 */
#include "ExpectedRules.h"

namespace corvane_test {
namespace {

using ECM = ExpectedColorMapping;

// A shell row: one cell for entries 0 and 1 alike, or one each; nothing else is granted.
TextRow ShellRow(const char* analysis, const char* entries01) {
    // The same text fills the first two cells, so a result is granted for both entries or for
    // neither.
    return TextRow{analysis, entries01, entries01, "none", "none"};
}
TextRow ShellRow(const char* analysis, const char* entry0, const char* entry1) {
    return TextRow{analysis, entry0, entry1, "none", "none"};
}
// A boundary row: entry 3 alone.
TextRow ClippingRow(const char* analysis, const char* entry3) {
    // ClippingRow("0", "all") gives the same cells as the row for analysis 0 written out in
    // kPlasticSolid.
    return TextRow{analysis, "none", "none", entry3, "none"};
}

}  // namespace

// clang-format off
// ---- Shell solver ----

const TextRuleSet kRunnerShell = {
    {ShellRow("1", "all but 1, 2, 3, 28, 49"),
     ShellRow("2", "all but 1, 2, 3, 26, 47"),
     ShellRow("3", "all but 10, 14, 15, 16, 17, 18")},
    ECM::kAlways, false, false};

// Entries 0 and 1 part only at result 3 under analyses 1 and 2. For analysis 1, result 3, entry 0
// is granted and entry 1 is not, which is why the solver-change test expects 0 without 1 in its
// text.
const TextRuleSet kPlasticShell = {
    {ShellRow("1", "all but 1, 2, 28, 49", "all but 1, 2, 3, 28, 49"),
     ShellRow("2", "all but 1, 2, 26, 47", "all but 1, 2, 3, 26, 47"),
     ShellRow("3", "all but 10, 14, 15, 16, 17, 18", "all but 10, 14, 15, 16, 17, 18"),
     ShellRow("4", "all", "all")},
    ECM::kAlways, false, false};

const TextRuleSet kPartInsertShell = {
    {ShellRow("3", "all but 10, 14, 15, 16, 17, 18"),
     ShellRow("4", "all")},
    ECM::kAsEntry0, false, false};

// An "only" list refuses whatever it leaves out: under analysis 3, result 10 is granted here but
// refused by kRunnerShell, while result 11 is the reverse.
const TextRuleSet kCoolingShell = {
    {ShellRow("3", "only 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 37, 38")},
    ECM::kAsEntry0, false, false};

const TextRuleSet kOverlayOnly = {{}, ECM::kNever, false, false};

// Differs from kOverlayOnly in the last flag alone. The two must keep giving different answers, or
// ProbesTellEveryRuleSetApart counts one distinct set too few.
const TextRuleSet kEmpty = {{}, ECM::kNever, false, true};

// ---- Solid solvers: entry 0, entries 1 and 2, entry 3, entries 4 and 5 ----

const TextRuleSet kPlasticSolid = {
    {{"0", "none", "none", "all", "none"},
     {"1", "all but 1, 2, 45, 46, 73–76", "all but 1–3, 45, 46, 73–76",
      "all but 1, 2, 68–71, C1", "all but 1–3, 68–71, C1"},
     {"2", "all but 1, 2, 43, 44", "all but 1–3, 43, 44", "all but 1, 2, C2",
      "all but 1–3, C2"},
     {"3", "all but 14, 18–24, 55, 56", "all but 14, 18–24, 55, 56",
      "all but 12, 13, 18–25, 29–34, 53, 55, 56",
      "all but 12–14, 18–25, 29–34, 53, 55, 56"},
     {"4", "all", "all", "all", "all"},
     {"5", "all", "all but 5, 9, 13", "all but 5, 9, 13", "all but 5, 9, 13"},
     {"6", "none", "none", "all", "none"},
     {"7", "none", "none", "all", "none"},
     {"8", "all", "all", "all", "all"}},
    ECM::kAlways, false, false};

// Matches kPlasticSolid for analyses 0 to 3; from 4 to 8 a single row grants entry 3 alone, so
// analysis 4 loses the other entries.
const TextRuleSet kOverflowSolid = {
    {{"0", "none", "none", "all", "none"},
     {"1", "all but 1, 2, 45, 46, 73–76", "all but 1–3, 45, 46, 73–76",
      "all but 1, 2, 68–71, C1", "all but 1–3, 68–71, C1"},
     {"2", "all but 1, 2, 43, 44", "all but 1–3, 43, 44", "all but 1, 2, C2",
      "all but 1–3, C2"},
     {"3", "all but 14, 18–24, 55, 56", "all but 14, 18–24, 55, 56",
      "all but 12, 13, 18–25, 29–34, 53, 55, 56",
      "all but 12–14, 18–25, 29–34, 53, 55, 56"},
     {"4, 5, 6, 7, 8", "none", "none", "all", "none"}},
    ECM::kAlways, false, false};

// Departs from kPlasticSolid in two places: entry 0 also refuses result 3 under analyses 1 and 2,
// and entry 3 accepts 18–23 under analysis 3. Analysis 3, result 20 thus grants entry 3 here and
// none of entries 0 to 5 there.
const TextRuleSet kColdRunnerSolid = {
    {{"0", "none", "none", "all", "none"},
     {"1", "all but 1–3, 45, 46, 73–76", "all but 1–3, 45, 46, 73–76",
      "all but 1, 2, 68–71, C1", "all but 1–3, 68–71, C1"},
     {"2", "all but 1–3, 43, 44", "all but 1–3, 43, 44", "all but 1, 2, C2",
      "all but 1–3, C2"},
     {"3", "all but 14, 18–24, 55, 56", "all but 14, 18–24, 55, 56",
      "all but 12, 13, 24, 25, 29–34, 53, 55, 56",
      "all but 12–14, 18–25, 29–34, 53, 55, 56"},
     {"4", "all", "all", "all", "all"},
     {"5", "all", "all but 5, 9, 13", "all but 5, 9, 13", "all but 5, 9, 13"},
     {"6", "none", "none", "all", "none"},
     {"7", "none", "none", "all", "none"},
     {"8", "all", "all", "all", "all"}},
    ECM::kAlways, false, false};

// Compared with kColdRunnerSolid, entries 0 to 2 also refuse result 25 under analyses 1 and 3, and
// 23 under analysis 2. Analyses 4 to 8 keep entry 3 only.
const TextRuleSet kHotRunnerSolid = {
    {{"0", "none", "none", "all", "none"},
     {"1", "all but 1–3, 25, 45, 46, 73–76", "all but 1–3, 25, 45, 46, 73–76",
      "all but 1, 2, 68–71, C1", "all but 1–3, 68–71, C1"},
     {"2", "all but 1–3, 23, 43, 44", "all but 1–3, 23, 43, 44", "all but 1, 2, C2",
      "all but 1–3, C2"},
     {"3", "all but 14, 18–25, 55, 56", "all but 14, 18–25, 55, 56",
      "all but 12, 13, 24, 25, 29–34, 53, 55, 56",
      "all but 12–14, 18–25, 29–34, 53, 55, 56"},
     {"4, 5, 6, 7, 8", "none", "none", "all", "none"}},
    ECM::kAlways, false, false};

// Under analysis 3, result 20 passes all four cells, result 12 only the first two, and result 25
// none.
const TextRuleSet kCoolingSolid = {
    {{"0", "none", "none", "all", "none"},
     {"1", "none", "none", "all but 1, 2, C1", "none"},
     {"2", "none", "none", "all but 1, 2, C2", "none"},
     {"3", "only 0, 12–24", "only 0, 12–24", "all but 0, 12–17, 24, 25, 53, 55, 56",
      "only 18–23"},
     {"4, 5, 6, 7, 8", "none", "none", "all", "none"}},
    ECM::kAsEntry0, false, false};

// Only the row for analysis 3 differs from kCoolingSolid: result 0 now passes all four cells, and
// result 20 keeps just entry 3.
const TextRuleSet kMoldBaseSolid = {
    {{"0", "none", "none", "all", "none"},
     {"1", "none", "none", "all but 1, 2, C1", "none"},
     {"2", "none", "none", "all but 1, 2, C2", "none"},
     {"3", "only 0, 12–17", "only 0, 12–17", "all but 12–17, 24, 25, 53, 55, 56", "only 0"},
     {"4, 5, 6, 7, 8", "none", "none", "all", "none"}},
    ECM::kAsEntry0, false, false};

// Analyses 5 to 8 need separate rows because their cells differ; 7 grants every cell, unlike in
// the other solid sets.
const TextRuleSet kPartInsertSolid = {
    {{"0", "none", "none", "all", "none"},
     {"1", "only 68–71", "only 68–71", "all but 1, 2, C1", "only 68–71"},
     {"2", "none", "none", "all but 1, 2, C2", "none"},
     {"3", "only 0", "only 0", "all", "only 0"},
     {"4", "all", "all", "all", "all"},
     {"5", "all", "all but 5, 9, 13", "all but 5, 9, 13", "none"},
     {"6", "none", "none", "all", "none"},
     {"7", "all", "all", "all", "all"},
     {"8", "none", "none", "all", "none"}},
    ECM::kAsEntry0, false, false};

const TextRuleSet kBoundarySolid = {
    {ClippingRow("0", "all"),
     ClippingRow("1", "all but 1, 2, C1"),
     ClippingRow("2", "all but 1, 2, C2"),
     ClippingRow("3", "all but 24, 25, 53, 55, 56"),
     ClippingRow("4, 5, 6, 7, 8", "all")},
    ECM::kNever, false, false};

// Clipping for every analysis code and result code, nothing else.
const TextRuleSet kMoldInsertSolid = {{}, ECM::kNever, true, false};

// Entries 0 to 2 exactly for analysis 6, whatever the result; no section functions.
const TextRuleSet kWireSolid = {{{"6", "all", "all", "none", "none"}}, ECM::kAsEntry0, false,
                                false};
// clang-format on

}  // namespace corvane_test
