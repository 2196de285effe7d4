// The public classes' constants as a host uses them: bound by reference, which on Windows reads
// them through the DLL's export table, and the handle type the host interface is written in.
#include <CorvaneDrawIt/CorvaneDrawIt.h>
#include <gtest/gtest.h>

#include <type_traits>

namespace {

using CorvaneDrawIt::CCorvaneMeshsetBasic;

static_assert(std::is_same<moab::EntityHandle, unsigned int>::value,
              "entity handles are the host's 32-bit handles");
static_assert(sizeof(moab::EntityHandle) == 4, "entity handles are 32 bits");

TEST(ExportedConstants, ColourIndicesBindByReferenceAndHoldTheHostsIndices) {
    struct Row {
        const char* name;
        const int& constant;
        int index;
    };
    const Row rows[] = {
        {"model", CCorvaneMeshsetBasic::kColorModel, 0},
        {"node", CCorvaneMeshsetBasic::kColorNode, 1},
        {"edge", CCorvaneMeshsetBasic::kColorEdge, 2},
        {"feature edge", CCorvaneMeshsetBasic::kColorFeatureEdge, 3},
        {"boundary edge", CCorvaneMeshsetBasic::kColorBoundaryEdge, 4},
        {"normal vector", CCorvaneMeshsetBasic::kColorNormalVector, 5},
        {"bounding box", CCorvaneMeshsetBasic::kColorBBox, 6},
        {"count", CCorvaneMeshsetBasic::kColorCount, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.constant, row.index);
    }
}

}  // namespace
