/*
 * Keeps a small model in vectors and maps and answers the library's queries from it. The building
 * calls hand out handles that later calls take, so nodes and a meshset come before the elements
 * that join them. A query then goes from item type code and child id to a meshset handle, on to
 * its element handles, their node handles and finally coordinates. Lookups by an unknown meshset
 * or element handle return 1, while the key lookup reports a miss as handle 0.
 */
#include "ExampleMeshDatabase.h"

#include <cstring>
#include <limits>

namespace example {

ExampleMeshDatabase::ExampleMeshDatabase() {
    // Each entity type counts its own ids from 1, so the first hex and the first quad share id 1
    // and differ only in the type bits of their handles.
    for (unsigned int& id : m_nextId) id = 1;
    std::memset(&m_settings, 0, sizeof m_settings);
    m_settings.solverKind = 0;  // shell solver
    m_settings.resultThreshold = 0.0;
}

// The size after the push is the handle: the first node sits at index 0 and gets handle 1. MOAB's
// vertex type is 0, so this plain number is already a full vertex handle.
unsigned int ExampleMeshDatabase::AddNode(double x, double y, double z) {
    m_nodes.push_back({x, y, z});
    return static_cast<unsigned int>(m_nodes.size());
}

// Adding the same code and child id again makes a second meshset and points the key at it; the
// first stays reachable by its handle only.
unsigned int ExampleMeshDatabase::AddMeshset(int itemTypeCode, int childId,
                                             const std::string& material) {
    const unsigned int handle =
        CorvaneDrawIt::MakeHandle(moab::MBENTITYSET, m_nextId[moab::MBENTITYSET]++);
    m_meshsets[handle].material = material;
    m_meshsetKeys[std::make_pair(itemTypeCode, childId)] = handle;
    return handle;
}

unsigned int ExampleMeshDatabase::AddElement(unsigned int meshsetHandle, moab::EntityType type,
                                             const std::vector<unsigned int>& nodeHandles) {
    const unsigned int handle = CorvaneDrawIt::MakeHandle(type, m_nextId[type]++);
    m_elements[handle] = nodeHandles;
    m_meshsets[meshsetHandle].elements.push_back(handle);
    return handle;
}

void ExampleMeshDatabase::StoreColor(unsigned int meshsetHandle, int colorIndex,
                                     unsigned int packedColor) {
    m_colors[std::make_pair(meshsetHandle, colorIndex)] = packedColor;
}

// The returned pointer survives later insertions, because std::map does not move its elements.
const ExampleMeshDatabase::Meshset* ExampleMeshDatabase::FindMeshset(
    unsigned int meshsetHandle) const {
    // Handle 0 is no meshset here; a MOAB database would read it as the whole mesh, so a host
    // must answer it with nothing.
    std::map<unsigned int, Meshset>::const_iterator it = m_meshsets.find(meshsetHandle);
    return it == m_meshsets.end() ? nullptr : &it->second;
}

int ExampleMeshDatabase::GetNodeCoordinates(const unsigned int* nodeHandles, int count,
                                            double* coordinates) {
    for (int i = 0; i < count; ++i) {
        // The handle is unsigned, so 0 must be ruled out before h - 1 is formed, or the index
        // would wrap round.
        const unsigned int h = nodeHandles[i];
        for (int axis = 0; axis < 3; ++axis) {
            // An unknown node gets NaN, which widens no bounding box.
            coordinates[3 * i + axis] = h >= 1 && h <= m_nodes.size()
                                            ? m_nodes[h - 1][axis]
                                            : std::numeric_limits<double>::quiet_NaN();
        }
    }
    return 0;
}

// Returns the full stored node list whether or not only corners are asked for, and needs no caller
// storage because the list already exists here.
int ExampleMeshDatabase::GetElementNodes(unsigned int elementHandle,
                                         const unsigned int*& nodeHandles, int& nodeCount,
                                         bool /*cornerNodesOnly*/,
                                         std::vector<unsigned int>* /*storage*/) {
    std::map<unsigned int, std::vector<unsigned int>>::const_iterator it =
        m_elements.find(elementHandle);
    if (it == m_elements.end()) return 1;  // leaves the outputs unwritten
    // The pointer goes into our own storage, which stays put while the model is unchanged:
    // the meshset keeps it in its connectivity lists.
    nodeHandles = it->second.data();
    nodeCount = static_cast<int>(it->second.size());
    return 0;
}

// Adds to whatever the range already holds. A range keeps each handle once, so tets 5, 6, 7, 9 and
// 5, 7, 8, 9 together contribute vertices 5 to 9.
int ExampleMeshDatabase::GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type,
                                           moab::Range& entities, bool /*recursive*/) {
    const Meshset* meshset = FindMeshset(meshsetHandle);
    if (meshset == nullptr) return 1;
    for (unsigned int element : meshset->elements) {
        if (type == moab::MBVERTEX) {
            // The vertices of a meshset are those of its elements.
            for (unsigned int node : m_elements[element]) entities.insert(node);
        } else if (CorvaneDrawIt::TypeOfHandle(element) == type) {
            entities.insert(element);
        }
    }
    return 0;
}

int ExampleMeshDatabase::FindMeshsetHandle(int itemTypeCode, int childId,
                                           unsigned int* meshsetHandle) {
    std::map<std::pair<int, int>, unsigned int>::const_iterator it =
        m_meshsetKeys.find(std::make_pair(itemTypeCode, childId));
    *meshsetHandle = it == m_meshsetKeys.end() ? 0 : it->second;
    // A miss is still a success, so callers have to test the handle for 0.
    return 0;
}

int ExampleMeshDatabase::SetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                         unsigned int packedColor) {
    // Unlike StoreColor, this refuses a handle that has no meshset.
    if (FindMeshset(meshsetHandle) == nullptr) return 1;
    StoreColor(meshsetHandle, colorIndex, packedColor);
    return 0;
}

bool ExampleMeshDatabase::GetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                          unsigned int* packedColor) {
    std::map<std::pair<unsigned int, int>, unsigned int>::const_iterator it =
        m_colors.find(std::make_pair(meshsetHandle, colorIndex));
    // The separate return value tells "no colour stored" from a stored value of 0, and the output
    // stays unwritten.
    if (it == m_colors.end()) return false;
    *packedColor = it->second;
    return true;
}

int ExampleMeshDatabase::GetMeshsetMaterialInfo(unsigned int meshsetHandle,
                                                std::string* materialInfo) {
    const Meshset* meshset = FindMeshset(meshsetHandle);
    if (meshset == nullptr) return 1;
    *materialInfo = meshset->material;
    return 0;
}

// Points at the live record, so changes made through Settings() show up in later reads of the same
// pointer.
const Nexil::SCorvaneNexilSettings* ExampleMeshDatabase::GetSettings() { return &m_settings; }

}  // namespace example
