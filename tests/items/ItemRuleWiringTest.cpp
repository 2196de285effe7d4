// Each item-type class answers with its own shell rule set under the shell solver and its own
// solid rule set under both solid solvers, through the shared dispatch, whether a result is
// bound or the representation asks for a recomputation.
#include "ExpectedItems.h"
#include "TestMeshDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

struct Probe {
    int analysis;
    int result;
    int representation;
};

// Inputs on which the rule sets differ: every row of every table, codes without a row, results
// inside and outside the lists, and the representations the completion tells apart.
std::vector<Probe> WiringProbes() {
    std::vector<Probe> probes;
    for (int analysis : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        for (int result :
             {-1, 0, 1, 3, 5, 9, 10, 11, 12, 18, 20, 23, 24, 25, 30, 38, 45, 68, 1000}) {
            for (int representation : {3, 5, 6, 8}) {
                probes.push_back(Probe{analysis, result, representation});
            }
        }
    }
    return probes;
}

const TextRuleSet* const kAllRuleSets[] = {
    &kRunnerShell,     &kPlasticShell,   &kPartInsertShell, &kCoolingShell,
    &kOverlayOnly,     &kEmpty,          &kPlasticSolid,    &kOverflowSolid,
    &kColdRunnerSolid, &kHotRunnerSolid, &kCoolingSolid,    &kMoldBaseSolid,
    &kPartInsertSolid, &kBoundarySolid,  &kMoldInsertSolid, &kWireSolid};

std::string Answers(const TextRuleSet& rules, const std::vector<Probe>& probes) {
    std::string answers;
    for (const Probe& p : probes) {
        answers += ExpectedEntries(rules, p.analysis, p.result, p.representation);
    }
    return answers;
}

// Guards the wiring test below: a class wired to the wrong rule set must answer differently.
TEST(ItemRuleWiring, ProbesTellEveryRuleSetApart) {
    const std::vector<Probe> probes = WiringProbes();
    std::set<std::string> distinct;
    for (const TextRuleSet* rules : kAllRuleSets) distinct.insert(Answers(*rules, probes));
    EXPECT_EQ(distinct.size(), sizeof(kAllRuleSets) / sizeof(kAllRuleSets[0]));
}

TEST(ItemRuleWiring, BoundResultsAreJudgedByTheClassRulesOfTheSolver) {
    const std::vector<Probe> probes = WiringProbes();
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        for (eDrawItSolverType solver :
             {DrawItSolverShell, DrawItSolverSolid, DrawItSolverSolid2}) {
            SCOPED_TRACE(solver);
            const TextRuleSet& rules = solver == DrawItSolverShell ? *e.shellRules : *e.solidRules;
            Item<T> m(nullptr, 0);
            m.SetSolverType(solver);
            std::string actual;
            for (const Probe& p : probes) {
                m.SetRepresentation(eRepresentation(p.representation), false);
                const bool valid = m.SetCurrentAnalysisResult(1, p.analysis, p.result, 0, nullptr);
                EXPECT_EQ(valid, m.IsFunctionSupportable(FunctionResultValid));
                actual += EntriesText(m.m_functionSupport);
            }
            EXPECT_TRUE(actual == Answers(rules, probes)) << "wired to other rules";
        }
    });
}

TEST(ItemRuleWiring, RepresentationChangeRecomputesThroughTheClassRulesOnlyWhenAsked) {
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        for (eDrawItSolverType solver : {DrawItSolverShell, DrawItSolverSolid}) {
            SCOPED_TRACE(solver);
            const TextRuleSet& rules = solver == DrawItSolverShell ? *e.shellRules : *e.solidRules;
            Item<T> m(nullptr, 0);
            m.SetSolverType(solver);
            m.SetRepresentation(RepresentationShading, false);
            m.SetCurrentAnalysisResult(1, 4, 2, 0, nullptr);
            const std::string before = EntriesText(m.m_functionSupport);
            EXPECT_EQ(before, ExpectedEntries(rules, 4, 2, RepresentationShading));

            m.SetRepresentation(RepresentationResultWireframe, false);
            EXPECT_EQ(EntriesText(m.m_functionSupport), before);
            m.SetRepresentation(RepresentationResultWireframe, true);
            EXPECT_EQ(EntriesText(m.m_functionSupport),
                      ExpectedEntries(rules, 4, 2, RepresentationResultWireframe));
        }
    });
}

TEST(ItemRuleWiring, ChangingTheSolverKeepsTheAnswersUntilTheNextRecomputation) {
    Item<CCorvanePlastic> m(nullptr, 0);
    m.SetCurrentAnalysisResult(1, 1, 3, 0, nullptr);  // shell: valid, no analysis item
    EXPECT_EQ(EntriesText(m.m_functionSupport), "0.......8");
    m.SetSolverType(DrawItSolverSolid);
    EXPECT_EQ(EntriesText(m.m_functionSupport), "0.......8");
    m.SetRepresentation(RepresentationShading, true);  // solid: clipping as well
    EXPECT_EQ(EntriesText(m.m_functionSupport), "0..3....8");
}

}  // namespace
}  // namespace corvane_test
