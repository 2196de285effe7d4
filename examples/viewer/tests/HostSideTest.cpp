// The viewer's host side in process: item type names, the mesh database's handle conventions
// and stores, the library's meshsets built on it, the surface extraction and the computed
// filling time.
#include "FillingTime.h"
#include "HostMeshDatabase.h"
#include "ItemTypeNames.h"
#include "MeshsetFactory.h"
#include "SurfaceGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

// The last probe spells a name in lower case and still expects code 7, the same as
// "CoolantChannel", so lookup must ignore case. The full class name with its prefix and an unknown
// word must both give null.
TEST(ItemTypeNames, NamesAreTheClassNamesWithoutPrefixAndFindTheirCodes) {
    struct Probe {
        const char* name;
        int code;
    };
    for (const Probe& probe :
         {Probe{"MeltEntrance", 0}, Probe{"Plastic", 3}, Probe{"ColdRunner", 5},
          Probe{"CoolantChannel", 7}, Probe{"MoldBase", 16}, Probe{"ValveGate", 22},
          Probe{"CompressionRegion", 34}, Probe{"coolantchannel", 7}}) {
        SCOPED_TRACE(probe.name);
        const ItemTypeName* type = FindItemTypeByName(probe.name);
        // Fatal on purpose: the next line dereferences the pointer.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->code, probe.code);
    }
    EXPECT_EQ(ItemTypeNameCount(), 26u);
    EXPECT_EQ(FindItemTypeByName("CCorvanePlastic"), nullptr);
    EXPECT_EQ(FindItemTypeByName("Banana"), nullptr);
    EXPECT_EQ(ItemTypeNameOfCode(2), nullptr);  // a code without a class
}

// Nodes 1..6: a unit tet (1-4), a triangle on its base with node 5, and a lone node 6.
MeshModel SmallModel() {
    // Coordinates are packed x, y, z in tag order, so node n starts at index 3 * (n - 1): node 5
    // is (1, 1, 0) and node 6 is (5, 5, 5).
    MeshModel model;
    model.coordinates = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 5, 5, 5};
    model.nodeTags = {1, 2, 3, 4, 5, 6};
    MeshGroup plastic;
    plastic.typeName = "Plastic";
    plastic.groupName = "Plastic:PP";
    plastic.material = "PP";
    plastic.itemTypeCode = 3;
    // Corner lists are flat, four tags per tet here and three per triangle below, so each group
    // holds exactly one element. The runner leaves its material empty.
    plastic.corners[kShapeTet] = {1, 2, 3, 4};
    MeshGroup runner;
    runner.typeName = "ColdRunner";
    runner.groupName = "ColdRunner";
    runner.itemTypeCode = 5;
    runner.corners[kShapeTri] = {2, 5, 3};
    model.groups = {plastic, runner};
    return model;
}

TEST(HostMeshDatabase, HandlesFollowMoabConventions) {
    MeshModel model = SmallModel();
    HostMeshDatabase database(model, 1, 42.5);
    // Both start at 7, so the 0 expected in `missing` has to be written by the call.
    unsigned int plastic = 7, missing = 7;
    database.FindMeshsetHandle(3, 0, &plastic);
    // The model has one Plastic group, found under child id 0, so child id 1 names nothing.
    database.FindMeshsetHandle(3, 1, &missing);
    EXPECT_EQ(TypeOfHandle(plastic), moab::MBENTITYSET);
    EXPECT_EQ(missing, 0u);

    moab::Range tets;
    database.GetEntitiesOfType(plastic, moab::MBTET, tets, false);
    ASSERT_EQ(tets.size(), 1u);
    const unsigned int tet = *tets.begin();
    EXPECT_EQ(TypeOfHandle(tet), moab::MBTET);
    const unsigned int* nodes = nullptr;
    int count = 0;
    database.GetElementNodes(tet, nodes, count, true, nullptr);
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(std::vector<unsigned int>(nodes, nodes + 4), (std::vector<unsigned int>{1, 2, 3, 4}));

    // The vertices of a meshset are those of its elements: node 5 and 6 belong to none here.
    moab::Range vertices;
    database.GetEntitiesOfType(plastic, moab::MBVERTEX, vertices, false);
    EXPECT_EQ(std::vector<unsigned int>(vertices.begin(), vertices.end()),
              (std::vector<unsigned int>{1, 2, 3, 4}));

    double xyz[3] = {0, 0, 0};
    const unsigned int node4 = 4, node9 = 9;
    database.GetNodeCoordinates(&node4, 1, xyz);
    EXPECT_EQ(xyz[2], 1.0);
    // The array still holds node 4's (0, 0, 1), so a NaN can only come from this call. The model
    // ends at node 6.
    database.GetNodeCoordinates(&node9, 1, xyz);
    EXPECT_TRUE(std::isnan(xyz[0]));

    EXPECT_EQ(database.GetSettings()->solverKind, 1);
    EXPECT_EQ(database.GetSettings()->resultThreshold, 42.5);
}

TEST(HostMeshDatabase, HandleZeroAndForeignHandlesAnswerNothing) {
    MeshModel model = SmallModel();
    HostMeshDatabase database(model, 0, 0.0);
    // Three ways to miss: no handle, a meshset id the model does not have, and a handle whose type
    // is an element instead of a meshset.
    for (unsigned int handle :
         {0u, MakeHandle(moab::MBENTITYSET, 99), MakeHandle(moab::MBTET, 1)}) {
        SCOPED_TRACE(handle);
        moab::Range range;
        database.GetEntitiesOfType(handle, moab::MBVERTEX, range, false);
        database.GetEntitiesOfType(handle, moab::MBTET, range, false);
        EXPECT_TRUE(range.empty());
        // Written before it is read back, so the failing read shows that the colour was dropped
        // and not stored under a bad handle.
        database.SetMeshsetColor(handle, 0, 0xff0000ffu);
        unsigned int packed = 0;
        EXPECT_FALSE(database.GetMeshsetColor(handle, 0, &packed));
        // Starts non-empty so the check proves that the query clears the text.
        std::string material = "left over";
        database.GetMeshsetMaterialInfo(handle, &material);
        EXPECT_EQ(material, "");
    }
    const unsigned int* nodes = nullptr;
    int count = 0;
    // The model holds a single tet, so id 2 names no element and the pointer must stay null.
    database.GetElementNodes(MakeHandle(moab::MBTET, 2), nodes, count, true, nullptr);
    EXPECT_EQ(nodes, nullptr);
}

TEST(HostMeshDatabase, LibraryMeshsetsTakeColoursMaterialAndConnectivityFromIt) {
    MeshModel model = SmallModel();
    HostMeshDatabase database(model, 0, 0.0);
    DrawContext context;
    context.database = &database;
    const CreatedMeshset created = CreateMeshset(3, &database, 0, &context);
    ASSERT_NE(created.meshset, nullptr);
    created.meshset->SetAttribute();
    // Only the Plastic group's tet is collected; the model's triangle belongs to the runner.
    EXPECT_EQ(created.meshset->GetConnectivityPtr(moab::MBTET)->size(), 1u);
    EXPECT_EQ(created.meshset->GetConnectivityPtr(moab::MBTRI)->size(), 0u);
    std::string material;
    created.meshset->GetMaterialInfo(material);
    EXPECT_EQ(material, "PP");
    // The plastic's default model colour went to the store with alpha 255.
    unsigned int packed = 0;
    ASSERT_TRUE(database.GetMeshsetColor(created.meshset->GetMeshsetHandel(), 0, &packed));
    // Red sits in the lowest byte: 255, 255, 198 and alpha 255 pack to 0xFFC6FFFF.
    EXPECT_EQ(packed, 255u | (255u << 8) | (198u << 16) | (255u << 24));
    // One entry for each colour index, 0 (model) to 6 (box), of the only meshset created so far.
    EXPECT_EQ(database.ColorStore().size(), 7u);
    EXPECT_STREQ(created.ops->pipelineName(created.meshset, true), "PipelineShadingGPU");
    // The meshset is released through the operations returned with it, while the database and
    // context it was created with are still alive.
    created.ops->destroy(created.meshset);
    EXPECT_EQ(CreateMeshset(2, &database, 0, &context).meshset, nullptr);
}

// Handles start at 1. Testing for 0 first keeps node - 1 from wrapping around, and a handle past
// the end gives null. With 15 values, node 5 maps to index 12 and node 6 to null. The pointer
// refers into the vector, so it lasts only while the vector is unchanged.
const double* Coordinates(const std::vector<double>& xyz, unsigned int node) {
    return node >= 1 && node <= xyz.size() / 3 ? &xyz[3 * (node - 1)] : nullptr;
}

SurfaceGeometry Surface(const std::vector<double>& xyz,
                        const std::vector<std::vector<const unsigned int*>>& lists) {
    ShapeLists shapes{};
    // Only addresses are stored, so `lists` needs an entry for every shape, empty ones included,
    // and must outlive the build.
    for (int s = 0; s < kShapeCount; ++s) shapes[s] = &lists[s];
    return BuildSurfaceGeometry(
        shapes, [&](unsigned int n) { return Coordinates(xyz, n); }, 30.0);
}

TEST(SurfaceGeometry, VolumeElementsShowTheirOutwardSkin) {
    const std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1};
    const unsigned int first[4] = {1, 2, 3, 4};
    const unsigned int second[4] = {2, 3, 4, 5};  // shares the face 2-3-4 with the first
    std::vector<std::vector<const unsigned int*>> lists(kShapeCount);
    lists[kShapeTet] = {first};
    SurfaceGeometry one = Surface(xyz, lists);
    EXPECT_EQ(one.TriangleCount(), 4u);
    EXPECT_EQ(one.edgeNodes.size() / 2, 6u);
    EXPECT_EQ(one.featureEdgeNodes.size() / 2, 6u);  // a tet folds sharply at every edge
    // Every edge of a closed tet is shared by two faces, so none is open.
    EXPECT_TRUE(one.boundaryEdgeNodes.empty());
    EXPECT_TRUE(one.fromVolumes);
    // Corner normals point away from the tet's centre.
    for (std::size_t t = 0; t < one.TriangleCount(); ++t) {
        for (int c = 0; c < 3; ++c) {
            // Each triangle has three node handles and nine normal floats, three per corner. The
            // centre is the mean of the four nodes, (0.25, 0.25, 0.25). At node 1, an outward
            // normal (0, 0, -1) gives (0 - 0.25) * -1 = 0.25, which is positive; an inward one
            // would be negative.
            const double* p = Coordinates(xyz, one.triangleNodes[3 * t + c]);
            const float* n = &one.cornerNormals[9 * t + 3 * c];
            EXPECT_GT((p[0] - 0.25) * n[0] + (p[1] - 0.25) * n[1] + (p[2] - 0.25) * n[2], 0.0);
        }
    }
    // The null entry must be skipped. Two tets have 8 faces, and the shared one disappears from
    // both: 8 - 2 = 6.
    lists[kShapeTet] = {first, second, nullptr};
    EXPECT_EQ(Surface(xyz, lists).TriangleCount(), 6u);  // the shared face is inside
}

TEST(SurfaceGeometry, FlatShellHasBoundaryButNoFeatureEdges) {
    const std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0};
    const unsigned int left[4] = {1, 2, 5, 4};
    const unsigned int right[4] = {2, 3, 6, 5};
    const unsigned int unknownNode[3] = {1, 2, 77};
    std::vector<std::vector<const unsigned int*>> lists(kShapeCount);
    lists[kShapeQuad] = {left, right};
    // Node 77 has no coordinates, so this triangle must add nothing to the counts below.
    lists[kShapeTri] = {unknownNode};
    const SurfaceGeometry surface = Surface(xyz, lists);
    EXPECT_EQ(surface.TriangleCount(), 4u);
    // Two quads have 8 sides, and side 2-5 is common to both, leaving 7. Without that inner side,
    // 6 are boundary. It is no feature edge either, because both quads lie in the plane z = 0.
    EXPECT_EQ(surface.edgeNodes.size() / 2, 7u);  // quad edges, no diagonals
    EXPECT_EQ(surface.boundaryEdgeNodes.size() / 2, 6u);
    EXPECT_TRUE(surface.featureEdgeNodes.empty());
    EXPECT_EQ(surface.surfaceNodes.size(), 6u);
    EXPECT_FALSE(surface.fromVolumes);
}

TEST(FillingTime, GrowsFromTheMeltEntranceAndLeavesUnreachedNodesOut) {
    MeshModel model = SmallModel();
    MeshGroup entrance;
    entrance.typeName = "MeltEntrance";
    entrance.itemTypeCode = 0;
    entrance.corners[kShapeTri] = {1, 2, 3};
    // Added before the database is built, so the entrance is there to seed the filling. Its
    // triangle reuses tet nodes 1, 2 and 3, which start at time 0.
    model.groups.push_back(entrance);
    HostMeshDatabase database(model, 0, 0.0);
    const FillingTime filling = ComputeFillingTime(database);
    ASSERT_EQ(filling.values.size(), 6u);
    EXPECT_EQ(filling.seeds, "MeltEntrance");
    EXPECT_EQ(filling.values[0], 0.0);
    // Values are indexed by node - 1. Node 4 is 1 away from node 1 but about 1.41 from nodes 2 and
    // 3, so the nearest seed decides.
    EXPECT_NEAR(filling.values[3], 1.0 / kFlowFrontSpeed, 1e-12);  // node 4, one unit away
    EXPECT_EQ(filling.values[5], kUnfilledValue);                  // node 6 is in no element
    // Node 5 is reached through the runner triangle 2-5-3, which shares nodes 2 and 3 with the
    // entrance.
    EXPECT_EQ(filling.filledNodes, 5u);
}

}  // namespace
}  // namespace corvane_view_test
