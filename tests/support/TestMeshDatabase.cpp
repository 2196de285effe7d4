#include "TestMeshDatabase.h"

#include <algorithm>
#include <cstring>

namespace corvane_test {

TestMeshDatabase::TestMeshDatabase() {
    std::memset(&settings, 0, sizeof settings);
    for (unsigned int& id : m_nextElementId) id = 1;
}

unsigned int TestMeshDatabase::AddNode(double x, double y, double z) {
    m_nodes.push_back(Xyz{x, y, z});
    return static_cast<unsigned int>(m_nodes.size());
}

void TestMeshDatabase::MoveNode(unsigned int nodeHandle, double x, double y, double z) {
    if (nodeHandle >= 1 && nodeHandle <= m_nodes.size()) m_nodes[nodeHandle - 1] = Xyz{x, y, z};
}

unsigned int TestMeshDatabase::AddMeshset(int itemTypeCode, int childId) {
    const unsigned int handle = MakeHandle(moab::MBENTITYSET, m_nextMeshsetId++);
    m_meshsets[handle];
    m_meshsetKeys[std::make_pair(itemTypeCode, childId)] = handle;
    return handle;
}

unsigned int TestMeshDatabase::AddElement(unsigned int meshsetHandle, moab::EntityType type,
                                          const std::vector<unsigned int>& nodes) {
    return AddElementWithId(meshsetHandle, type, m_nextElementId[type], nodes);
}

unsigned int TestMeshDatabase::AddElementWithId(unsigned int meshsetHandle, moab::EntityType type,
                                                unsigned int id,
                                                const std::vector<unsigned int>& nodes) {
    const unsigned int handle = MakeHandle(type, id);
    m_nextElementId[type] = std::max(m_nextElementId[type], id + 1);
    Element& element = m_elements[handle];
    element.type = type;
    element.nodes = nodes;
    m_meshsets[meshsetHandle].elements[handle] = true;
    return handle;
}

void TestMeshDatabase::RemoveElement(unsigned int meshsetHandle, unsigned int elementHandle) {
    m_meshsets[meshsetHandle].elements.erase(elementHandle);
}

void TestMeshDatabase::SetElementAnswer(unsigned int elementHandle, ElementAnswer answer) {
    m_elements[elementHandle].answer = answer;
}

void TestMeshDatabase::AddFreeNode(unsigned int meshsetHandle, unsigned int nodeHandle) {
    m_meshsets[meshsetHandle].freeNodes.push_back(nodeHandle);
}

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

void TestMeshDatabase::StoreColor(unsigned int meshsetHandle, int colorIndex,
                                  unsigned int packedColor) {
    m_colors[std::make_pair(meshsetHandle, colorIndex)] = packedColor;
}

bool TestMeshDatabase::HasStoredColor(unsigned int meshsetHandle, int colorIndex) const {
    return m_colors.count(std::make_pair(meshsetHandle, colorIndex)) != 0;
}

unsigned int TestMeshDatabase::StoredColor(unsigned int meshsetHandle, int colorIndex) const {
    std::map<std::pair<unsigned int, int>, unsigned int>::const_iterator it =
        m_colors.find(std::make_pair(meshsetHandle, colorIndex));
    return it == m_colors.end() ? 0u : it->second;
}

void TestMeshDatabase::SetMaterial(unsigned int meshsetHandle, const std::string& text) {
    m_meshsets[meshsetHandle].material = text;
}

void TestMeshDatabase::ResetLog() {
    calls = CallCounts();
    colorWrites.clear();
    entityQueries.clear();
}

int TestMeshDatabase::GetNodeCoordinates(const unsigned int* nodeHandles, int count,
                                         double* coordinates) {
    ++calls.getNodeCoordinates;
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
    std::map<unsigned int, Element>::iterator it = m_elements.find(elementHandle);
    if (it == m_elements.end()) return 1;
    switch (it->second.answer) {
        case ElementAnswer::Pointer:
            nodeHandles = it->second.nodes.data();
            nodeCount = static_cast<int>(it->second.nodes.size());
            break;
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
    entityQueries.push_back(EntityQuery{meshsetHandle, type, recursive});
    std::map<unsigned int, Meshset>::const_iterator it = m_meshsets.find(meshsetHandle);
    if (meshsetHandle == 0 || it == m_meshsets.end()) return 0;
    const Meshset& meshset = it->second;
    if (type == moab::MBVERTEX) {
        if (meshset.vertexAnswerSet) {
            for (unsigned int h : meshset.vertexAnswer) entities.insert(h);
            return 0;
        }
        for (const std::pair<const unsigned int, bool>& e : meshset.elements) {
            for (unsigned int h : m_elements.at(e.first).nodes) {
                if (h != 0) entities.insert(h);
            }
        }
        for (unsigned int h : meshset.freeNodes) entities.insert(h);
        return 0;
    }
    for (const std::pair<const unsigned int, bool>& e : meshset.elements) {
        if (m_elements.at(e.first).type == type) entities.insert(e.first);
    }
    return 0;
}

int TestMeshDatabase::FindMeshsetHandle(int itemTypeCode, int childId,
                                        unsigned int* meshsetHandle) {
    ++calls.findMeshsetHandle;
    std::map<std::pair<int, int>, unsigned int>::const_iterator it =
        m_meshsetKeys.find(std::make_pair(itemTypeCode, childId));
    *meshsetHandle = it == m_meshsetKeys.end() ? 0u : it->second;
    return it == m_meshsetKeys.end() ? 1 : 0;
}

int TestMeshDatabase::SetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                      unsigned int packedColor) {
    ++calls.setMeshsetColor;
    colorWrites.push_back(ColorWrite{meshsetHandle, colorIndex, packedColor});
    if (meshsetHandle == 0) return 1;
    m_colors[std::make_pair(meshsetHandle, colorIndex)] = packedColor;
    return 0;
}

bool TestMeshDatabase::GetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                       unsigned int* packedColor) {
    ++calls.getMeshsetColor;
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
    return settingsAvailable ? &settings : nullptr;
}

}  // namespace corvane_test
