// An in-memory mesh database with MOAB's handle conventions, for tests and fuzzers: node handles
// 1 to N, elements and meshsets with the entity type in the top four bits of their handle, a
// colour store and material texts per meshset, a settings record and a log of the host calls.
// It can play hostile hosts: elements answered with null or nothing, colour stores that lie,
// material text left unwritten, and queries that call back into the library first.
#ifndef CORVANE_TEST_MESH_DATABASE_H
#define CORVANE_TEST_MESH_DATABASE_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvane_test {

// MOAB's handle encoding, as the library offers it to hosts: entity type in the top four bits,
// id below.
using CorvaneDrawIt::kHandleIdMask;
using CorvaneDrawIt::MakeHandle;
using CorvaneDrawIt::TypeOfHandle;

// The six collected element shapes and the corner nodes the library reads from each, in the
// order the lists are built and walked.
struct TestElementShape {
    moab::EntityType type;
    int corners;
};
#define CORVANE_TEST_SHAPE_ROW(Shape, type, corners) {type, corners},
const TestElementShape kTestElementShapes[] = {
    CORVANE_DRAWIT_ELEMENT_SHAPES(CORVANE_TEST_SHAPE_ROW)};
#undef CORVANE_TEST_SHAPE_ROW
// Corner nodes of a collected shape; 0 for any other type.
int CornerNodes(moab::EntityType type);

// How the database answers GetElementNodes for one element.
enum class ElementAnswer {
    Pointer,  // points at the element's stored node handles
    Null,     // writes a null pointer
    Nothing   // writes nothing at all
};

// How FindMeshsetHandle answers for a key it does not know.
enum class UnknownKeyAnswer {
    Zero,     // writes handle 0
    Nothing,  // writes nothing
    Bogus     // writes a meshset handle that names no meshset
};

// How the colour store behaves: honestly, or as the hostile stores a library must survive.
enum class ColorStoreAnswer {
    Honest,
    TrueWithoutWriting,  // GetMeshsetColor answers true and leaves the output as it was
    GarbageAndFalse,     // GetMeshsetColor writes a value and answers false
    IgnoreWrites         // SetMeshsetColor stores nothing
};

// The host calls, as the re-entry hook names them.
enum class HostCall {
    GetNodeCoordinates,
    GetElementNodes,
    GetEntitiesOfType,
    FindMeshsetHandle,
    SetMeshsetColor,
    GetMeshsetColor,
    GetMeshsetMaterialInfo,
    GetSettings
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
    // Creates an element in no meshset; returns 0 once the type's id space is used up.
    unsigned int CreateElement(moab::EntityType type, unsigned int id,
                               const std::vector<unsigned int>& nodes);
    void AddToMeshset(unsigned int meshsetHandle, unsigned int elementHandle);
    void RemoveElement(unsigned int meshsetHandle, unsigned int elementHandle);
    // Frees the element's node storage and takes it out of every meshset; it answers nothing.
    void DeleteElement(unsigned int elementHandle);
    // Gives the element new node storage; the old storage is freed.
    void ReplaceElementNodes(unsigned int elementHandle, const std::vector<unsigned int>& nodes);
    void SetElementAnswer(unsigned int elementHandle, ElementAnswer answer);
    // The id the next AddElement of the type takes.
    unsigned int NextElementId(moab::EntityType type) const { return m_nextElementId[type]; }
    // Every element ever created, in creation order, deleted ones included.
    std::size_t ElementCount() const { return m_elementOrder.size(); }
    unsigned int ElementAt(std::size_t index) const { return m_elementOrder[index]; }
    // What GetElementNodes hands out for the element: null for Null, Nothing, deleted, unknown.
    const unsigned int* AnsweredNodes(unsigned int elementHandle) const;
    // The meshset's elements of one type, ascending, as GetEntitiesOfType answers.
    std::vector<unsigned int> ElementsOfType(unsigned int meshsetHandle,
                                             moab::EntityType type) const;
    // The meshset's vertex answer, ascending, without repeats.
    std::vector<unsigned int> VertexHandles(unsigned int meshsetHandle) const;
    // The meshset handles in the order they were added.
    const std::vector<unsigned int>& MeshsetHandles() const { return m_meshsetOrder; }
    // A node's coordinates, or null for a handle that names no node.
    const double* NodeCoordinates(unsigned int nodeHandle) const;
    // Puts a node into a meshset's vertex set without an element.
    void AddFreeNode(unsigned int meshsetHandle, unsigned int nodeHandle);
    // Makes the meshset's vertex query answer with exactly these handles (none: element nodes).
    void SetVertexAnswer(unsigned int meshsetHandle, const std::vector<unsigned int>& nodes);
    // The address the database hands out for an element's nodes.
    const unsigned int* ElementNodesPtr(unsigned int elementHandle) const;

    void StoreColor(unsigned int meshsetHandle, int colorIndex, unsigned int packedColor);
    bool HasStoredColor(unsigned int meshsetHandle, int colorIndex) const;
    unsigned int StoredColor(unsigned int meshsetHandle, int colorIndex) const;
    void ForgetColor(unsigned int meshsetHandle, int colorIndex);
    void SetMaterial(unsigned int meshsetHandle, const std::string& text);
    std::string Material(unsigned int meshsetHandle) const;

    UnknownKeyAnswer unknownKeyAnswer = UnknownKeyAnswer::Zero;
    ColorStoreAnswer colorStoreAnswer = ColorStoreAnswer::Honest;
    // GetMeshsetMaterialInfo leaves the text unwritten.
    bool materialUnwritten = false;
    // Runs inside every interface operation before it answers, as a host that loads lazily or
    // serves events from its queries would: it may call back into the library. It is not run
    // again while it runs.
    std::function<void(HostCall)> beforeAnswer;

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
        bool deleted = false;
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
    std::vector<unsigned int> m_elementOrder;
    std::vector<unsigned int> m_meshsetOrder;
    bool m_inHook = false;

    void RunHook(HostCall call);
};

// Packs a colour as the host store keeps it.
inline unsigned int PackColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    return static_cast<unsigned int>(r) | (static_cast<unsigned int>(g) << 8) |
           (static_cast<unsigned int>(b) << 16) | (static_cast<unsigned int>(a) << 24);
}

}  // namespace corvane_test

#endif
