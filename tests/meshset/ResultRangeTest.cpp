#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

class ResultRange : public MeshsetFixture {
protected:
    // A meshset whose rules accept every result, built over the elements added so far.
    TestMeshset& Accepting() {
        meshset.emplace(&db, 3, 0);
        meshset->shellTable[FunctionResultValid] = true;
        return *meshset;
    }
    std::optional<TestMeshset> meshset;
};

struct RangeCase {
    const char* name;
    std::vector<double> values;  // for nodes 1, 2, 3
    bool found;
    double min, max;
};

TEST_F(ResultRange, WalkTakesCornerValuesBelowTheCap) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RangeCase cases[] = {
        {"cap left out", {5.0, 1e12, -3.0}, true, -3.0, 5.0},
        {"exactly the cap", {999999999999.99, 1.0, 2.0}, true, 1.0, 2.0},
        {"just below the cap", {999999999999.98, 1.0, 2.0}, true, 1.0, 999999999999.98},
        {"all capped", {1e13, 1e13, 1e13}, false, 0.0, 0.0},
        {"all far below", {-1e20, -1e20, -1e20}, false, 0.0, 0.0},
        {"NaN changes nothing", {nan, 4.0, 2.0}, true, 2.0, 4.0},
        {"only NaN", {nan, nan, nan}, false, 0.0, 0.0},
        {"plus infinity is capped", {INFINITY, 4.0, 2.0}, true, 2.0, 4.0},
    };
    AddTri(1, 2, 3);
    TestMeshset& m = Accepting();
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> values = c.values;
        EXPECT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
        EXPECT_EQ(m.HasResultRange(), c.found);
        double lo = 7, hi = 7;
        EXPECT_TRUE(m.GetResultRange(lo, hi));
        EXPECT_EQ(lo, c.min);
        EXPECT_EQ(hi, c.max);
        EXPECT_EQ(m.UpdateResultRange(), c.found);
    }
}

TEST_F(ResultRange, OnlyCornerNodesOfCollectedShapesCount) {
    // A six-node triangle: nodes 4 to 6 are mid-side nodes and are not read.
    db.AddElement(handle, moab::MBTRI, {1, 2, 3, 4, 5, 6});
    db.AddElement(handle, moab::MBEDGE, {7, 8});
    db.AddFreeNode(handle, 8);
    std::vector<double> values = {1, 2, 3, 100, 100, 100, -100, -100};
    TestMeshset& m = Accepting();
    m.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
    double lo, hi;
    m.GetResultRange(lo, hi);
    EXPECT_EQ(lo, 1.0);
    EXPECT_EQ(hi, 3.0);
}

TEST_F(ResultRange, EveryShapeContributesItsCornerCount) {
    // Each shape carries one more node than its corners; that node holds an extreme value.
    struct Shape {
        moab::EntityType type;
        int corners;
    };
    const Shape shapes[] = {{moab::MBTRI, 3},     {moab::MBQUAD, 4},  {moab::MBTET, 4},
                            {moab::MBPYRAMID, 5}, {moab::MBPRISM, 6}, {moab::MBHEX, 8}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.type);
        TestMeshDatabase local;
        std::vector<unsigned int> nodes;
        std::vector<double> values;
        for (int i = 0; i <= shape.corners; ++i) {
            nodes.push_back(local.AddNode(0, 0, 0));
            values.push_back(i == shape.corners ? 1000.0 : double(i));
        }
        local.AddElement(local.AddMeshset(3, 0), shape.type, nodes);
        TestMeshset m(&local, 3, 0);
        m.shellTable[FunctionResultValid] = true;
        m.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
        double lo, hi;
        m.GetResultRange(lo, hi);
        EXPECT_EQ(lo, 0.0);
        EXPECT_EQ(hi, shape.corners - 1.0);
    }
}

TEST_F(ResultRange, BadNodeHandlesAndNullElementsAreSkipped) {
    const unsigned int broken = AddTri(1, 2, 3);
    AddTri(0, 2, 9);  // handle 0 and a handle past the values
    AddTri(3, 3, 3);
    db.SetElementAnswer(broken, ElementAnswer::Null);
    std::vector<double> values = {-50.0, 2.0, 4.0};  // node 1 only reachable via the null one
    TestMeshset& m = Accepting();
    m.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
    double lo, hi;
    m.GetResultRange(lo, hi);
    EXPECT_EQ(lo, 2.0);
    EXPECT_EQ(hi, 4.0);
    // An empty values vector: nothing is read, no range.
    std::vector<double> none;
    EXPECT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &none));
    EXPECT_FALSE(m.HasResultRange());
}

TEST_F(ResultRange, RejectedResultSkipsTheWalkAndZeroesTheRange) {
    AddTri(1, 2, 3);
    std::vector<double> values = {1, 2, 3};
    TestMeshset& m = Accepting();
    m.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
    m.shellTable[FunctionResultValid] = false;
    EXPECT_FALSE(m.SetCurrentAnalysisResult(2, 3, 4, 5, &values));
    double lo = 9, hi = 9;
    EXPECT_FALSE(m.GetResultRange(lo, hi));
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 0.0);
    EXPECT_FALSE(m.HasResultRange());
    // The binding is replaced even when rejected.
    EXPECT_EQ(m.GetResultValuePtr(), &values);
    int a, r, q;
    m.GetCurrentAnalysisResult(a, r, q);
    EXPECT_EQ(a, 3);
}

TEST_F(ResultRange, AcceptedResultWithoutValuesOrHostIsValidWithoutRange) {
    AddTri(1, 2, 3);
    TestMeshset& m = Accepting();
    EXPECT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, nullptr));
    EXPECT_EQ(m.GetResultValuePtr(), nullptr);
    EXPECT_FALSE(m.HasResultRange());
    double lo = 9, hi = 9;
    EXPECT_TRUE(m.GetResultRange(lo, hi));
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 0.0);

    TestMeshset noHost(nullptr, 3, 0);
    noHost.shellTable[FunctionResultValid] = true;
    std::vector<double> values = {1, 2, 3};
    EXPECT_TRUE(noHost.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
    EXPECT_FALSE(noHost.HasResultRange());
}

TEST_F(ResultRange, MeshsetWithoutElementsFindsNoRange) {
    std::vector<double> values = {1, 2, 3};
    TestMeshset& m = Accepting();
    EXPECT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
    EXPECT_FALSE(m.HasResultRange());
    EXPECT_FALSE(m.UpdateResultRange());
}

TEST_F(ResultRange, SelectionIsStoredButScopeIsNotHandedBack) {
    TestMeshset& m = Accepting();
    std::vector<double> values;
    m.SetCurrentAnalysisResult(7, 1, 25, 3, &values);
    int a = 0, r = 0, q = 0;
    m.GetCurrentAnalysisResult(a, r, q);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(r, 25);
    EXPECT_EQ(q, 3);
    m.GetCurrentAnalysis(a);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(m.m_resultScope, 7);
    // Binding a result never touches the representation or the pipelines.
    EXPECT_EQ(m.PipelineNameIM(), "PipelineShadingIM");
}

// A host meshset whose own range computation replaces the library's.
class OwnRange final : public Recording<TestBasicMeshsetBase> {
public:
    using Recording<TestBasicMeshsetBase>::Recording;
    bool UpdateResultRange() override {
        ++runs;
        return false;
    }
    int runs = 0;
};

TEST_F(ResultRange, BindingRunsTheHostsRangeOverride) {
    OwnRange m(&db, 3, 0);
    m.shellTable[FunctionResultValid] = true;
    std::vector<double> values;
    m.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
    EXPECT_EQ(m.runs, 1);
    EXPECT_FALSE(m.HasResultRange());
}

TEST_F(ResultRange, OutlineReChoosesPipelinesWhateverTheRepresentation) {
    TestMeshset m(&db, 3, 0);
    m.SetResultModelOutline(ModelOutlineNone);
    EXPECT_EQ(m.PipelineNameIM(), "PipelineShadingIM");  // not drawn as an outline
    eModelOutline outline;
    m.GetResultModelOutline(outline);
    EXPECT_EQ(outline, ModelOutlineNone);
    m.SetRepresentation(RepresentationModelOutline, false);
    EXPECT_EQ(m.PipelineNameIM(), "PipelineNULL");
    m.SetResultModelOutline(ModelOutlineWireframe);
    EXPECT_EQ(m.PipelineNameGPU(), "PipelineWireframeGPU");
}

}  // namespace
}  // namespace corvane_test
