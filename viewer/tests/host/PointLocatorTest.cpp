// Probing a point: the element holding it and the value interpolated there, against a linear
// field (which every element reproduces exactly), no value where a corner has none, and
// outside off the model.
#include "host/PointLocator.h"
#include "support/SmallModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

double Linear(const double* p) { return 1.0 + 2.0 * p[0] - 3.0 * p[1] + 0.5 * p[2]; }

// The small model, a unit hexahedron beside it at x 2..3 (nodes 7 to 14), and a beam from
// (2, 0, 0) out to (2, 0, 4) (nodes 7 and 15).
MeshModel ProbeModel() {
    MeshModel model = SmallModel();
    const double cube[8][3] = {{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0},
                               {2, 0, 1}, {3, 0, 1}, {3, 1, 1}, {2, 1, 1}};
    for (const auto& corner : cube)
        model.coordinates.insert(model.coordinates.end(), corner, corner + 3);
    model.coordinates.insert(model.coordinates.end(), {2, 0, 4});
    MeshGroup hex;
    hex.groupName = "Insert";
    hex.itemTypeCode = CorvaneDrawIt::CCorvaneMoldInsert::kItemTypeCode;
    hex.corners[kShapeHex] = {7, 8, 9, 10, 11, 12, 13, 14};
    MeshGroup beam;
    beam.groupName = "ColdRunner";
    beam.itemTypeCode = CorvaneDrawIt::CCorvaneColdRunner::kItemTypeCode;
    beam.lines = {7, 15};
    model.groups.push_back(hex);
    model.groups.push_back(beam);
    model.nodeTags.resize(model.coordinates.size() / 3);
    return model;
}

TEST(PointLocator, InterpolatesALinearFieldExactlyInEveryElement) {
    MeshModel model = ProbeModel();
    const HostMeshDatabase database(model, CorvaneDrawIt::DrawItSolverSolid, 0.0);
    std::vector<double> values;
    for (unsigned int node = 1; node <= database.NodeCount(); ++node) {
        values.push_back(Linear(database.NodeCoordinates(node)));
    }
    const PointLocator locator(database);
    struct Case {
        double point[3];
        int shape;  // of the first holder, -1 for a line segment
    };
    for (const Case& c : {Case{{0.2, 0.2, 0.2}, kShapeTet}, Case{{0.0, 0.0, 0.0}, kShapeTet},
                          Case{{0.7, 0.7, 0.0}, kShapeTri}, Case{{2.3, 0.6, 0.9}, kShapeHex},
                          Case{{2.99, 0.01, 0.5}, kShapeHex}, Case{{2.0, 0.0, 2.5}, -1}}) {
        SCOPED_TRACE(std::to_string(c.point[0]) + ", " + std::to_string(c.point[1]) + ", " +
                     std::to_string(c.point[2]));
        const std::vector<PointHolder> holders = locator.Locate(c.point);
        ASSERT_FALSE(holders.empty());
        EXPECT_EQ(holders.front().shape, c.shape);
        const SampledValue sample = SampleValue(holders, values);
        ASSERT_EQ(sample.state, SampleState::Value);
        EXPECT_NEAR(sample.value, Linear(c.point), 1e-12);
    }
}

TEST(PointLocator, ReadsNoValueWhereACornerHasNoneAndOutsideOffTheModel) {
    MeshModel model = ProbeModel();
    const HostMeshDatabase database(model, CorvaneDrawIt::DrawItSolverSolid, 0.0);
    const PointLocator locator(database);
    std::vector<double> values(database.NodeCount(), 1.0);
    values[3] = 1e12;  // node 4, the tet's apex: the marker of no value
    const double inTet[3] = {0.1, 0.1, 0.1};
    EXPECT_EQ(SampleValue(locator.Locate(inTet), values).state, SampleState::NoValue);
    // The runner's triangle, whose corners 3 and 5 lie past the values vector: none either.
    values.resize(2);
    const double onTri[3] = {0.7, 0.7, 0.0};
    EXPECT_EQ(SampleValue(locator.Locate(onTri), values).state, SampleState::NoValue);
    for (const auto& off :
         {std::vector<double>{5.0, 5.0, 5.0}, std::vector<double>{0.6, 0.6, 0.6},
          std::vector<double>{1.5, 0.5, 0.5}, std::vector<double>{2.0, 0.1, 3.0}}) {
        EXPECT_TRUE(locator.Locate(off.data()).empty()) << off[0] << " " << off[1] << " " << off[2];
    }
    EXPECT_EQ(SampleValue({}, values).state, SampleState::Outside);
}

}  // namespace
}  // namespace corvane_view_test
