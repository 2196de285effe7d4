/*
 * Checks which functions a meshset reports as supported and how analysis and result numbers are
 * classified. The first tests drive a TestMeshset: a solver type is set, the support table is
 * rebuilt directly or through a binding, and then run counters or answers are read back. The later
 * tests need no meshset, since they call the classifiers through plain function pointers held in
 * tables. Those run in two ways: against hand-picked rows with an expected answer, and over a
 * whole grid of numbers against full pair sets, so that a pair wrongly accepted is caught as well
 * as one wrongly refused.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;
// The classifiers are static members, which is why &M::Name fits an ordinary function pointer in
// the tables below.
typedef CCorvaneMeshsetBasic M;

TEST(SupportTable, EntriesOutsideTheTableAreFalse) {
    TestMeshset m(nullptr, 3, 0);
    // With every entry true, a false answer further down can come only from the index check and
    // not from an entry that happened to be false.
    for (bool& entry : m.m_functionSupport) entry = true;
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(m.IsFunctionSupportable(eFunctionSupportTable(i)));
    // 9 is the first index past the table and -1 the nearest one below it. The far values would
    // read well outside the array if the index were used unchecked.
    for (int i : {9, 10, -1, -1000, 1 << 30}) {
        EXPECT_FALSE(m.IsFunctionSupportable(eFunctionSupportTable(i))) << i;
    }
}

// Only the shell value selects the shell rules. The solid rules are the fallback for the rest,
// including 3 and -1, which a host could pass by a cast.
TEST(SupportTable, SolverTypeChoosesTheRuleSet) {
    struct Case {
        eDrawItSolverType solver;
        int shellRuns, solidRuns;
    };
    const Case cases[] = {{DrawItSolverShell, 1, 0},
                          {DrawItSolverSolid, 0, 1},
                          {DrawItSolverSolid2, 0, 1},
                          {eDrawItSolverType(3), 0, 1},
                          {eDrawItSolverType(-1), 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.solver));
        // A new meshset for each case starts the counters afresh. The expected totals of 1 and 0
        // also require that neither construction nor SetSolverType runs a rule set by itself.
        TestMeshset m(nullptr, 3, 0);
        m.SetSolverType(c.solver);
        m.UpdateFunctionSupportTables();
        EXPECT_EQ(m.shellRuns, c.shellRuns);
        EXPECT_EQ(m.solidRuns, c.solidRuns);
    }
}

// SetSolverType only stores the type; the table is filled again when a result is bound. Code that
// changes the solver and asks at once therefore still gets the answers of the previous rule set.
TEST(SupportTable, ChangingTheSolverKeepsTheOldAnswersUntilTheNextBinding) {
    TestMeshset m(nullptr, 3, 0);
    // Only the shell rules are told to allow this entry, so its answer shows which rule set filled
    // the table last: true after the shell rules, false after the solid ones.
    m.shellTable[FunctionAnalysisItem] = true;
    m.SetCurrentAnalysisResult(1, 1, 4, 0, nullptr);
    m.SetSolverType(DrawItSolverSolid);
    EXPECT_TRUE(m.IsFunctionSupportable(FunctionAnalysisItem));
    // The arguments are the same as in the first binding, so this also requires that binding an
    // unchanged result is not skipped as a repeat.
    m.SetCurrentAnalysisResult(1, 1, 4, 0, nullptr);
    EXPECT_FALSE(m.IsFunctionSupportable(FunctionAnalysisItem));
}

struct ClassifierCase {
    const char* name;
    // The three-argument form is the common one. Classifiers that take only analysis and result
    // reach it through IgnoringSolver, and for them the solver column has no effect.
    bool (*classify)(eDrawItSolverType, int, int);
    eDrawItSolverType solver;
    int analysis, result;
    bool expected;
};

// Classifiers without a solver argument, adapted so that one table holds them all.
template <bool (*F)(int, int)>
bool IgnoringSolver(eDrawItSolverType, int a, int r) {
    // F is a template argument and not a runtime one, so each instantiation is a function of its
    // own with nothing to capture, and its address fits the classify pointer.
    return F(a, r);
}

const eDrawItSolverType kShell = DrawItSolverShell;
const eDrawItSolverType kSolid = DrawItSolverSolid;

// Near misses stand beside the accepted pairs. MeltingCore takes (1, 25) and (2, 23) but not (2,
// 25), so a classifier that looked at the result number alone would fail here. The solid rows of
// the shell-only classifiers repeat a pair that is true under the shell solver, which leaves the
// solver as the only reason for false.
const ClassifierCase kClassifierCases[] = {
    {"AirtrapWeldline", IgnoringSolver<&M::IsAirtrapWeldline>, kShell, 1, 1, true},
    {"AirtrapWeldline", IgnoringSolver<&M::IsAirtrapWeldline>, kShell, 1, 2, true},
    {"AirtrapWeldline", IgnoringSolver<&M::IsAirtrapWeldline>, kShell, 2, 1, true},
    {"AirtrapWeldline", IgnoringSolver<&M::IsAirtrapWeldline>, kSolid, 2, 2, true},
    {"AirtrapWeldline", IgnoringSolver<&M::IsAirtrapWeldline>, kShell, 1, 3, false},
    {"AirtrapWeldline", IgnoringSolver<&M::IsAirtrapWeldline>, kShell, 3, 1, false},
    {"GateContribution", IgnoringSolver<&M::IsGateContribution>, kShell, 1, 3, true},
    {"GateContribution", IgnoringSolver<&M::IsGateContribution>, kShell, 2, 3, true},
    {"GateContribution", IgnoringSolver<&M::IsGateContribution>, kShell, 3, 3, false},
    {"MeltingCore", IgnoringSolver<&M::IsMeltingCore>, kShell, 1, 25, true},
    {"MeltingCore", IgnoringSolver<&M::IsMeltingCore>, kShell, 2, 23, true},
    {"MeltingCore", IgnoringSolver<&M::IsMeltingCore>, kShell, 3, 25, true},
    {"MeltingCore", IgnoringSolver<&M::IsMeltingCore>, kShell, 2, 25, false},
    {"OpticsPattern", IgnoringSolver<&M::IsOpticsPattern>, kShell, 5, 5, true},
    {"OpticsPattern", IgnoringSolver<&M::IsOpticsPattern>, kShell, 5, 9, true},
    {"OpticsPattern", IgnoringSolver<&M::IsOpticsPattern>, kShell, 5, 13, true},
    {"OpticsPattern", IgnoringSolver<&M::IsOpticsPattern>, kShell, 1, 9, false},
    {"OpticsPattern", IgnoringSolver<&M::IsOpticsPattern>, kShell, 5, 10, false},
    {"ShellVelocityVector", &M::IsShellVelocityVector, kShell, 1, 28, true},
    {"ShellVelocityVector", &M::IsShellVelocityVector, kShell, 2, 26, true},
    {"ShellVelocityVector", &M::IsShellVelocityVector, kSolid, 1, 28, false},
    {"ShellVelocityVector", &M::IsShellVelocityVector, DrawItSolverSolid2, 2, 26, false},
    {"ShellVelocityVector", &M::IsShellVelocityVector, kShell, 2, 28, false},
    {"FiberOrientationSkin", IgnoringSolver<&M::IsFiberOrientationSkin>, kShell, 1, 46, true},
    {"FiberOrientationSkin", IgnoringSolver<&M::IsFiberOrientationSkin>, kShell, 2, 44, true},
    {"FiberOrientationSkin", IgnoringSolver<&M::IsFiberOrientationSkin>, kShell, 1, 45, false},
    {"FiberOrientationCore", IgnoringSolver<&M::IsFiberOrientationCore>, kShell, 1, 45, true},
    {"FiberOrientationCore", IgnoringSolver<&M::IsFiberOrientationCore>, kShell, 2, 43, true},
    {"FiberOrientationCore", IgnoringSolver<&M::IsFiberOrientationCore>, kShell, 2, 45, false},
    {"ShellFiberOrientationLayer", &M::IsShellFiberOrientationLayer, kShell, 1, 49, true},
    {"ShellFiberOrientationLayer", &M::IsShellFiberOrientationLayer, kShell, 2, 47, true},
    {"ShellFiberOrientationLayer", &M::IsShellFiberOrientationLayer, kSolid, 1, 49, false},
    {"ShellFiberOrientationLayer", &M::IsShellFiberOrientationLayer, kShell, 1, 47, false},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 1, 27, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 1, 37, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 1, 45, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 1, 65, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 2, 25, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 2, 35, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 2, 43, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 2, 63, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 3, 24, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 3, 53, true},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 3, 25, false},
    {"NodeBasedVector", IgnoringSolver<&M::IsNodeBasedVector>, kShell, 1, 28, false},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 3, true},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 4, true},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 5, false},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 6, true},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 9, true},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 10, false},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 26, true},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 27, true},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 34, false},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 35, true},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 38, true},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 3, 39, false},
    {"SurfaceUnify", &M::IsSurfaceUnify, kSolid, 3, 38, false},
    {"SurfaceUnify", &M::IsSurfaceUnify, kShell, 1, 38, false},
};

TEST(Classifiers, EachAnswersTrueExactlyForItsPairs) {
    for (const ClassifierCase& c : kClassifierCases) {
        // All rows fail at the same source line, so the trace is what tells which row it was.
        SCOPED_TRACE(::testing::Message() << c.name << " solver " << int(c.solver) << " ("
                                          << c.analysis << ", " << c.result << ")");
        EXPECT_EQ(c.classify(c.solver, c.analysis, c.result), c.expected);
    }
}

// The pair sets of the classifiers, written out apart from the library's own lists; shellOnly
// marks the three that answer true only under the shell solver.
struct ClassifierPairs {
    const char* name;
    bool (*classify)(eDrawItSolverType, int, int);
    bool shellOnly;
    // Held as (analysis, result), in the order in which classify takes them; swapped numbers would
    // still compile.
    std::set<std::pair<int, int>> pairs;
};

// Each classifier is judged by itself, so sets may overlap: (1, 45) belongs to both
// FiberOrientationCore and NodeBasedVector. A pair added to or dropped from the library must be
// changed here by hand, or the sweep fails.
const ClassifierPairs kClassifierPairs[] = {
    {"AirtrapWeldline",
     IgnoringSolver<&M::IsAirtrapWeldline>,
     false,
     {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
    {"GateContribution", IgnoringSolver<&M::IsGateContribution>, false, {{1, 3}, {2, 3}}},
    {"MeltingCore", IgnoringSolver<&M::IsMeltingCore>, false, {{1, 25}, {2, 23}, {3, 25}}},
    {"OpticsPattern", IgnoringSolver<&M::IsOpticsPattern>, false, {{5, 5}, {5, 9}, {5, 13}}},
    {"ShellVelocityVector", &M::IsShellVelocityVector, true, {{1, 28}, {2, 26}}},
    {"FiberOrientationSkin", IgnoringSolver<&M::IsFiberOrientationSkin>, false, {{1, 46}, {2, 44}}},
    {"FiberOrientationCore", IgnoringSolver<&M::IsFiberOrientationCore>, false, {{1, 45}, {2, 43}}},
    {"ShellFiberOrientationLayer", &M::IsShellFiberOrientationLayer, true, {{1, 49}, {2, 47}}},
    {"NodeBasedVector",
     IgnoringSolver<&M::IsNodeBasedVector>,
     false,
     {{1, 27}, {1, 37}, {1, 45}, {1, 65}, {2, 25}, {2, 35}, {2, 43}, {2, 63}, {3, 24}, {3, 53}}},
    {"SurfaceUnify",
     &M::IsSurfaceUnify,
     true,
     {{3, 3},
      {3, 4},
      {3, 6},
      {3, 7},
      {3, 8},
      {3, 9},
      {3, 26},
      {3, 27},
      {3, 35},
      {3, 36},
      {3, 37},
      {3, 38}}},
};

TEST(Classifiers, AnswerTrueForTheirPairsAndFalseAcrossTheWholeSweep) {
    const eDrawItSolverType solvers[] = {DrawItSolverShell, DrawItSolverSolid, DrawItSolverSolid2,
                                         eDrawItSolverType(3), eDrawItSolverType(-1)};
    for (const ClassifierPairs& c : kClassifierPairs) {
        for (eDrawItSolverType solver : solvers) {
            // The listed pairs use analyses 1 to 5 and results 1 to 65, so the grid leaves a
            // margin on both sides, with zero and negative numbers included. It makes 11 * 102 =
            // 1122 calls for each solver. A new pair beyond these bounds needs wider loops, or it
            // would go untested.
            for (int analysis = -1; analysis <= 9; ++analysis) {
                for (int result = -1; result <= 100; ++result) {
                    const bool listed = c.pairs.count({analysis, result}) > 0;
                    // For a shell-only classifier a listed pair counts only under the shell
                    // solver: ShellVelocityVector (1, 28) is expected true there and false under
                    // the other four. AirtrapWeldline (1, 1) is expected true under all five.
                    const bool expected = listed && (!c.shellOnly || solver == DrawItSolverShell);
                    // The comparison is made by hand so that a message is built only for a
                    // mismatch, not for each of the many calls. ADD_FAILURE does not end the test,
                    // so one run reports every wrong pair.
                    if (c.classify(solver, analysis, result) != expected) {
                        ADD_FAILURE() << c.name << " solver " << int(solver) << " (" << analysis
                                      << ", " << result << ") should be " << expected;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace corvane_test
