/*
 * Takes over a loaded mesh and answers queries about it by 32-bit handles that combine an entity
 * type with a one-based id. Corners of all groups are joined into one array per shape, and each
 * group becomes a meshset that remembers its first id and count in that array. The constructor
 * fixes this numbering, and the lookups turn ids back into array positions by it. Most queries
 * check the handle through shared lookups that give null when it is unknown, which becomes a
 * failure result.
 */
#include "host/HostMeshDatabase.h"

#include "base/ViewerError.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

constexpr int kStatusOk = 0;
constexpr int kStatusFailure = 1;
constexpr int kStoredColorCount = 7;  // model, node, edge, feature edge, boundary edge, normal, box

// Adds the ascending, unique handles to the range as runs of consecutive handles.
void InsertRuns(const std::vector<unsigned int>& handles, moab::Range& range) {
    // Handles 3, 4, 5, 9 go in as 3 to 5 and 9 to 9. Unsorted input would still be added, but in
    // more and shorter runs.
    std::size_t i = 0;
    while (i < handles.size()) {
        std::size_t j = i;
        while (j + 1 < handles.size() && handles[j + 1] == handles[j] + 1) ++j;
        range.insert(handles[i], handles[j]);
        i = j + 1;
    }
}

}  // namespace

// Empties the model as it goes: coordinates, corners, points and lines are moved or released, so
// the caller can't use them afterwards. Throws ViewerError when nodes or elements outnumber the
// ids a handle can hold.
HostMeshDatabase::HostMeshDatabase(MeshModel& model, int solverKind, double resultThreshold) {
    m_settings.solverKind = solverKind;
    m_settings.resultThreshold = resultThreshold;
    if (model.NodeCount() > kHandleIdMask) {
        throw ViewerError(kExitInput, "the mesh has more nodes than 32-bit handles can number");
    }
    m_coordinates = std::move(model.coordinates);

    // Children are numbered from 0 within each item type code: groups with codes 5, 7, 5 get child
    // ids 0, 0, 1.
    std::map<int, int> childrenOfCode;
    // Marks of the nodes already listed for the meshset at hand, cleared after each one.
    std::vector<unsigned char> listed(NodeCount() + 1, 0);
    auto addVertices = [&](const std::vector<unsigned int>& nodes, Meshset& meshset) {
        for (unsigned int node : nodes) {
            // Handles outside the mesh are dropped from the vertex list only; the element that
            // names them keeps its corners.
            if (node == 0 || node > NodeCount() || listed[node]) continue;
            listed[node] = 1;
            meshset.vertices.push_back(node);
        }
    };
    for (MeshGroup& group : model.groups) {
        Meshset meshset;
        meshset.itemTypeCode = group.itemTypeCode;
        meshset.childId = childrenOfCode[group.itemTypeCode]++;
        // The id is the meshset's place in m_meshsets plus one, which FindMeshset relies on, so
        // the order must not change later.
        meshset.handle =
            MakeHandle(moab::MBENTITYSET, static_cast<unsigned int>(m_meshsets.size() + 1));
        meshset.groupName = group.groupName;
        meshset.material = group.material;
        meshset.skippedElements = group.skippedElements;
        for (int shape = 0; shape < kShapeCount; ++shape) {
            std::vector<unsigned int>& store = m_corners[shape];
            const std::size_t corners = static_cast<std::size_t>(kShapes[shape].cornerCount);
            const std::size_t count = group.ElementCount(shape);
            // Checked before anything is appended, so that the ids assigned below fit in a handle.
            if (store.size() / corners + count > kHandleIdMask) {
                throw ViewerError(kExitInput, std::string("the mesh has more ") +
                                                  kShapes[shape].name +
                                                  " elements than 32-bit handles can number");
            }
            // Has to be taken before this group's corners are appended: with 32 entries of a
            // four-corner shape stored, the next element gets id 9.
            meshset.firstId[shape] = static_cast<unsigned int>(store.size() / corners + 1);
            meshset.count[shape] = static_cast<unsigned int>(count);
            // Reads the corners while the group still holds them; the move below takes them away.
            addVertices(group.corners[shape], meshset);
            // The first group of a shape hands its storage over; later ones are appended.
            if (store.empty()) {
                store = std::move(group.corners[shape]);
            } else {
                store.insert(store.end(), group.corners[shape].begin(), group.corners[shape].end());
            }
            // Swapping with an empty vector frees the memory, which clear() would keep, so the
            // mesh isn't held twice for longer than one shape of a group.
            std::vector<unsigned int>().swap(group.corners[shape]);
        }
        meshset.points = std::move(group.points);
        meshset.lines = std::move(group.lines);
        meshset.lineDiameters = std::move(group.lineDiameters);
        addVertices(meshset.points, meshset);
        addVertices(meshset.lines, meshset);
        // In a mesh of 1600 nodes, a meshset with 100 or more takes the scan over all marks; a
        // smaller one is sorted. Both ways end with ascending, unique handles, as InsertRuns
        // expects, and with the marks back at 0 for the next group.
        if (meshset.vertices.size() * 16 >= NodeCount()) {
            // Many of the nodes: the marks, read in order, give them ascending without a sort.
            meshset.vertices.clear();
            for (std::size_t node = 1; node <= NodeCount(); ++node) {
                if (!listed[node]) continue;
                listed[node] = 0;
                meshset.vertices.push_back(static_cast<unsigned int>(node));
            }
        } else {
            for (unsigned int node : meshset.vertices) listed[node] = 0;
            std::sort(meshset.vertices.begin(), meshset.vertices.end());
        }
        m_meshsets.push_back(std::move(meshset));
    }
}

// The pointer leads to three doubles in this object's own storage; null for anything that isn't a
// node of the mesh.
const double* HostMeshDatabase::NodeCoordinates(unsigned int nodeHandle) const {
    if (nodeHandle == 0 || TypeOfHandle(nodeHandle) != moab::MBVERTEX || nodeHandle > NodeCount()) {
        return nullptr;
    }
    return &m_coordinates[3 * (nodeHandle - 1)];
}

// Replaces all positions at once. A different length is refused and leaves the old ones, so node
// handles keep their meaning.
bool HostMeshDatabase::SetNodeCoordinates(const std::vector<double>& coordinates) {
    if (coordinates.size() != m_coordinates.size()) return false;
    m_coordinates = coordinates;
    return true;
}

// Ids count from 1 within a shape: id 3 of a four-corner shape starts at entry 8. A negative
// shape, as ShapeOfType gives for a type without one, yields null.
const unsigned int* HostMeshDatabase::ElementCorners(int shape, unsigned int id) const {
    if (shape < 0 || shape >= kShapeCount) return nullptr;
    const std::size_t corners = static_cast<std::size_t>(kShapes[shape].cornerCount);
    if (id == 0 || id > m_corners[shape].size() / corners) return nullptr;
    return &m_corners[shape][(id - 1) * corners];
}

const HostMeshDatabase::Meshset* HostMeshDatabase::FindMeshset(unsigned int meshsetHandle) const {
    if (meshsetHandle == 0 || TypeOfHandle(meshsetHandle) != moab::MBENTITYSET) return nullptr;
    const unsigned int id = IdOfHandle(meshsetHandle);
    if (id == 0 || id > m_meshsets.size()) return nullptr;
    return &m_meshsets[id - 1];
}

int HostMeshDatabase::ShapeOfType(moab::EntityType type) {
    for (int shape = 0; shape < kShapeCount; ++shape) {
        if (kShapes[shape].entityType == type) return shape;
    }
    return -1;
}

int HostMeshDatabase::GetNodeCoordinates(const unsigned int* nodeHandles, int count,
                                         double* coordinates) {
    if (nodeHandles == nullptr || coordinates == nullptr || count < 0) return kStatusFailure;
    int status = kStatusOk;
    // An unknown handle doesn't stop the loop: the remaining points are still filled in, and the
    // failure is reported at the end.
    for (int i = 0; i < count; ++i) {
        const double* xyz = NodeCoordinates(nodeHandles[i]);
        if (xyz == nullptr) {
            // Not a node: a NaN point, which no bounding box takes.
            std::fill(coordinates + 3 * i, coordinates + 3 * i + 3, std::nan(""));
            status = kStatusFailure;
            continue;
        }
        std::copy(xyz, xyz + 3, coordinates + 3 * i);
    }
    return status;
}

int HostMeshDatabase::GetElementNodes(unsigned int elementHandle, const unsigned int*& nodeHandles,
                                      int& nodeCount,
                                      bool /*cornerNodesOnly: only corners are stored*/,
                                      std::vector<unsigned int>* /*storage*/) {
    const int shape = ShapeOfType(TypeOfHandle(elementHandle));
    const unsigned int* corners = ElementCorners(shape, IdOfHandle(elementHandle));
    if (corners == nullptr) return kStatusFailure;
    // Points into the stored corners without copying, so the caller must not free them. On failure
    // both outputs are left as they were.
    nodeHandles = corners;
    nodeCount = kShapes[shape].cornerCount;
    return kStatusOk;
}

// Adds to the range without clearing it. A known meshset that has nothing of the type still counts
// as success.
int HostMeshDatabase::GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type,
                                        moab::Range& entities, bool /*recursive: sets are flat*/) {
    const Meshset* meshset = FindMeshset(meshsetHandle);
    if (meshset == nullptr) return kStatusFailure;
    if (type == moab::MBVERTEX) {
        InsertRuns(meshset->vertices, entities);
        return kStatusOk;
    }
    const int shape = ShapeOfType(type);
    // Both ends of the range are inclusive: first id 9 and count 4 give 9 to 12. A count of 0
    // would put the end before the start, hence the test.
    if (shape >= 0 && meshset->count[shape] > 0) {
        entities.insert(MakeHandle(type, meshset->firstId[shape]),
                        MakeHandle(type, meshset->firstId[shape] + meshset->count[shape] - 1));
    }
    return kStatusOk;
}

int HostMeshDatabase::FindMeshsetHandle(int itemTypeCode, int childId,
                                        unsigned int* meshsetHandle) {
    if (meshsetHandle == nullptr) return kStatusFailure;
    *meshsetHandle = 0;
    // A linear search over the meshsets; when none matches, the output stays at the 0 set above,
    // which is no meshset's handle.
    for (const Meshset& meshset : m_meshsets) {
        if (meshset.itemTypeCode == itemTypeCode && meshset.childId == childId) {
            *meshsetHandle = meshset.handle;
            return kStatusOk;
        }
    }
    return kStatusFailure;
}

int HostMeshDatabase::SetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                      unsigned int packedColor) {
    if (FindMeshset(meshsetHandle) == nullptr || colorIndex < 0 ||
        colorIndex >= kStoredColorCount) {
        return kStatusFailure;
    }
    // A later colour for the same meshset and index replaces the earlier one.
    m_colors[std::make_pair(meshsetHandle, colorIndex)] = packedColor;
    return kStatusOk;
}

// False also when the meshset exists but no colour was set for this index; packedColor is then
// left untouched, so a caller can keep its default there.
bool HostMeshDatabase::GetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                       unsigned int* packedColor) {
    if (packedColor == nullptr || FindMeshset(meshsetHandle) == nullptr) return false;
    auto it = m_colors.find(std::make_pair(meshsetHandle, colorIndex));
    if (it == m_colors.end()) return false;
    *packedColor = it->second;
    return true;
}

int HostMeshDatabase::GetMeshsetMaterialInfo(unsigned int meshsetHandle,
                                             std::string* materialInfo) {
    if (materialInfo == nullptr) return kStatusFailure;
    const Meshset* meshset = FindMeshset(meshsetHandle);
    if (meshset == nullptr) {
        // An unknown meshset clears the text, so that no earlier answer is mistaken for this one.
        materialInfo->clear();
        return kStatusFailure;
    }
    *materialInfo = meshset->material;
    return kStatusOk;
}

}  // namespace corvane_view
