// An in-memory mesh database with MOAB's handle conventions, for tests: node handles 1 to N,
// elements and meshsets with the entity type in the top four bits of their handle, a colour
// store and material texts per meshset, a settings record and a log of the host calls.
#ifndef CORVANE_TEST_MESH_DATABASE_H
#define CORVANE_TEST_MESH_DATABASE_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvane_test {

// MOAB's handle encoding: entity type in the top four bits, id below.
inline unsigned int MakeHandle(moab::EntityType type, unsigned int id) {
    return (static_cast<unsigned int>(type) << 28) | id;
}

// How the database answers GetElementNodes for one element.
enum class ElementAnswer {
    Pointer,  // points at the element's stored node handles
    Null,     // writes a null pointer
    Nothing   // writes nothing at all
};

class TestMeshDatabase : public Nexil::CCorvaneInterface {
public:
    struct ColorWrite {
        unsigned int meshsetHandle;
        int colorIndex;
        unsigned int packedColor;
    };
    struct EntityQuery {
        unsigned int meshsetHandle;
        moab::EntityType type;
        bool recursive;
    };
    struct CallCounts {
        int getNodeCoordinates = 0;
        int getElementNodes = 0;
        int getEntitiesOfType = 0;
        int findMeshsetHandle = 0;
        int setMeshsetColor = 0;
        int getMeshsetColor = 0;
        int getMeshsetMaterialInfo = 0;
        int getSettings = 0;
        int Total() const {
            return getNodeCoordinates + getElementNodes + getEntitiesOfType + findMeshsetHandle +
                   setMeshsetColor + getMeshsetColor + getMeshsetMaterialInfo + getSettings;
        }
    };

    TestMeshDatabase();
    virtual ~TestMeshDatabase() {}

    // Adds a node and returns its handle (1, 2, 3, ...).
    unsigned int AddNode(double x, double y, double z);
    void MoveNode(unsigned int nodeHandle, double x, double y, double z);
    int NodeCount() const { return static_cast<int>(m_nodes.size()); }

    // Adds a meshset findable under (item type code, child id) and returns its handle.
    unsigned int AddMeshset(int itemTypeCode, int childId);
    // Adds an element of the type with the given node handles (any handles, 0 included) to a
    // meshset and returns its handle. Elements of one type get ascending handles.
    unsigned int AddElement(unsigned int meshsetHandle, moab::EntityType type,
                            const std::vector<unsigned int>& nodes);
    // Adds an element under a chosen id, for handle layouts with gaps.
    unsigned int AddElementWithId(unsigned int meshsetHandle, moab::EntityType type,
                                  unsigned int id, const std::vector<unsigned int>& nodes);
    void RemoveElement(unsigned int meshsetHandle, unsigned int elementHandle);
    void SetElementAnswer(unsigned int elementHandle, ElementAnswer answer);
    // Puts a node into a meshset's vertex set without an element.
    void AddFreeNode(unsigned int meshsetHandle, unsigned int nodeHandle);
    // Makes the meshset's vertex query answer with exactly these handles (none: element nodes).
    void SetVertexAnswer(unsigned int meshsetHandle, const std::vector<unsigned int>& nodes);
    // The address the database hands out for an element's nodes.
    const unsigned int* ElementNodesPtr(unsigned int elementHandle) const;

    void StoreColor(unsigned int meshsetHandle, int colorIndex, unsigned int packedColor);
    bool HasStoredColor(unsigned int meshsetHandle, int colorIndex) const;
    unsigned int StoredColor(unsigned int meshsetHandle, int colorIndex) const;
    void SetMaterial(unsigned int meshsetHandle, const std::string& text);

    Nexil::SCorvaneNexilSettings settings;
    bool settingsAvailable = true;

    CallCounts calls;
    std::vector<ColorWrite> colorWrites;
    std::vector<EntityQuery> entityQueries;
    void ResetLog();

    // Nexil::CCorvaneInterface
    int GetNodeCoordinates(const unsigned int* nodeHandles, int count,
                           double* coordinates) override;
    int GetElementNodes(unsigned int elementHandle, const unsigned int*& nodeHandles,
                        int& nodeCount, bool cornerNodesOnly,
                        std::vector<unsigned int>* storage) override;
    int GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type, moab::Range& entities,
                          bool recursive) override;
    int FindMeshsetHandle(int itemTypeCode, int childId, unsigned int* meshsetHandle) override;
    int SetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                        unsigned int packedColor) override;
    bool GetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                         unsigned int* packedColor) override;
    int GetMeshsetMaterialInfo(unsigned int meshsetHandle, std::string* materialInfo) override;
    const Nexil::SCorvaneNexilSettings* GetSettings() override;

private:
    struct Element {
        moab::EntityType type;
        std::vector<unsigned int> nodes;
        ElementAnswer answer = ElementAnswer::Pointer;
    };
    struct Meshset {
        std::map<unsigned int, bool> elements;  // element handles, ordered
        std::vector<unsigned int> freeNodes;
        bool vertexAnswerSet = false;
        std::vector<unsigned int> vertexAnswer;
        std::string material;
    };
    struct Xyz {
        double x, y, z;
    };

    std::vector<Xyz> m_nodes;
    std::map<unsigned int, Element> m_elements;
    std::map<unsigned int, Meshset> m_meshsets;
    std::map<std::pair<int, int>, unsigned int> m_meshsetKeys;
    std::map<std::pair<unsigned int, int>, unsigned int> m_colors;
    unsigned int m_nextElementId[moab::MBMAXTYPE];
    unsigned int m_nextMeshsetId = 1;
};

// Packs a colour as the host store keeps it.
inline unsigned int PackColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    return static_cast<unsigned int>(r) | (static_cast<unsigned int>(g) << 8) |
           (static_cast<unsigned int>(b) << 16) | (static_cast<unsigned int>(a) << 24);
}

}  // namespace corvane_test

#endif
