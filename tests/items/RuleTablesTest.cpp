// Every rule set against its table written out as text, cell by cell: the evaluator must agree
// at every boundary of every cell (each listed code, its neighbours, span ends), at 0, at
// negative and large codes, and for analysis codes without a row, under every representation
// that the completion distinguishes.
#include "RuleText.h"

#include "items/ShellRules.h"
#include "items/SolidRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace corvane_test {
namespace {

namespace items = CorvaneDrawIt::items;
using ECM = ExpectedColorMapping;

// A shell row: one cell for entries 0 and 1 alike, or one each; nothing else is granted.
TextRow ShellRow(const char* analysis, const char* entries01) {
    return TextRow{analysis, entries01, entries01, "none", "none"};
}
TextRow ShellRow(const char* analysis, const char* entry0, const char* entry1) {
    return TextRow{analysis, entry0, entry1, "none", "none"};
}
// A boundary row: entry 3 alone.
TextRow ClippingRow(const char* analysis, const char* entry3) {
    return TextRow{analysis, "none", "none", entry3, "none"};
}

// ---- Shell solver ----

const TextRuleSet kRunnerShell = {
    {ShellRow("1", "all but 1, 2, 3, 28, 49"),
     ShellRow("2", "all but 1, 2, 3, 26, 47"),
     ShellRow("3", "all but 10, 14, 15, 16, 17, 18")},
    ECM::kAlways, false, false};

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

const TextRuleSet kCoolingShell = {
    {ShellRow("3", "only 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 37, 38")},
    ECM::kAsEntry0, false, false};

const TextRuleSet kOverlayOnly = {{}, ECM::kNever, false, false};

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

const TextRuleSet kCoolingSolid = {
    {{"0", "none", "none", "all", "none"},
     {"1", "none", "none", "all but 1, 2, C1", "none"},
     {"2", "none", "none", "all but 1, 2, C2", "none"},
     {"3", "only 0, 12–24", "only 0, 12–24", "all but 0, 12–17, 24, 25, 53, 55, 56",
      "only 18–23"},
     {"4, 5, 6, 7, 8", "none", "none", "all", "none"}},
    ECM::kAsEntry0, false, false};

const TextRuleSet kMoldBaseSolid = {
    {{"0", "none", "none", "all", "none"},
     {"1", "none", "none", "all but 1, 2, C1", "none"},
     {"2", "none", "none", "all but 1, 2, C2", "none"},
     {"3", "only 0, 12–17", "only 0, 12–17", "all but 12–17, 24, 25, 53, 55, 56", "only 0"},
     {"4, 5, 6, 7, 8", "none", "none", "all", "none"}},
    ECM::kAsEntry0, false, false};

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

struct RuleSetCase {
    const char* name;
    const items::RuleSet* rules;
    const TextRuleSet* expected;
};
void PrintTo(const RuleSetCase& c, std::ostream* os) { *os << c.name; }

const RuleSetCase kRuleSetCases[] = {
    {"runner shell", &items::kRunnerShellRules, &kRunnerShell},
    {"plastic shell", &items::kPlasticShellRules, &kPlasticShell},
    {"part-insert shell", &items::kPartInsertShellRules, &kPartInsertShell},
    {"cooling shell", &items::kCoolingShellRules, &kCoolingShell},
    {"overlay-only", &items::kOverlayOnlyRules, &kOverlayOnly},
    {"empty", &items::kEmptyRules, &kEmpty},
    {"plastic solid", &items::kPlasticSolidRules, &kPlasticSolid},
    {"overflow solid", &items::kOverflowSolidRules, &kOverflowSolid},
    {"cold-runner solid", &items::kColdRunnerSolidRules, &kColdRunnerSolid},
    {"hot-runner solid", &items::kHotRunnerSolidRules, &kHotRunnerSolid},
    {"cooling solid", &items::kCoolingSolidRules, &kCoolingSolid},
    {"mold-base solid", &items::kMoldBaseSolidRules, &kMoldBaseSolid},
    {"part-insert solid", &items::kPartInsertSolidRules, &kPartInsertSolid},
    {"boundary solid", &items::kBoundarySolidRules, &kBoundarySolid},
    {"mold-insert solid", &items::kMoldInsertSolidRules, &kMoldInsertSolid},
    {"wire solid", &items::kWireSolidRules, &kWireSolid},
};

// Representations below, at and above each one the completion tests (5, 6 to 8).
const int kRepresentationProbes[] = {-1, 0, 3, 4, 5, 6, 7, 8, 9, 10};

class RuleTable : public ::testing::TestWithParam<RuleSetCase> {};

TEST_P(RuleTable, EvaluatorGrantsExactlyTheCellsOfTheTable) {
    const RuleSetCase& c = GetParam();
    int mismatches = 0;
    for (int analysis : AnalysisProbes(*c.expected)) {
        for (int result : ResultProbes(*c.expected)) {
            for (int representation : kRepresentationProbes) {
                bool actual[9];
                for (bool& entry : actual) entry = (analysis & 1) != 0;  // stale values
                items::EvaluateRules(*c.rules, analysis, result,
                                     static_cast<CorvaneDrawIt::eRepresentation>(representation),
                                     actual);
                const std::string expected =
                    ExpectedEntries(*c.expected, analysis, result, representation);
                if (EntriesText(actual) != expected && ++mismatches <= 20) {
                    ADD_FAILURE() << c.name << ": analysis " << analysis << ", result " << result
                                  << ", representation " << representation << ": expected "
                                  << expected << ", got " << EntriesText(actual);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(AllRuleSets, RuleTable, ::testing::ValuesIn(kRuleSetCases),
                         [](const ::testing::TestParamInfo<RuleSetCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (ch == ' ' || ch == '-') ch = '_';
                             }
                             return name;
                         });

// The probes reach what the tables list: a table of a rule set with rows yields probes at the
// ends of its spans and their neighbours (guards the sweep above against probing too little).
TEST(RuleProbes, CoverSpanEndsNeighboursAndCodesWithoutRow) {
    const std::vector<int> results = ResultProbes(kPlasticSolid);
    for (int code : {72, 73, 83, 84, 67, 68, 71, 72, 15, 16, 17, 0, -1, 1000}) {
        EXPECT_NE(std::find(results.begin(), results.end(), code), results.end()) << code;
    }
    const std::vector<int> analyses = AnalysisProbes(kOverflowSolid);
    for (int code : {-1, 0, 3, 4, 8, 9, 1000}) {
        EXPECT_NE(std::find(analyses.begin(), analyses.end(), code), analyses.end()) << code;
    }
}

}  // namespace
}  // namespace corvane_test
