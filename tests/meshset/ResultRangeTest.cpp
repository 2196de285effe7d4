#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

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
        // A highest value at or above -1e19 is usable; one below it is not.
        {"between the usable limit and -1e18", {-5e18, -2e18, -3e18}, true, -5e18, -2e18},
        {"highest exactly at the usable limit", {-3e19, -1e19, -2e19}, true, -3e19, -1e19},
        {"highest just below the usable limit", {-3e19, -1.0000001e19, -2e19}, false, 0.0, 0.0},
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
    for (const ElementShape& shape : kElementShapes) {
        SCOPED_TRACE(shape.name);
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

TEST_F(ResultRange, BadHandleAtAnyCornerOfAnyShapeIsSkippedAlone) {
    // Corner c holds handle c + 1 with value c + 1, except one corner, whose handle is 0 or
    // one past the values (skipped), or the last handle the values reach (taken).
    for (const ElementShape& shape : kElementShapes) {
        for (int bad = 0; bad < shape.corners; ++bad) {
            const unsigned int valueCount = 8;
            for (unsigned int badHandle : {0u, valueCount + 1, valueCount}) {
                SCOPED_TRACE(testing::Message()
                             << shape.name << ", corner " << bad << ", handle " << badHandle);
                TestMeshDatabase local;
                std::vector<unsigned int> nodes;
                for (int c = 0; c < shape.corners; ++c) {
                    nodes.push_back(c == bad ? badHandle : static_cast<unsigned int>(c + 1));
                }
                local.AddElement(local.AddMeshset(3, 0), shape.type, nodes);
                std::vector<double> values;
                for (unsigned int i = 1; i <= valueCount; ++i) values.push_back(i);
                TestMeshset m(&local, 3, 0);
                m.shellTable[FunctionResultValid] = true;
                m.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
                double expectedLo = 1e20, expectedHi = -1e20;
                for (int c = 0; c < shape.corners; ++c) {
                    if (c == bad && badHandle != valueCount) continue;
                    const double v = c == bad ? valueCount : c + 1.0;
                    expectedLo = std::min(expectedLo, v);
                    expectedHi = std::max(expectedHi, v);
                }
                double lo, hi;
                m.GetResultRange(lo, hi);
                EXPECT_EQ(lo, expectedLo);
                EXPECT_EQ(hi, expectedHi);
            }
        }
    }
}

TEST_F(ResultRange, BadElementsAmongNeighboursSpoilNothingElse) {
    // Nine elements of a shape, element e holding the nodes corners * e + 1 and on: a null
    // element, a handle of 0 and one past the values must skip just themselves, wherever they
    // stand beside good elements (neighbours are checked together where the shape allows).
    for (const ElementShape& listed : kElementShapes) {
        SCOPED_TRACE(listed.name);
        const struct {
            moab::EntityType type;
            unsigned int corners;
        } shape = {listed.type, static_cast<unsigned int>(listed.corners)};
        const unsigned int kElements = 9;
        TestMeshDatabase local;
        const unsigned int meshset = local.AddMeshset(3, 0);
        // One more value than the nodes, then dropped: a read past the end would meet it.
        std::vector<double> values(shape.corners * kElements + 1, 1.0);
        values.back() = -1000.0;
        values.pop_back();
        auto node = [&](unsigned int e, unsigned int c) { return shape.corners * e + c + 1; };
        auto value = [&](unsigned int e, unsigned int c) -> double& {
            return values[node(e, c) - 1];
        };
        std::vector<unsigned int> elementHandles;
        for (unsigned int e = 0; e < kElements; ++e) {
            std::vector<unsigned int> nodes;
            for (unsigned int c = 0; c < shape.corners; ++c) nodes.push_back(node(e, c));
            if (e == 5) nodes[2] = 0;
            if (e == 6) nodes[shape.corners - 1] = shape.corners * kElements + 1;
            elementHandles.push_back(local.AddElement(meshset, shape.type, nodes));
        }
        local.SetElementAnswer(elementHandles[3], ElementAnswer::Null);
        value(0, 0) = 5.0;
        for (unsigned int c = 0; c < shape.corners; ++c) value(3, c) = -50.0;  // null element
        value(5, 2) = 99.0;  // its handle was replaced by 0
        value(5, 1) = 6.0;   // beside the handle 0
        value(6, 0) = 7.0;   // beside the handle past the values
        value(7, 1) = -7.0;  // in the neighbour of the element with the bad handle
        value(8, 2) = 8.0;   // the last, unpaired element
        TestMeshset m(&local, 3, 0);
        m.shellTable[FunctionResultValid] = true;
        m.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
        double lo, hi;
        m.GetResultRange(lo, hi);
        EXPECT_EQ(lo, -7.0);
        EXPECT_EQ(hi, 8.0);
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

// Long lists are walked in parts; the range must still be that of one walk over every corner.
// Triangle i has the nodes 3i + 1 to 3i + 3, so each value stands at one corner of one element.
class LongResultRange : public ResultRange {
protected:
    static const unsigned int kTriangles = 5000;
    LongResultRange() : values(3 * kTriangles, 1.0) {
        for (unsigned int t = 0; t < kTriangles; ++t) AddTri(3 * t + 1, 3 * t + 2, 3 * t + 3);
    }
    // The value at corner c of triangle t.
    double& At(unsigned int t, unsigned int c) { return values[3 * t + c]; }
    void Walk(double& lo, double& hi) {
        TestMeshset& m = Accepting();
        EXPECT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
        EXPECT_TRUE(m.HasResultRange());
        m.GetResultRange(lo, hi);
    }
    std::vector<double> values;
};

TEST_F(LongResultRange, CappedValuesLateInTheListStayOut) {
    At(10, 0) = 2.5;
    At(4000, 1) = 1e12;      // above the cap
    At(4001, 2) = INFINITY;  // above the cap
    At(4002, 0) = 999999999999.99;
    At(4500, 2) = -4.0;
    At(4999, 1) = 7.0;
    double lo, hi;
    Walk(lo, hi);
    EXPECT_EQ(lo, -4.0);
    EXPECT_EQ(hi, 7.0);
}

TEST_F(LongResultRange, BadHandlesAndNullElementsFarIntoTheListAreSkipped) {
    At(3000, 0) = -9.0;  // only reachable through a null element
    db.SetElementAnswer(MakeHandle(moab::MBTRI, 3001), ElementAnswer::Null);
    At(2000, 1) = -8.0;
    At(4999, 2) = 8.0;
    values.resize(values.size() - 1);  // the last corner's handle now lies past the values
    At(4999, 1) = 6.0;
    double lo, hi;
    Walk(lo, hi);
    EXPECT_EQ(lo, -8.0);
    EXPECT_EQ(hi, 6.0);
}

TEST_F(LongResultRange, AmongEqualZerosTheFirstMetStays) {
    // Zeros of both signs compare equal, so the one met first in the walk is kept, wherever
    // the two stand in the list and in their elements.
    struct ZeroCase {
        const char* name;
        unsigned int firstTriangle, firstCorner, secondTriangle, secondCorner;
        double first, second;
    };
    const ZeroCase cases[] = {
        {"same element", 7, 1, 7, 2, 0.0, -0.0},
        {"neighbours", 7, 1, 8, 0, -0.0, 0.0},
        {"far apart", 100, 0, 3100, 1, 0.0, -0.0},
        {"far apart, negative first", 100, 1, 3100, 0, -0.0, 0.0},
        // The first zero in the lanes of the third corner, the other in the first two lanes
        // of the same block: every lane must be checked for zeros of both signs.
        {"first in the third corner", 7, 2, 8, 0, -0.0, 0.0},
        {"first in the third corner, positive first", 7, 2, 9, 1, 0.0, -0.0},
    };
    for (const ZeroCase& c : cases) {
        for (double sign : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(c.name) +
                         (sign > 0 ? ", zeros are the minimum" : ", zeros are the maximum"));
            std::fill(values.begin(), values.end(), sign);
            At(c.firstTriangle, c.firstCorner) = c.first;
            At(c.secondTriangle, c.secondCorner) = c.second;
            double lo, hi;
            Walk(lo, hi);
            const double zero = sign > 0 ? lo : hi;
            EXPECT_EQ(zero, 0.0);
            EXPECT_EQ(std::signbit(zero), std::signbit(c.first));
        }
    }
}

TEST_F(LongResultRange, ListsOneOffABlockMultipleEndWhereTheyEnd) {
    // The list keeps its capacity across rebuilds: the entries past its end still point at the
    // nodes of triangles the host dropped, whose values would show if a walk ran past the end.
    TestMeshset& m = Accepting();  // built over all triangles: the capacity the rebuilds keep
    for (std::size_t length : {1023u, 1025u, 2047u, 2049u, 4095u}) {
        SCOPED_TRACE(length);
        std::fill(values.begin(), values.end(), 1.0);
        for (std::size_t t = length; t < kTriangles; ++t) At(t, 0) = 500.0;
        for (std::size_t t = 0; t < kTriangles; ++t) {
            const unsigned int tri = MakeHandle(moab::MBTRI, static_cast<unsigned int>(t + 1));
            if (t >= length) db.RemoveElement(handle, tri);
        }
        m.CreateConnectivity();
        EXPECT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
        ASSERT_EQ(m.GetConnectivityPtr(moab::MBTRI)->size(), length);
        double lo, hi;
        m.GetResultRange(lo, hi);
        EXPECT_EQ(lo, 1.0);
        EXPECT_EQ(hi, 1.0);
        for (std::size_t t = length; t < kTriangles; ++t)
            db.AddToMeshset(handle, MakeHandle(moab::MBTRI, static_cast<unsigned int>(t + 1)));
    }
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
