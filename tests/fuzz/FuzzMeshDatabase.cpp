/*
 * Implements the library's database interface over plain vectors that a harness fills and alters
 * directly. A handle carries its entity type in the top four bits and an id in the rest, so
 * lookups go from the type to a list and from the id to a position. Nodes and meshsets are found
 * by position, elements by binary search in a list kept in ascending handle order. Element answers
 * are pointers into the element's own node storage, so freeing that storage leaves earlier answers
 * dangling and calls for a rebuild of the lists that hold them.
 */
#include "FuzzMeshDatabase.h"

#include <algorithm>
#include <cstring>

namespace corvane_fuzz {

// Ids start at 1 because handle 0 means no entity throughout the database.
FuzzMeshDatabase::FuzzMeshDatabase() {
    std::memset(&settings, 0, sizeof settings);
    for (unsigned int& id : m_nextId) id = 1;
}

// A result of 0 also tells AddElement that the type needs no padding.
int FuzzMeshDatabase::CornerNodes(moab::EntityType type) {
    switch (type) {
        case moab::MBTRI:
            return 3;
        case moab::MBQUAD:
            return 4;
        case moab::MBTET:
            return 4;
        case moab::MBPYRAMID:
            return 5;
        case moab::MBPRISM:
            return 6;
        case moab::MBHEX:
            return 8;
        default:
            return 0;
    }
}

// The 1-based position is a complete handle, since MOAB's vertex type is 0 and adds no top bits.
unsigned int FuzzMeshDatabase::AddNode(double x, double y, double z) {
    nodes.push_back(Node{{x, y, z}});
    return static_cast<unsigned int>(nodes.size());
}

// Adding a meshset may move the earlier ones, so a pointer from FindMeshset must not be kept
// across this call.
unsigned int FuzzMeshDatabase::AddMeshset(int itemTypeCode, int childId) {
    Meshset meshset;
    meshset.itemTypeCode = itemTypeCode;
    meshset.childId = childId;
    meshsets.push_back(meshset);
    return MakeHandle(moab::MBENTITYSET, static_cast<unsigned int>(meshsets.size()));
}

// Ids only rise within a type, which keeps each element list sorted for FindElement.
unsigned int FuzzMeshDatabase::AddElement(moab::EntityType type,
                                          const std::vector<unsigned int>& nodeHandles,
                                          unsigned int idGap) {
    const unsigned int kIdMask = 0x0FFFFFFFu;
    unsigned int id = m_nextId[type] + idGap;
    // The sum can pass the 28-bit limit or wrap around: next id 5 with a gap of 0xFFFFFFFF gives
    // 4, so the gap is dropped and 5 is used.
    if (id > kIdMask || id < m_nextId[type]) id = m_nextId[type];
    if (id > kIdMask) return 0;  // id space of the type used up
    m_nextId[type] = id + 1;
    Element element;
    element.handle = MakeHandle(type, id);
    element.nodes = nodeHandles;
    const std::size_t corners = static_cast<std::size_t>(CornerNodes(type));
    // Short input is padded with node 1 so that a reader of the corner nodes stays inside the
    // array; a hexahedron given 3 handles gets five more.
    if (element.nodes.size() < corners) element.nodes.resize(corners, 1u);
    // Growth moves the Element records but not their node storage, so node pointers already given
    // out stay valid while Element pointers do not.
    elements[type].push_back(element);
    return element.handle;
}

FuzzMeshDatabase::Element* FuzzMeshDatabase::FindElement(unsigned int handle) {
    const moab::EntityType type = TypeOf(handle);
    // Four bits can hold more types than there are lists, so such a handle is turned away before
    // it is used as an index.
    if (type >= moab::MBMAXTYPE) return nullptr;
    std::vector<Element>& list = elements[type];
    std::vector<Element>::iterator it =
        std::lower_bound(list.begin(), list.end(), handle,
                         [](const Element& e, unsigned int h) { return e.handle < h; });
    return it != list.end() && it->handle == handle ? &*it : nullptr;
}

FuzzMeshDatabase::Meshset* FuzzMeshDatabase::FindMeshset(unsigned int handle) {
    if (TypeOf(handle) != moab::MBENTITYSET) return nullptr;
    const unsigned int id = handle & 0x0FFFFFFFu;
    if (id < 1 || id > meshsets.size()) return nullptr;
    return &meshsets[id - 1];
}

// The record stays in place, marked dead, so the list remains sorted. A second deletion has no
// effect.
void FuzzMeshDatabase::DeleteElement(unsigned int handle) {
    Element* element = FindElement(handle);
    if (!element || !element->alive) return;
    element->alive = false;
    // Swapping with an empty vector releases the memory, which clear() would not be sure to do.
    std::vector<unsigned int>().swap(element->nodes);
    for (Meshset& meshset : meshsets) {
        meshset.elements.erase(
            std::remove(meshset.elements.begin(), meshset.elements.end(), handle),
            meshset.elements.end());
    }
}

// Handles past the last node are kept and only 0 is dropped from elements: nodes 3, 0, 3 with free
// node 9 give 3, 9.
void FuzzMeshDatabase::VertexHandles(unsigned int meshsetHandle, std::vector<unsigned int>& out) {
    out.clear();
    const Meshset* meshset = meshsetHandle == 0 ? nullptr : FindMeshset(meshsetHandle);
    if (!meshset) return;
    for (unsigned int elementHandle : meshset->elements) {
        const Element* element = FindElement(elementHandle);
        for (unsigned int h : element->nodes) {
            if (h != 0) out.push_back(h);
        }
    }
    out.insert(out.end(), meshset->freeNodes.begin(), meshset->freeNodes.end());
    // Sorting must come first, as unique removes only neighbouring repeats.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

const FuzzMeshDatabase::Node* FuzzMeshDatabase::FindNode(unsigned int handle) const {
    return handle >= 1 && handle <= nodes.size() ? &nodes[handle - 1] : nullptr;
}

// An unknown node leaves its three slots as the caller had them, and the call still returns 0.
int FuzzMeshDatabase::GetNodeCoordinates(const unsigned int* nodeHandles, int count,
                                         double* coordinates) {
    for (int i = 0; i < count; ++i) {
        const Node* node = FindNode(nodeHandles[i]);
        if (!node) continue;  // unknown node: nothing written
        std::memcpy(coordinates + 3 * i, node->xyz, sizeof node->xyz);
    }
    return 0;
}

int FuzzMeshDatabase::GetElementNodes(unsigned int elementHandle, const unsigned int*& nodeHandles,
                                      int& nodeCount, bool /*cornerNodesOnly*/,
                                      std::vector<unsigned int>* /*storage*/) {
    const Element* element = FindElement(elementHandle);
    if (!element || !element->alive) return 1;
    // Null overwrites both outputs while Nothing leaves them untouched, so a caller that ignores
    // the return value meets either nulls or its own old values.
    switch (element->answer) {
        case ElementAnswer::Pointer:
            nodeHandles = element->nodes.data();
            nodeCount = static_cast<int>(element->nodes.size());
            return 0;
        case ElementAnswer::Null:
            nodeHandles = nullptr;
            nodeCount = 0;
            return 1;
        case ElementAnswer::Nothing:
            return 1;
    }
    return 1;
}

// An unknown meshset gives success with no entities for vertices, but failure for other types.
int FuzzMeshDatabase::GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type,
                                        moab::Range& entities, bool /*recursive*/) {
    if (type == moab::MBVERTEX) {
        std::vector<unsigned int> vertices;
        VertexHandles(meshsetHandle, vertices);
        for (unsigned int h : vertices) entities.insert(h);
        return 0;
    }
    const Meshset* meshset = meshsetHandle == 0 ? nullptr : FindMeshset(meshsetHandle);
    if (!meshset) return 1;
    for (unsigned int h : meshset->elements) {
        if (TypeOf(h) == type) entities.insert(h);
    }
    return 0;
}

// When several meshsets share a key, the one added first is returned.
int FuzzMeshDatabase::FindMeshsetHandle(int itemTypeCode, int childId,
                                        unsigned int* meshsetHandle) {
    for (std::size_t i = 0; i < meshsets.size(); ++i) {
        if (meshsets[i].itemTypeCode == itemTypeCode && meshsets[i].childId == childId) {
            *meshsetHandle = MakeHandle(moab::MBENTITYSET, static_cast<unsigned int>(i + 1));
            return 0;
        }
    }
    switch (unknownKeyAnswer) {
        case UnknownKeyAnswer::Zero:
            *meshsetHandle = 0;
            break;
        case UnknownKeyAnswer::Nothing:
            break;
        // This handle has the meshset type but the highest possible id, so FindMeshset finds
        // nothing under it unless that many meshsets exist.
        case UnknownKeyAnswer::Bogus:
            *meshsetHandle = MakeHandle(moab::MBENTITYSET, 0x0FFFFFFFu);
            break;
    }
    return 1;
}

int FuzzMeshDatabase::SetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                      unsigned int packedColor) {
    Meshset* meshset = meshsetHandle == 0 ? nullptr : FindMeshset(meshsetHandle);
    if (!meshset || colorIndex < 0 || colorIndex >= kColorCount) return 1;
    meshset->hasColor[colorIndex] = true;
    meshset->color[colorIndex] = packedColor;
    return 0;
}

// On failure the caller's colour is left unwritten.
bool FuzzMeshDatabase::GetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                       unsigned int* packedColor) {
    const Meshset* meshset = meshsetHandle == 0 ? nullptr : FindMeshset(meshsetHandle);
    if (!meshset || colorIndex < 0 || colorIndex >= kColorCount || !meshset->hasColor[colorIndex]) {
        return false;
    }
    *packedColor = meshset->color[colorIndex];
    return true;
}

int FuzzMeshDatabase::GetMeshsetMaterialInfo(unsigned int meshsetHandle,
                                             std::string* materialInfo) {
    const Meshset* meshset = meshsetHandle == 0 ? nullptr : FindMeshset(meshsetHandle);
    if (!meshset) {
        materialInfo->clear();
        return 1;
    }
    *materialInfo = meshset->material;
    return 0;
}

const Nexil::SCorvaneNexilSettings* FuzzMeshDatabase::GetSettings() {
    return settingsAvailable ? &settings : nullptr;
}

}  // namespace corvane_fuzz
