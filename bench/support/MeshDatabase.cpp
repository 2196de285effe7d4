/*
 * Stores the benchmark mesh and answers the library's queries on it. Nodes and elements must be in
 * place before AddMeshset runs, because it walks the node lists of its elements to collect their
 * vertices. A handle is a type plus a position counted from 1, so queries reach their data by
 * index; FindMeshsetHandle is the one that searches. An unknown handle gives a failure status,
 * false or a zero count.
 */
#include "MeshDatabase.h"

#include <cstring>

#include "AllocationCounter.h"

namespace corvane_bench {

namespace {

// MOAB's status values for the answers a host gives.
const int kSuccess = 0;
const int kFailure = 16;

}  // namespace

MeshDatabase::MeshDatabase() {
    // Zeroes the settings as a whole first, so that fields not assigned below hold zero rather
    // than indeterminate values.
    std::memset(&m_settings, 0, sizeof(m_settings));
    m_settings.solverKind = 0;  // shell
    m_settings.resultThreshold = 0.0;
}

MeshDatabase::~MeshDatabase() = default;

moab::EntityHandle MeshDatabase::AddNode(double x, double y, double z) {
    m_coordinates.push_back(x);
    m_coordinates.push_back(y);
    m_coordinates.push_back(z);
    // NodeCount() already includes the node just pushed, so the first node gets handle 1 and 0
    // stays free to mean "no entity".
    return MakeHandle(moab::MBVERTEX, static_cast<unsigned int>(NodeCount()));
}

void MeshDatabase::ReserveElements(moab::EntityType type, std::size_t count,
                                   unsigned int nodesPerElement) {
    // Reserves capacity only: count and nodesPerElement stay as they are until AddElement sets
    // them.
    m_shapes[type].nodes.reserve(count * nodesPerElement);
}

// The node count is stored once per shape and overwritten here, so a call with a different count
// would shift the computed offset of every earlier element of that shape. The nodes must not point
// into this shape's own array, since the insert may reallocate it.
moab::EntityHandle MeshDatabase::AddElement(moab::EntityType type, const unsigned int* nodes,
                                            unsigned int nodesPerElement) {
    ShapeStorage& shape = m_shapes[type];
    shape.nodesPerElement = nodesPerElement;
    shape.nodes.insert(shape.nodes.end(), nodes, nodes + nodesPerElement);
    ++shape.count;
    return MakeHandle(type, static_cast<unsigned int>(shape.count));
}

// The vertices are worked out once, here; elements added later do not join the meshset. Each
// interval must lie within one element type, as the type is read from its first handle only, and
// its elements must exist, as their ids are not checked.
moab::EntityHandle MeshDatabase::AddMeshset(int itemTypeCode, int childId,
                                            const std::vector<Interval>& elementIntervals) {
    Meshset meshset;
    meshset.itemTypeCode = itemTypeCode;
    meshset.childId = childId;
    // The vertices of the elements, found through a mark per node and kept as runs of marks.
    std::vector<bool> used(NodeCount() + 1, false);
    for (const Interval& interval : elementIntervals) {
        const moab::EntityType type = TypeOfHandle(interval.first);
        const ShapeStorage& shape = m_shapes[type];
        meshset.byType[type].push_back(interval);
        for (unsigned int id = IdOfHandle(interval.first); id <= IdOfHandle(interval.last); ++id) {
            // Ids count from 1: with 4 nodes per element, element 3 starts at index 8.
            const unsigned int* nodes = &shape.nodes[std::size_t(id - 1) * shape.nodesPerElement];
            for (unsigned int n = 0; n < shape.nodesPerElement; ++n) used[nodes[n]] = true;
        }
    }
    std::vector<Interval>& vertices = meshset.byType[moab::MBVERTEX];
    // Node ids are visited in ascending order, so the runs come out sorted and merged: marks at 1,
    // 2, 3, 7 and 8 give [1, 3] and [7, 8]. Slot 0 is skipped because no node has that handle.
    for (std::size_t node = 1; node < used.size(); ++node) {
        if (!used[node]) continue;
        const moab::EntityHandle handle = static_cast<moab::EntityHandle>(node);
        if (!vertices.empty() && vertices.back().last + 1 == handle) {
            vertices.back().last = handle;
        } else {
            vertices.push_back(Interval{handle, handle});
        }
    }
    m_meshsets.push_back(std::move(meshset));
    return MakeHandle(moab::MBENTITYSET, static_cast<unsigned int>(m_meshsets.size()));
}

std::size_t MeshDatabase::VertexIntervalCount(moab::EntityHandle meshset) const {
    const Meshset* found = FindMeshset(meshset);
    return found ? found->byType[moab::MBVERTEX].size() : 0;
}

std::size_t MeshDatabase::VertexCount(moab::EntityHandle meshset) const {
    const Meshset* found = FindMeshset(meshset);
    std::size_t count = 0;
    if (found) {
        for (const Interval& interval : found->byType[moab::MBVERTEX]) {
            // Both ends belong to the interval, hence the + 1: [7, 8] counts 2.
            count += std::size_t(interval.last - interval.first) + 1;
        }
    }
    return count;
}

// Returns null for a handle of another type, for id 0, which would wrap when 1 is subtracted, and
// for an id past the last meshset. The pointer lasts only until the next AddMeshset, which may
// move the vector's elements.
MeshDatabase::Meshset* MeshDatabase::FindMeshset(unsigned int meshsetHandle) {
    if (TypeOfHandle(meshsetHandle) != moab::MBENTITYSET) return nullptr;
    const unsigned int id = IdOfHandle(meshsetHandle);
    if (id == 0 || id > m_meshsets.size()) return nullptr;
    return &m_meshsets[id - 1];
}

const MeshDatabase::Meshset* MeshDatabase::FindMeshset(unsigned int meshsetHandle) const {
    // The cast selects the other overload, which changes nothing, so the handle checks exist once.
    return const_cast<MeshDatabase*>(this)->FindMeshset(meshsetHandle);
}

// A bad handle does not stop the loop: its three output values stay untouched, the remaining nodes
// are still filled in, and the call as a whole reports failure.
int MeshDatabase::GetNodeCoordinates(const unsigned int* nodeHandles, int count,
                                     double* coordinates) {
    const std::size_t nodeCount = NodeCount();
    int status = kSuccess;
    for (int i = 0; i < count; ++i) {
        const unsigned int handle = nodeHandles[i];
        // Vertex handles are their ids: anything of another type is above every node id.
        if (handle == 0 || handle > nodeCount) {
            status = kFailure;
            continue;
        }
        const double* xyz = &m_coordinates[std::size_t(handle - 1) * 3];
        coordinates[3 * i] = xyz[0];
        coordinates[3 * i + 1] = xyz[1];
        coordinates[3 * i + 2] = xyz[2];
    }
    return status;
}

// Hands out a pointer into the shape's own array, with no copy, so adding elements of the same
// shape can invalidate it. All stored nodes are returned whatever cornerNodesOnly says. A shape
// without elements has count 0 and therefore fails for every id.
int MeshDatabase::GetElementNodes(unsigned int elementHandle, const unsigned int*& nodeHandles,
                                  int& nodeCount, bool /*cornerNodesOnly*/,
                                  std::vector<unsigned int>* /*storage*/) {
    const ShapeStorage& shape = m_shapes[TypeOfHandle(elementHandle)];
    const unsigned int id = IdOfHandle(elementHandle);
    if (id == 0 || id > shape.count) return kFailure;
    nodeHandles = shape.nodes.data() + std::size_t(id - 1) * shape.nodesPerElement;
    nodeCount = static_cast<int>(shape.nodesPerElement);
    return kSuccess;
}

// Adds to the caller's range without clearing it. A valid type of which the meshset has no
// entities is a success that inserts nothing. The bounds on type protect byType, which has fewer
// slots than the type bits of a handle can express.
int MeshDatabase::GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type,
                                    moab::Range& entities, bool /*recursive*/) {
    const Meshset* meshset = FindMeshset(meshsetHandle);
    if (!meshset || type < moab::MBVERTEX || type >= moab::MBMAXTYPE) return kFailure;
    // The counter is read on both sides of the inserts, so that allocations made by the caller's
    // Range can be told apart from the library's own.
    const Allocations before = AllocationsSoFar();
    for (const Interval& interval : meshset->byType[type]) {
        entities.insert(interval.first, interval.last);
    }
    const Allocations made = AllocationsSoFar() - before;
    m_rangeAllocations += made.count;
    m_rangeAllocatedBytes += made.bytes;
    return kSuccess;
}

// A linear search in which the first match wins if a code and child id were added twice. The
// output is 0 when nothing matches.
int MeshDatabase::FindMeshsetHandle(int itemTypeCode, int childId, unsigned int* meshsetHandle) {
    *meshsetHandle = 0;
    for (std::size_t i = 0; i < m_meshsets.size(); ++i) {
        if (m_meshsets[i].itemTypeCode == itemTypeCode && m_meshsets[i].childId == childId) {
            *meshsetHandle = MakeHandle(moab::MBENTITYSET, static_cast<unsigned int>(i + 1));
            return kSuccess;
        }
    }
    return kFailure;
}

int MeshDatabase::SetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                  unsigned int packedColor) {
    Meshset* meshset = FindMeshset(meshsetHandle);
    if (!meshset || colorIndex < 0 || colorIndex >= kColorCount) return kFailure;
    meshset->colors[colorIndex] = packedColor;
    meshset->hasColor[colorIndex] = true;
    return kSuccess;
}

bool MeshDatabase::GetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                   unsigned int* packedColor) {
    const Meshset* meshset = FindMeshset(meshsetHandle);
    if (!meshset || colorIndex < 0 || colorIndex >= kColorCount) return false;
    // A colour never set returns false and leaves the output alone, which keeps it distinct from a
    // stored colour of 0.
    if (!meshset->hasColor[colorIndex]) return false;
    *packedColor = meshset->colors[colorIndex];
    return true;
}

int MeshDatabase::GetMeshsetMaterialInfo(unsigned int meshsetHandle, std::string* materialInfo) {
    if (!FindMeshset(meshsetHandle)) return kFailure;
    // Short enough for the string's own buffer: no allocation.
    materialInfo->assign("PP");
    return kSuccess;
}

}  // namespace corvane_bench
