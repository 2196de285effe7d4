// The example host's mesh database: a few meshsets of nodes and elements kept in memory, with
// MOAB's handle conventions, a colour store, material texts and a settings record. A real viewer
// puts its own database behind Nexil::CCorvaneInterface in the same way.
#ifndef CORVANE_EXAMPLE_MESH_DATABASE_H
#define CORVANE_EXAMPLE_MESH_DATABASE_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace example {

class ExampleMeshDatabase : public Nexil::CCorvaneInterface {
public:
    ExampleMeshDatabase();

    // ---- Building the model ----

    // Adds a node and returns its handle: 1, 2, 3, ... (MOAB numbers vertices from 1).
    unsigned int AddNode(double x, double y, double z);
    // Adds a meshset that FindMeshsetHandle finds under (item type code, child id).
    unsigned int AddMeshset(int itemTypeCode, int childId, const std::string& material);
    // Adds an element to a meshset; its handle carries the entity type in its top four bits.
    unsigned int AddElement(unsigned int meshsetHandle, moab::EntityType type,
                            const std::vector<unsigned int>& nodeHandles);
    // Stores a colour as if the user had chosen it in an earlier session.
    void StoreColor(unsigned int meshsetHandle, int colorIndex, unsigned int packedColor);

    int NodeCount() const { return static_cast<int>(m_nodes.size()); }
    const std::array<double, 3>& Node(unsigned int nodeHandle) const {
        return m_nodes[nodeHandle - 1];
    }
    Nexil::SCorvaneNexilSettings& Settings() { return m_settings; }

    // ---- Nexil::CCorvaneInterface: what the library calls ----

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
    struct Meshset {
        std::string material;
        std::vector<unsigned int> elements;  // element handles, ascending
    };
    const Meshset* FindMeshset(unsigned int meshsetHandle) const;

    std::vector<std::array<double, 3>> m_nodes;                    // node h at index h - 1
    std::map<unsigned int, std::vector<unsigned int>> m_elements;  // element -> its nodes
    std::map<unsigned int, Meshset> m_meshsets;
    std::map<std::pair<int, int>, unsigned int> m_meshsetKeys;      // (code, child id) -> handle
    std::map<std::pair<unsigned int, int>, unsigned int> m_colors;  // (meshset, index) -> colour
    unsigned int m_nextId[moab::MBMAXTYPE];
    Nexil::SCorvaneNexilSettings m_settings;
};

// A colour as the host's store keeps it: red in bits 0-7, green 8-15, blue 16-23, alpha 24-31.
inline unsigned int PackColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    return static_cast<unsigned int>(r) | (static_cast<unsigned int>(g) << 8) |
           (static_cast<unsigned int>(b) << 16) | (static_cast<unsigned int>(a) << 24);
}

}  // namespace example

#endif
