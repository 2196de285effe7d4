// The fuzz host's mesh database: nodes, elements of every entity type, meshsets with a colour
// store and a material text, and the settings record. Handles follow MOAB's layout (entity type
// in the top four bits). It answers the library as a hostile but contract-keeping host would:
// unknown handles get nothing, elements may answer with a null pointer or with nothing at all,
// node handles in elements may be 0 or past the last node. No call is logged.
#ifndef CORVANE_FUZZ_MESH_DATABASE_H
#define CORVANE_FUZZ_MESH_DATABASE_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <string>
#include <vector>

namespace corvane_fuzz {

enum class ElementAnswer { Pointer, Null, Nothing };

// How FindMeshsetHandle answers for a key it does not know.
enum class UnknownKeyAnswer { Zero, Nothing, Bogus };

class FuzzMeshDatabase final : public Nexil::CCorvaneInterface {
public:
    static constexpr int kColorCount = 7;

    struct Element {
        unsigned int handle;
        std::vector<unsigned int> nodes;  // host storage the library's lists point into
        ElementAnswer answer = ElementAnswer::Pointer;
        bool alive = true;
    };
    struct Meshset {
        int itemTypeCode;
        int childId;
        std::vector<unsigned int> elements;   // in the order added; may repeat
        std::vector<unsigned int> freeNodes;  // vertices without an element; any handle
        bool hasColor[kColorCount] = {false, false, false, false, false, false, false};
        unsigned int color[kColorCount] = {0, 0, 0, 0, 0, 0, 0};
        std::string material;  // may hold NUL characters
    };
    struct Node {
        double xyz[3];
    };

    FuzzMeshDatabase();

    static unsigned int MakeHandle(moab::EntityType type, unsigned int id) {
        return (static_cast<unsigned int>(type) << 28) | id;
    }
    static moab::EntityType TypeOf(unsigned int handle) {
        return static_cast<moab::EntityType>(handle >> 28);
    }
    // Corner nodes the library reads from an element of a collected shape; 0 for other types.
    static int CornerNodes(moab::EntityType type);

    unsigned int AddNode(double x, double y, double z);
    unsigned int AddMeshset(int itemTypeCode, int childId);
    // A new element of the type with at least the type's corner nodes; ids ascend per type,
    // with a gap of idGap before this one.
    unsigned int AddElement(moab::EntityType type, const std::vector<unsigned int>& nodes,
                            unsigned int idGap);
    Element* FindElement(unsigned int handle);
    Meshset* FindMeshset(unsigned int handle);
    // Frees the element's storage and takes it out of every meshset.
    void DeleteElement(unsigned int handle);
    // The handles of the meshset's vertex answer, ascending, without repeats.
    void VertexHandles(unsigned int meshsetHandle, std::vector<unsigned int>& out);
    // The node's coordinates, or null for a handle that names no node.
    const Node* FindNode(unsigned int handle) const;

    std::vector<Node> nodes;
    std::vector<Element> elements[moab::MBMAXTYPE];
    std::vector<Meshset> meshsets;
    UnknownKeyAnswer unknownKeyAnswer = UnknownKeyAnswer::Zero;
    Nexil::SCorvaneNexilSettings settings;
    bool settingsAvailable = true;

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
    unsigned int m_nextId[moab::MBMAXTYPE];
};

}  // namespace corvane_fuzz

#endif
