// Every rule set against its table written out as text, cell by cell: the evaluator must agree
// at every boundary of every cell (each listed code, its neighbours, span ends), at 0, at
// negative and large codes, and for analysis codes without a row, under every representation
// that the completion distinguishes.
#include "ExpectedRules.h"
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
