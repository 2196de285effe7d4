/*
 * Keeps a small mesh in memory and answers the host interface's queries from it. Tests build the
 * mesh with the adding and replacing methods and may select faulty answers for elements, unknown
 * keys, colours and materials. An interface call first counts itself, then runs the test's hook,
 * and only then looks at the stored data, so a hook can change the mesh just before the answer is
 * formed. A node handle is a position counted from 1, while element and meshset handles combine a
 * type with an id.
 */
#include "TestMeshDatabase.h"

#include <algorithm>
#include <cstring>

namespace corvane_test {

// A type missing from the shape table gives 0, so callers can tell it from a known shape.
int CornerNodes(moab::EntityType type) {
    for (const TestElementShape& shape : kTestElementShapes) {
        if (shape.type == type) return shape.corners;
    }
    return 0;
}

TestMeshDatabase::TestMeshDatabase() {
    std::memset(&settings, 0, sizeof settings);
    // Ids start at 1 because CreateElement refuses id 0.
    for (unsigned int& id : m_nextElementId) id = 1;
}

void TestMeshDatabase::RunHook(HostCall call) {
    // While a hook runs, interface calls it makes are answered without running it again; otherwise
    // a hook that queries the database would recurse without end.
    if (!beforeAnswer || m_inHook) return;
    // Cleared however the hook ends: a hook may throw, as a failing host does.
    struct InHook {
        bool& flag;
        explicit InHook(bool& f) : flag(f) { flag = true; }
        ~InHook() { flag = false; }
    } inHook(m_inHook);
    // A copy: the hook may replace itself.
    const std::function<void(HostCall)> hook = beforeAnswer;
    hook(call);
}

// The handle is the size after the insertion: the first node gets 1 and its coordinates stand at
// index 0. Adding a node may move the array, which ends the validity of pointers from
// NodeCoordinates.
unsigned int TestMeshDatabase::AddNode(double x, double y, double z) {
    m_nodes.push_back(Xyz{x, y, z});
    return static_cast<unsigned int>(m_nodes.size());
}

void TestMeshDatabase::MoveNode(unsigned int nodeHandle, double x, double y, double z) {
    if (nodeHandle >= 1 && nodeHandle <= m_nodes.size()) m_nodes[nodeHandle - 1] = Xyz{x, y, z};
}

const double* TestMeshDatabase::NodeCoordinates(unsigned int nodeHandle) const {
    return nodeHandle >= 1 && nodeHandle <= m_nodes.size() ? &m_nodes[nodeHandle - 1].x : nullptr;
}

unsigned int TestMeshDatabase::AddMeshset(int itemTypeCode, int childId) {
    const unsigned int handle = MakeHandle(moab::MBENTITYSET, m_nextMeshsetId++);
    // Naming the key is enough to create an empty record, so a meshset without elements is still
    // found by its handle.
    m_meshsets[handle];
    m_meshsetOrder.push_back(handle);
    // Adding the same code and child again redirects the key to the new handle; the older meshset
    // stays reachable through its own handle.
    m_meshsetKeys[std::make_pair(itemTypeCode, childId)] = handle;
    return handle;
}

unsigned int TestMeshDatabase::AddElement(unsigned int meshsetHandle, moab::EntityType type,
                                          const std::vector<unsigned int>& nodes) {
    return AddElementWithId(meshsetHandle, type, m_nextElementId[type], nodes);
}

// Gives 0 and leaves the meshset alone when the id is refused.
unsigned int TestMeshDatabase::AddElementWithId(unsigned int meshsetHandle, moab::EntityType type,
                                                unsigned int id,
                                                const std::vector<unsigned int>& nodes) {
    const unsigned int handle = CreateElement(type, id, nodes);
    if (handle != 0) AddToMeshset(meshsetHandle, handle);
    return handle;
}

unsigned int TestMeshDatabase::CreateElement(moab::EntityType type, unsigned int id,
                                             const std::vector<unsigned int>& nodes) {
    // A larger id would run into the type bits of the handle, and 0 is kept as the sign of
    // failure.
    if (id == 0 || id > kHandleIdMask) return 0;
    const unsigned int handle = MakeHandle(type, id);
    // Keeps the next automatic id above all ids used for this type: after id 10 it is 11, and a
    // later id 5 leaves it at 11.
    m_nextElementId[type] = std::max(m_nextElementId[type], id + 1);
    // Must come before the lookup below, which creates the entry: afterwards the count would be 1
    // for new handles too, and none would enter the order. A handle created again keeps its first
    // place.
    if (m_elements.count(handle) == 0) m_elementOrder.push_back(handle);
    // For an existing handle this replaces the nodes and revives a deleted element, but the answer
    // chosen with SetElementAnswer stays.
    Element& element = m_elements[handle];
    element.type = type;
    element.nodes = nodes;
    element.deleted = false;
    return handle;
}

void TestMeshDatabase::AddToMeshset(unsigned int meshsetHandle, unsigned int elementHandle) {
    // Membership is a map key, so adding an element twice changes nothing. The element must
    // already exist, since VertexHandles looks up each member with at(), which throws for an
    // unknown handle.
    m_meshsets[meshsetHandle].elements[elementHandle] = true;
}

// Ends the membership only: the element and pointers to its nodes stay valid, unlike after
// DeleteElement.
void TestMeshDatabase::RemoveElement(unsigned int meshsetHandle, unsigned int elementHandle) {
    m_meshsets[meshsetHandle].elements.erase(elementHandle);
}

void TestMeshDatabase::DeleteElement(unsigned int elementHandle) {
    std::map<unsigned int, Element>::iterator it = m_elements.find(elementHandle);
    if (it == m_elements.end()) return;
    it->second.deleted = true;
    // Swapping with an empty vector releases the storage, where clear() would keep it. A node
    // pointer handed out earlier is then truly stale, and a memory checker can notice its use.
    std::vector<unsigned int>().swap(it->second.nodes);
    for (std::pair<const unsigned int, Meshset>& meshset : m_meshsets) {
        meshset.second.elements.erase(elementHandle);
    }
}

void TestMeshDatabase::ReplaceElementNodes(unsigned int elementHandle,
                                           const std::vector<unsigned int>& nodes) {
    std::map<unsigned int, Element>::iterator it = m_elements.find(elementHandle);
    if (it == m_elements.end() || it->second.deleted) return;
    std::vector<unsigned int> fresh(nodes);
    // Asks for storage without spare room, so that a read past the last node leaves the
    // allocation. The new block is made while the old one still exists, so nonempty lists get a
    // different address.
    fresh.shrink_to_fit();
    it->second.nodes.swap(fresh);  // the old storage is freed with fresh
}

// Affects what GetElementNodes and AnsweredNodes give; VertexHandles goes on reading the stored
// nodes.
void TestMeshDatabase::SetElementAnswer(unsigned int elementHandle, ElementAnswer answer) {
    m_elements[elementHandle].answer = answer;
}

void TestMeshDatabase::AddFreeNode(unsigned int meshsetHandle, unsigned int nodeHandle) {
    m_meshsets[meshsetHandle].freeNodes.push_back(nodeHandle);
}

// From here on this list replaces the one computed from elements and free nodes. The separate flag
// lets a list without entries count as an answer too.
void TestMeshDatabase::SetVertexAnswer(unsigned int meshsetHandle,
                                       const std::vector<unsigned int>& nodes) {
    Meshset& meshset = m_meshsets[meshsetHandle];
    meshset.vertexAnswerSet = true;
    meshset.vertexAnswer = nodes;
}

const unsigned int* TestMeshDatabase::ElementNodesPtr(unsigned int elementHandle) const {
    std::map<unsigned int, Element>::const_iterator it = m_elements.find(elementHandle);
    return it == m_elements.end() ? nullptr : it->second.nodes.data();
}

// The pointer GetElementNodes would hand out now: null for an unknown or deleted element and for
// the answers that give no nodes. ElementNodesPtr ignores the chosen answer.
const unsigned int* TestMeshDatabase::AnsweredNodes(unsigned int elementHandle) const {
    std::map<unsigned int, Element>::const_iterator it = m_elements.find(elementHandle);
    if (it == m_elements.end() || it->second.deleted) return nullptr;
    return it->second.answer == ElementAnswer::Pointer ? it->second.nodes.data() : nullptr;
}

std::vector<unsigned int> TestMeshDatabase::ElementsOfType(unsigned int meshsetHandle,
                                                           moab::EntityType type) const {
    std::vector<unsigned int> out;
    std::map<unsigned int, Meshset>::const_iterator it = m_meshsets.find(meshsetHandle);
    if (meshsetHandle == 0 || it == m_meshsets.end()) return out;
    // The type sits in the top bits of a handle: a type's elements are one run of the map.
    const std::map<unsigned int, bool>& elements = it->second.elements;
    // Id 0 is never created, so this bound lies just before the type's first element. The loop
    // ends at the first handle of another type, and the result is in ascending order.
    for (std::map<unsigned int, bool>::const_iterator e = elements.lower_bound(MakeHandle(type, 0));
         e != elements.end() && TypeOfHandle(e->first) == type; ++e) {
        out.push_back(e->first);
    }
    return out;
}

std::vector<unsigned int> TestMeshDatabase::VertexHandles(unsigned int meshsetHandle) const {
    std::vector<unsigned int> out;
    std::map<unsigned int, Meshset>::const_iterator it = m_meshsets.find(meshsetHandle);
    if (meshsetHandle == 0 || it == m_meshsets.end()) return out;
    const Meshset& meshset = it->second;
    if (meshset.vertexAnswerSet) {
        out = meshset.vertexAnswer;
    } else {
        for (const std::pair<const unsigned int, bool>& e : meshset.elements) {
            for (unsigned int h : m_elements.at(e.first).nodes) {
                if (h != 0) out.push_back(h);
            }
        }
        out.insert(out.end(), meshset.freeNodes.begin(), meshset.freeNodes.end());
    }
    // Handle 0 names no vertex: a Range never holds it.
    out.erase(std::remove(out.begin(), out.end(), 0u), out.end());
    // unique drops only neighbouring duplicates, so the sort has to come first: 3, 1, 3, 1 becomes
    // 1, 1, 3, 3 and then 1, 3.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Writes straight to the store: no call is counted, no write is logged, no hook runs, and
// IgnoreWrites has no effect.
void TestMeshDatabase::StoreColor(unsigned int meshsetHandle, int colorIndex,
                                  unsigned int packedColor) {
    m_colors[std::make_pair(meshsetHandle, colorIndex)] = packedColor;
}

void TestMeshDatabase::ForgetColor(unsigned int meshsetHandle, int colorIndex) {
    m_colors.erase(std::make_pair(meshsetHandle, colorIndex));
}

bool TestMeshDatabase::HasStoredColor(unsigned int meshsetHandle, int colorIndex) const {
    return m_colors.count(std::make_pair(meshsetHandle, colorIndex)) != 0;
}

// Gives 0 both for a missing colour and for a stored 0; HasStoredColor tells them apart.
unsigned int TestMeshDatabase::StoredColor(unsigned int meshsetHandle, int colorIndex) const {
    std::map<std::pair<unsigned int, int>, unsigned int>::const_iterator it =
        m_colors.find(std::make_pair(meshsetHandle, colorIndex));
    return it == m_colors.end() ? 0u : it->second;
}

void TestMeshDatabase::SetMaterial(unsigned int meshsetHandle, const std::string& text) {
    m_meshsets[meshsetHandle].material = text;
}

std::string TestMeshDatabase::Material(unsigned int meshsetHandle) const {
    std::map<unsigned int, Meshset>::const_iterator it = m_meshsets.find(meshsetHandle);
    return it == m_meshsets.end() ? std::string() : it->second.material;
}

// Clears only what was recorded. The mesh, the colours, the hook and the chosen answers stay.
void TestMeshDatabase::ResetLog() {
    calls = CallCounts();
    colorWrites.clear();
    entityQueries.clear();
}

// Reports success even when a handle is unknown. With five nodes, handles 2 and 99 fill
// coordinates 0 to 2 and leave 3 to 5 as the caller had them.
int TestMeshDatabase::GetNodeCoordinates(const unsigned int* nodeHandles, int count,
                                         double* coordinates) {
    ++calls.getNodeCoordinates;
    RunHook(HostCall::GetNodeCoordinates);
    for (int i = 0; i < count; ++i) {
        const unsigned int h = nodeHandles[i];
        if (h < 1 || h > m_nodes.size()) continue;  // unknown node: coordinates left unwritten
        coordinates[3 * i + 0] = m_nodes[h - 1].x;
        coordinates[3 * i + 1] = m_nodes[h - 1].y;
        coordinates[3 * i + 2] = m_nodes[h - 1].z;
    }
    return 0;
}

int TestMeshDatabase::GetElementNodes(unsigned int elementHandle, const unsigned int*& nodeHandles,
                                      int& nodeCount, bool /*cornerNodesOnly*/,
                                      std::vector<unsigned int>* /*storage*/) {
    ++calls.getElementNodes;
    RunHook(HostCall::GetElementNodes);
    // Looked up after the hook, which may have deleted the element or replaced its nodes; an
    // iterator taken earlier could lead to old data.
    std::map<unsigned int, Element>::iterator it = m_elements.find(elementHandle);
    if (it == m_elements.end() || it->second.deleted) return 1;
    switch (it->second.answer) {
        case ElementAnswer::Pointer:
            // Points into the element's own storage, not a copy: it holds until the nodes are
            // replaced or the element is deleted.
            nodeHandles = it->second.nodes.data();
            nodeCount = static_cast<int>(it->second.nodes.size());
            break;
        // Success with no nodes, in contrast to Nothing, which fails and leaves both outputs
        // untouched.
        case ElementAnswer::Null:
            nodeHandles = nullptr;
            nodeCount = 0;
            break;
        case ElementAnswer::Nothing:
            return 1;
    }
    return 0;
}

int TestMeshDatabase::GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type,
                                        moab::Range& entities, bool recursive) {
    ++calls.getEntitiesOfType;
    // Logged ahead of the hook, so queries the hook makes follow this one in the log. The
    // recursive flag is recorded but does not change the answer.
    entityQueries.push_back(EntityQuery{meshsetHandle, type, recursive});
    RunHook(HostCall::GetEntitiesOfType);
    const std::vector<unsigned int> handles =
        type == moab::MBVERTEX ? VertexHandles(meshsetHandle) : ElementsOfType(meshsetHandle, type);
    // Adds to what the range already holds; it is not emptied first.
    for (unsigned int h : handles) entities.insert(h);
    return 0;
}

int TestMeshDatabase::FindMeshsetHandle(int itemTypeCode, int childId,
                                        unsigned int* meshsetHandle) {
    ++calls.findMeshsetHandle;
    RunHook(HostCall::FindMeshsetHandle);
    std::map<std::pair<int, int>, unsigned int>::const_iterator it =
        m_meshsetKeys.find(std::make_pair(itemTypeCode, childId));
    if (it != m_meshsetKeys.end()) {
        *meshsetHandle = it->second;
        return 0;
    }
    // All three variants return 1 and differ in what the caller's variable then holds: 0, its
    // previous value, or a nonzero handle with the highest id. A caller that overlooks the return
    // value behaves differently with each.
    switch (unknownKeyAnswer) {
        case UnknownKeyAnswer::Zero:
            *meshsetHandle = 0;
            break;
        case UnknownKeyAnswer::Nothing:
            break;
        case UnknownKeyAnswer::Bogus:
            *meshsetHandle = MakeHandle(moab::MBENTITYSET, kHandleIdMask);
            break;
    }
    return 1;
}

int TestMeshDatabase::SetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                      unsigned int packedColor) {
    ++calls.setMeshsetColor;
    // Recorded before the write is accepted or refused, so refused attempts show up in the log
    // too.
    colorWrites.push_back(ColorWrite{meshsetHandle, colorIndex, packedColor});
    RunHook(HostCall::SetMeshsetColor);
    if (meshsetHandle == 0 || colorStoreAnswer == ColorStoreAnswer::IgnoreWrites) return 1;
    m_colors[std::make_pair(meshsetHandle, colorIndex)] = packedColor;
    return 0;
}

bool TestMeshDatabase::GetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                       unsigned int* packedColor) {
    ++calls.getMeshsetColor;
    RunHook(HostCall::GetMeshsetColor);
    // The faulty answers come before the lookup, so they apply even to a colour that is stored.
    switch (colorStoreAnswer) {
        // Claims success but leaves the output as it was, so the caller sees its own initial
        // value.
        case ColorStoreAnswer::TrueWithoutWriting:
            return true;
        // Writes a value that differs for each colour index and then reports failure, which
        // exposes a caller that uses the output regardless.
        case ColorStoreAnswer::GarbageAndFalse:
            *packedColor = 0xDEADBEEFu ^ static_cast<unsigned int>(colorIndex);
            return false;
        default:
            break;
    }
    if (meshsetHandle == 0) return false;
    std::map<std::pair<unsigned int, int>, unsigned int>::const_iterator it =
        m_colors.find(std::make_pair(meshsetHandle, colorIndex));
    if (it == m_colors.end()) return false;
    *packedColor = it->second;
    return true;
}

int TestMeshDatabase::GetMeshsetMaterialInfo(unsigned int meshsetHandle,
                                             std::string* materialInfo) {
    ++calls.getMeshsetMaterialInfo;
    RunHook(HostCall::GetMeshsetMaterialInfo);
    // Fails without touching the string, whereas an unknown meshset below fails with the string
    // cleared.
    if (materialUnwritten) return 1;
    std::map<unsigned int, Meshset>::const_iterator it = m_meshsets.find(meshsetHandle);
    if (meshsetHandle == 0 || it == m_meshsets.end()) {
        materialInfo->clear();
        return 1;
    }
    *materialInfo = it->second.material;
    return 0;
}

const Nexil::SCorvaneNexilSettings* TestMeshDatabase::GetSettings() {
    ++calls.getSettings;
    RunHook(HostCall::GetSettings);
    // Hands out the address of the member itself, so later changes to settings show through a
    // pointer obtained earlier.
    return settingsAvailable ? &settings : nullptr;
}

}  // namespace corvane_test
