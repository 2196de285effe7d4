// The scene's value range: which meshsets count, the union of what they found, and the
// threshold and percentage adjustments.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>

#include "SceneFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

struct Range {
    double min, max;
};

// The outputs start at -123 and 456, values no test expects, so a result of (0, 0) shows that the
// scene wrote both of them even when it found nothing. The return value reaches the caller only
// through found, which may be left null.
Range SceneRange(RecordingScene& s, bool* found = nullptr) {
    Range r{-123.0, 456.0};
    const bool f = s.GetResultRange(r.min, r.max);
    if (found) *found = f;
    return r;
}

// The range argument is expanded twice, so a SceneRange call passed in here queries the scene once
// for the minimum and again for the maximum, and found ends up with the answer of the second
// query. EXPECT_DOUBLE_EQ allows a few units in the last place and never accepts NaN.
#define EXPECT_RANGE(range, lo, hi)        \
    do {                                   \
        EXPECT_DOUBLE_EQ((range).min, lo); \
        EXPECT_DOUBLE_EQ((range).max, hi); \
    } while (0)

// The union takes the lowest minimum and the highest maximum: [2, 5] and [-1, 3] give [-1, 5].
// Each end comes from a different meshset, so taking either range whole would fail.
TEST_F(SceneTest, RangeUnitesTheVisibleMeshsets) {
    ObservingMeshset& first = AddRangedMeshset(0, 2.0, 5.0, 3.0);
    ObservingMeshset& second = AddRangedMeshset(14, -1.0, 3.0, 0.0);
    Select(1, 2);
    bool found = false;
    EXPECT_RANGE(SceneRange(scene, &found), -1.0, 5.0);
    EXPECT_TRUE(found);

    // Visibility is read at each query: with no new selection, hiding the first meshset already
    // leaves only [-1, 3].
    first.SetVisibility(false);
    EXPECT_RANGE(SceneRange(scene, &found), -1.0, 3.0);
    EXPECT_TRUE(found);

    second.SetVisibility(false);
    EXPECT_RANGE(SceneRange(scene, &found), 0.0, 0.0);
    EXPECT_FALSE(found);
}

// Both meshsets are hidden, so under an ordinary selection nothing would be found. Analysis 5 with
// result 5, 9 or 13 still unites them to [-1, 5].
TEST_F(SceneTest, OpticsPatternsCountHiddenMeshsetsToo) {
    AddRangedMeshset(0, 2.0, 5.0, 3.0).SetVisibility(false);
    AddRangedMeshset(1, -1.0, 3.0, 0.0).SetVisibility(false);
    for (int resultCode : {5, 9, 13}) {
        SCOPED_TRACE(resultCode);
        Select(5, resultCode);
        bool found = false;
        EXPECT_RANGE(SceneRange(scene, &found), -1.0, 5.0);
        EXPECT_TRUE(found);
    }
    // Each of these pairs shares one half with an optics pair: (5, 6) has the analysis and (4, 5)
    // has a result code from the list. Both codes must match before hidden meshsets count.
    for (std::pair<int, int> notOptics : {std::make_pair(5, 6), std::make_pair(4, 5)}) {
        Select(notOptics.first, notOptics.second);
        bool found = true;
        SceneRange(scene, &found);
        EXPECT_FALSE(found);
    }
}

TEST_F(SceneTest, MeshsetsWhoseResultIsInvalidContributeNothing) {
    AddRangedMeshset(0, 2.0, 5.0, 3.0);
    ObservingMeshset& invalid = AddRangedMeshset(1, -50.0, 50.0, 0.0);
    // The entry is cleared before Select because the selection is what makes the meshset recompute
    // its support table. The range [-50, 50] encloses [2, 5], so if it were counted both ends of
    // the result would move.
    invalid.shellTable[FunctionResultValid] = false;
    Select(1, 2);
    EXPECT_RANGE(SceneRange(scene), 2.0, 5.0);
}

TEST_F(SceneTest, AValidResultWithoutAFoundRangeDoesNotPullTheRangeToZero) {
    AddRangedMeshset(0, 2.0, 5.0, 3.0);
    // Valid for the result, but no element: its own range is (0, 0) with nothing found.
    ObservingMeshset& empty = AddMeshset(1);
    empty.shellTable[FunctionResultValid] = true;
    // Valid, but every value at the placeholder cap.
    AddRangedMeshset(2, 1e15, 1e15, 1e15);
    Select(1, 2);
    // The meshset's return value is not enough to judge by: it answers true here although
    // HasResultRange is false. Uniting its (0, 0) with [2, 5] would give [0, 5], so the scene has
    // to leave such a meshset out.
    double lo = 1.0, hi = 1.0;
    EXPECT_TRUE(empty.GetResultRange(lo, hi));
    EXPECT_FALSE(empty.HasResultRange());
    EXPECT_RANGE(SceneRange(scene), 2.0, 5.0);

    // With the only real range gone, two meshsets remain that are valid for the result but have no
    // range to offer. The scene then answers as if it were empty: zeros and false.
    scene.meshsets[0].clear();
    bool found = true;
    EXPECT_RANGE(SceneRange(scene, &found), 0.0, 0.0);
    EXPECT_FALSE(found);
}

TEST_F(SceneTest, NoMeshsetsGiveZeroAndFalseWithoutAnyAdjustment) {
    // Analysis 2 with result 65 is a percentage pair, which would turn any found range into [0,
    // 100]. Getting zeros shows that the adjustment is skipped when no meshset supplied a range.
    scene.SetCurrentAnalysisResult(1, 2, 65, 0, &values, false);
    bool found = true;
    EXPECT_RANGE(SceneRange(scene, &found), 0.0, 0.0);
    EXPECT_FALSE(found);
}

// ---- Threshold and percentage adjustments ----

struct AdjustmentCase {
    int analysisCode, resultCode;
    double threshold;
    Range found, expected;
};

// GoogleTest picks up PrintTo by argument-dependent lookup and uses it to show the parameter of a
// failing case; without it the struct would be printed as raw bytes.
void PrintTo(const AdjustmentCase& c, std::ostream* os) {
    *os << "(" << c.analysisCode << ", " << c.resultCode << ") threshold " << c.threshold << " ["
        << c.found.min << ", " << c.found.max << "] -> [" << c.expected.min << ", "
        << c.expected.max << "]";
}

class RangeAdjustment : public SceneTest, public ::testing::WithParamInterface<AdjustmentCase> {};

// The adjustment is called directly, with the selection written into the scene's fields, so no
// meshset or binding is involved. It edits its arguments in place, hence the copy of c.found.
TEST_P(RangeAdjustment, FoundRangeIsAdjustedForTheSelection) {
    const AdjustmentCase& c = GetParam();
    db.settings.resultThreshold = c.threshold;
    scene.m_analysisCode = c.analysisCode;
    scene.m_resultCode = c.resultCode;
    Range r = c.found;
    scene.UpdateResultRangeByThreshold(r.min, r.max);
    EXPECT_RANGE(r, c.expected.min, c.expected.max);
}

// For melting core pairs the new minimum is the larger of threshold and minimum, as long as it
// does not pass the maximum: threshold 20 turns [10, 50] into [20, 50], 5 changes nothing, and 50
// still leaves [50, 50]. At 60 the range becomes [0, 0]. The row with -3 against [-10, -5] shows
// that the comparison decides this, not the sign of the threshold. A NaN threshold changes
// nothing. The last rows mix halves of the special pairs, such as (2, 25), to show that both codes
// must match.
INSTANTIATE_TEST_SUITE_P(
    SceneRange, RangeAdjustment,
    ::testing::Values(
        // Melting core: the threshold raises the minimum.
        AdjustmentCase{1, 25, 20.0, {10.0, 50.0}, {20.0, 50.0}},
        AdjustmentCase{2, 23, 20.0, {10.0, 50.0}, {20.0, 50.0}},
        AdjustmentCase{3, 25, 20.0, {10.0, 50.0}, {20.0, 50.0}},
        AdjustmentCase{1, 25, 5.0, {10.0, 50.0}, {10.0, 50.0}},
        AdjustmentCase{1, 25, 10.0, {10.0, 50.0}, {10.0, 50.0}},
        AdjustmentCase{1, 25, 50.0, {10.0, 50.0}, {50.0, 50.0}},
        // Above the maximum nothing is left, and the range is never inverted.
        AdjustmentCase{1, 25, 60.0, {10.0, 50.0}, {0.0, 0.0}},
        AdjustmentCase{3, 25, -3.0, {-10.0, -5.0}, {0.0, 0.0}},
        AdjustmentCase{2, 23, std::numeric_limits<double>::quiet_NaN(), {10.0, 50.0}, {10.0, 50.0}},
        // Percentages span 0 to 100.
        AdjustmentCase{1, 77, 20.0, {10.0, 50.0}, {0.0, 100.0}},
        AdjustmentCase{2, 65, 20.0, {-3.0, 250.0}, {0.0, 100.0}},
        // Other selections keep the range.
        AdjustmentCase{2, 25, 20.0, {10.0, 50.0}, {10.0, 50.0}},
        AdjustmentCase{1, 23, 20.0, {10.0, 50.0}, {10.0, 50.0}},
        AdjustmentCase{2, 77, 20.0, {10.0, 50.0}, {10.0, 50.0}},
        AdjustmentCase{1, 65, 20.0, {10.0, 50.0}, {10.0, 50.0}},
        AdjustmentCase{0, 0, 20.0, {10.0, 50.0}, {10.0, 50.0}}));

// The sweep covers 11 analysis codes and 102 result codes, 1122 pairs, of which five may change
// [10, 50]. A rule that tests only one of the two codes would show up here as a run of failures.
TEST_F(SceneTest, OnlyTheMeltingCoreAndPercentagePairsAdjustAcrossTheWholeSweep) {
    const std::set<std::pair<int, int>> meltingCore = {{1, 25}, {2, 23}, {3, 25}};
    const std::set<std::pair<int, int>> percentage = {{1, 77}, {2, 65}};
    db.settings.resultThreshold = 20.0;
    for (int analysis = -1; analysis <= 9; ++analysis) {
        for (int result = -1; result <= 100; ++result) {
            scene.m_analysisCode = analysis;
            scene.m_resultCode = result;
            Range r = {10.0, 50.0};
            scene.UpdateResultRangeByThreshold(r.min, r.max);
            Range expected = {10.0, 50.0};
            if (meltingCore.count({analysis, result})) expected = {20.0, 50.0};
            if (percentage.count({analysis, result})) expected = {0.0, 100.0};
            // Exact comparison is fine because the expected ends are small whole numbers. Only
            // mismatches are reported, each with its pair, so no trace is needed for every step.
            if (r.min != expected.min || r.max != expected.max) {
                ADD_FAILURE() << "(" << analysis << ", " << result << ") gave [" << r.min << ", "
                              << r.max << "], not [" << expected.min << ", " << expected.max << "]";
            }
        }
    }
}

// Whether a range was found is settled by the meshsets before the threshold applies. The range
// [10, 50] is reduced to zeros by threshold 60, yet the answer stays true, so callers can't take
// (0, 0) to mean that nothing was found.
TEST_F(SceneTest, ThresholdAboveTheFoundMaximumStillReportsAFoundRange) {
    db.settings.resultThreshold = 60.0;
    AddRangedMeshset(0, 10.0, 50.0, 30.0);
    Select(1, 25);
    bool found = false;
    EXPECT_RANGE(SceneRange(scene, &found), 0.0, 0.0);
    EXPECT_TRUE(found);
    // Select is not repeated: the threshold is read from the settings at each range query, so a
    // changed setting takes effect at once.
    db.settings.resultThreshold = 20.0;
    EXPECT_RANGE(SceneRange(scene, &found), 20.0, 50.0);
}

// With no settings to read there is no threshold, and [10, 50] must survive the melting core pair.
// This holds both for a scene whose database reports no settings and for one constructed without a
// database.
TEST(SceneRangeWithoutSettings, MeltingCoreRangeStandsAndPercentagesStillApply) {
    TestMeshDatabase db;
    db.settingsAvailable = false;
    RecordingScene fromHost(&db);
    RecordingScene protectedMade;
    for (RecordingScene* s : {&fromHost, &protectedMade}) {
        s->m_analysisCode = 1;
        s->m_resultCode = 25;
        double lo = 10.0, hi = 50.0;
        s->UpdateResultRangeByThreshold(lo, hi);
        EXPECT_DOUBLE_EQ(lo, 10.0);
        EXPECT_DOUBLE_EQ(hi, 50.0);
        // lo and hi still hold 10 and 50 from the first call. The percentage span is fixed, so it
        // needs no settings and replaces them with 0 and 100.
        s->m_resultCode = 77;
        s->UpdateResultRangeByThreshold(lo, hi);
        EXPECT_DOUBLE_EQ(lo, 0.0);
        EXPECT_DOUBLE_EQ(hi, 100.0);
    }
}

// ---- Overriding hosts ----

// A meshset whose host overrides GetResultRange with a chosen answer.
class OverridingRangeMeshset final : public Recording<TestBasicMeshsetBase> {
public:
    using Recording<TestBasicMeshsetBase>::Recording;
    Range answer{0.0, 0.0};
    // The answer is always true, whatever the numbers are, so the scene can reject a bad range
    // only by looking at the values themselves.
    bool GetResultRange(double& min, double& max) override {
        min = answer.min;
        max = answer.max;
        return true;
    }
};

TEST_F(SceneTest, OverriddenRangesThatAreNotOrderedCountForNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A range counts when min <= max holds. Any comparison with NaN is false, so one NaN end is
    // enough to drop the whole range, as is the inverted [9, -9]. Infinite ends are ordered and do
    // count: [inf, inf] united with [2, 5] gives [2, inf], and [-inf, -inf] gives [-inf, 5].
    const struct {
        Range answer;
        bool counts;
        Range expected;  // with an honest meshset of range [2, 5] beside it
    } cases[] = {
        {{nan, nan}, false, {2.0, 5.0}},   {{nan, 3.0}, false, {2.0, 5.0}},
        {{1.0, nan}, false, {2.0, 5.0}},   {{9.0, -9.0}, false, {2.0, 5.0}},
        {{-inf, inf}, true, {-inf, inf}},  {{inf, inf}, true, {2.0, inf}},
        {{-inf, -inf}, true, {-inf, 5.0}}, {{inf, -inf}, false, {2.0, 5.0}},
    };
    // A real triangle with nodal values gives this meshset a found range of its own. The scene
    // passes over meshsets without one, so the overridden answers would otherwise prove nothing;
    // the ASSERT below checks this precondition.
    const unsigned int handle = db.AddMeshset(20, 0);
    const unsigned int nodes[3] = {db.AddNode(0, 0, 0), db.AddNode(1, 0, 0), db.AddNode(0, 1, 0)};
    db.AddElement(handle, moab::MBTRI, {nodes[0], nodes[1], nodes[2]});
    values.resize(nodes[2], 1.0);
    OverridingRangeMeshset overriding(&db, 20, 0);
    overriding.shellTable[FunctionResultValid] = true;
    scene.Add(20, &overriding);
    Select(1, 2);
    ASSERT_TRUE(overriding.HasResultRange());
    // The pass without the honest meshset has to come first, because the one added at code 0 stays
    // in the scene. The second Select is needed to bind the values to it.
    for (bool withHonest : {false, true}) {
        if (withHonest) AddRangedMeshset(0, 2.0, 5.0, 3.0);
        Select(1, 2);
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "[" << c.answer.min << ", " << c.answer.max
                                              << "] beside an honest one: " << withHonest);
            overriding.answer = c.answer;
            bool found = false;
            const Range r = SceneRange(scene, &found);
            EXPECT_EQ(found, withHonest || c.counts);
            if (!found) {
                EXPECT_RANGE(r, 0.0, 0.0);
            } else if (withHonest) {
                // Plain equality is used because the expected ends may be infinite, and
                // EXPECT_DOUBLE_EQ would also accept a huge finite value next to infinity.
                EXPECT_EQ(r.min, c.expected.min);
                EXPECT_EQ(r.max, c.expected.max);
            } else {
                EXPECT_EQ(r.min, c.answer.min);
                EXPECT_EQ(r.max, c.answer.max);
            }
            // Whatever a host returns, a range reported as found is ordered. NaN at either end
            // would fail this check too.
            if (found) {
                EXPECT_TRUE(r.min <= r.max);
            }
        }
    }
}

}  // namespace
}  // namespace corvane_test
