// Hosts whose calls throw: the exception reaches the caller unchanged and the meshset is left
// usable and never mixed: an interrupted rebuild leaves six empty lists, an interrupted box the
// box it had, an interrupted binding the new selection with no range. The next call recovers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// The host's own exception type: the library must neither swallow nor translate it.
struct HostFailure : std::runtime_error {
    HostFailure() : std::runtime_error("host database went away") {}
};

class ThrowingHost : public MeshsetFixture {
protected:
    ThrowingHost() {
        for (const ElementShape& shape : kElementShapes) {
            std::vector<unsigned int> nodes;
            for (int c = 0; c < shape.corners; ++c) nodes.push_back(1u + c);
            db.AddElement(handle, shape.type, nodes);
            db.AddElement(handle, shape.type, nodes);
        }
    }
    // Throws at the n-th call of one kind (the database runs a copy of the hook each time, so
    // the count lives in the fixture).
    void ThrowAt(HostCall call, int atCall) {
        m_seen = 0;
        db.beforeAnswer = [this, call, atCall](HostCall c) {
            if (c == call && ++m_seen == atCall) throw HostFailure();
        };
    }
    int m_seen = 0;
    void ExpectListsFull(TestMeshset& m) {
        for (const ElementShape& shape : kElementShapes)
            EXPECT_EQ(m.GetConnectivityPtr(shape.type)->size(), 2u) << shape.name;
    }
};

TEST_F(ThrowingHost, AnInterruptedRebuildLeavesAllSixListsEmpty) {
    // Queries come one per shape; elements two per shape, so the 7th is in the fourth shape.
    const struct {
        HostCall call;
        int atCall;
    } cases[] = {{HostCall::GetEntitiesOfType, 1}, {HostCall::GetEntitiesOfType, 2},
                 {HostCall::GetEntitiesOfType, 6}, {HostCall::GetElementNodes, 1},
                 {HostCall::GetElementNodes, 2},   {HostCall::GetElementNodes, 7},
                 {HostCall::GetElementNodes, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.call) << " at " << c.atCall);
        TestMeshset m(&db, 3, 0);
        ExpectListsFull(m);
        ThrowAt(c.call, c.atCall);
        EXPECT_THROW(m.CreateConnectivity(), HostFailure);
        for (const ElementShape& shape : kElementShapes)
            EXPECT_TRUE(m.GetConnectivityPtr(shape.type)->empty()) << shape.name;
        db.beforeAnswer = nullptr;
        m.CreateConnectivity();
        ExpectListsFull(m);
    }
}

TEST_F(ThrowingHost, AnInterruptedBoxKeepsTheBoxItHad) {
    for (const auto& c : {std::make_pair(HostCall::GetEntitiesOfType, 1),
                          std::make_pair(HostCall::GetNodeCoordinates, 2)}) {
        SCOPED_TRACE(static_cast<int>(c.first));
        TestMeshset m(&db, 3, 0);
        ASSERT_TRUE(m.UpdateBBox());
        double before[6], after[6];
        m.GetBBox(before[0], before[1], before[2], before[3], before[4], before[5]);
        db.MoveNode(1, -9.0, -9.0, -9.0);
        ThrowAt(c.first, c.second);
        EXPECT_THROW(m.UpdateBBox(), HostFailure);
        m.GetBBox(after[0], after[1], after[2], after[3], after[4], after[5]);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(after[i], before[i]) << i;
        db.beforeAnswer = nullptr;
        EXPECT_TRUE(m.UpdateBBox());
        m.GetBBox(after[0], after[1], after[2], after[3], after[4], after[5]);
        EXPECT_EQ(after[0], -9.0);
        db.MoveNode(1, 0.0, 0.0, 0.0);
    }
}

// A meshset whose support rules are the host's and throw on request.
class ThrowingRules final : public Recording<TestBasicMeshsetBase> {
public:
    using Recording<TestBasicMeshsetBase>::Recording;
    bool throwNext = false;

protected:
    void UpdateFunctionTablesShell() override {
        if (throwNext) throw HostFailure();
        Recording<TestBasicMeshsetBase>::UpdateFunctionTablesShell();
    }
};

TEST_F(ThrowingHost, AnInterruptedBindingLeavesTheNewSelectionWithoutARange) {
    std::vector<double> values(8, 5.0);
    ThrowingRules m(&db, 3, 0);
    m.shellTable[FunctionResultValid] = true;
    ASSERT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
    ASSERT_TRUE(m.HasResultRange());
    m.throwNext = true;
    std::vector<double> other(8, 7.0);
    EXPECT_THROW(m.SetCurrentAnalysisResult(1, 2, 9, 0, &other), HostFailure);
    int analysis = 0, result = 0, qualifier = 0;
    m.GetCurrentAnalysisResult(analysis, result, qualifier);
    EXPECT_EQ(analysis, 2);
    EXPECT_EQ(result, 9);
    EXPECT_FALSE(m.HasResultRange());
    double lo = -1, hi = -1;
    m.GetResultRange(lo, hi);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 0.0);
    m.throwNext = false;
    ASSERT_TRUE(m.SetCurrentAnalysisResult(1, 2, 9, 0, &other));
    m.GetResultRange(lo, hi);
    EXPECT_EQ(hi, 7.0);
}

}  // namespace
}  // namespace corvane_test
