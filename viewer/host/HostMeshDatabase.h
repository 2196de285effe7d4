// The viewer's mesh database: Nexil::CCorvaneInterface over a loaded model, with MOAB's handle
// conventions. Node handles are 1..N; an element handle carries its entity type in the top four
// bits and its number (1, 2, ... per type) below; a meshset handle is an EntitySet handle. Each
// meshset's elements of one shape form one run of handles. It also keeps the colour store, the
// material texts and the settings record the library reads.
#ifndef CORVANE_VIEW_HOST_MESH_DATABASE_H
#define CORVANE_VIEW_HOST_MESH_DATABASE_H

#include "base/MeshModel.h"

#include <CorvaneDrawIt/EntityHandles.h>
#include <CorvaneDrawIt/HostInterface.h>

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvane_view {

// Handle layout shared by the database and its users: the library's.
using CorvaneDrawIt::IdOfHandle;
using CorvaneDrawIt::kHandleIdMask;
using CorvaneDrawIt::kHandleTypeShift;
using CorvaneDrawIt::MakeHandle;
using CorvaneDrawIt::TypeOfHandle;

class HostMeshDatabase final : public Nexil::CCorvaneInterface {
public:
    struct Meshset {
        int itemTypeCode = 0;
        int childId = 0;  // number among the meshsets of its item type, from 0
        unsigned int handle = 0;
        std::string groupName;
        std::string material;
        std::size_t skippedElements = 0;  // points, lines and others the library does not draw
        std::array<unsigned int, kShapeCount> firstId{};  // first element number by shape
        std::array<unsigned int, kShapeCount> count{};    // element count by shape
        std::vector<unsigned int> vertices;               // node handles, ascending, unique
        // Node handles of its point elements (a node meshset), ascending, unique.
        std::vector<unsigned int> points;
        // Line segments, two node handles each, which the viewer draws itself.
        std::vector<unsigned int> lines;
        // Per segment: the diameter of its tube (model units), 0 for a line; may be empty.
        std::vector<double> lineDiameters;
        std::size_t ElementCount() const {
            std::size_t total = 0;
            for (unsigned int n : count) total += n;
            return total;
        }
    };

    // Takes over the model's nodes and groups; each group becomes one meshset. Throws
    // ViewerError when the model has more nodes or elements than a handle can number.
    HostMeshDatabase(MeshModel& model, int solverKind, double resultThreshold);
    ~HostMeshDatabase() = default;

    // ---- The host's own side ----
    const std::vector<Meshset>& Meshsets() const { return m_meshsets; }
    std::size_t NodeCount() const { return m_coordinates.size() / 3; }
    // x, y, z of a node; null for a handle that is not a node of this mesh.
    const double* NodeCoordinates(unsigned int nodeHandle) const;
    // Moves every node to the coordinates given (x, y, z of node h at 3 (h - 1)): the deformed
    // shape changed live. False, and nothing moved, when they are not of as many nodes.
    bool SetNodeCoordinates(const std::vector<double>& coordinates);
    // The corner node handles of element number id (1, 2, ...) of a shape; null when there is
    // no such element.
    const unsigned int* ElementCorners(int shape, unsigned int id) const;
    const Nexil::SCorvaneNexilSettings& Settings() const { return m_settings; }
    // Changes the settings record the scene reads (it takes the solver kind on Initialize).
    void SetSettings(int solverKind, double resultThreshold) {
        m_settings.solverKind = solverKind;
        m_settings.resultThreshold = resultThreshold;
    }
    // The colours the store holds, by (meshset handle, colour index).
    const std::map<std::pair<unsigned int, int>, unsigned int>& ColorStore() const {
        return m_colors;
    }

    // ---- Nexil::CCorvaneInterface ----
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
    const Nexil::SCorvaneNexilSettings* GetSettings() override { return &m_settings; }

    // The meshset of a handle; null for 0 or a handle that names no meshset here.
    const Meshset* FindMeshset(unsigned int meshsetHandle) const;

private:
    // The shape of an entity type; -1 for types that are not element shapes.
    static int ShapeOfType(moab::EntityType type);

    std::vector<double> m_coordinates;
    // Corner node handles by shape, cornerCount per element; element number k at k - 1.
    std::array<std::vector<unsigned int>, kShapeCount> m_corners;
    std::vector<Meshset> m_meshsets;
    std::map<std::pair<unsigned int, int>, unsigned int> m_colors;
    Nexil::SCorvaneNexilSettings m_settings{};
};

}  // namespace corvane_view

#endif
