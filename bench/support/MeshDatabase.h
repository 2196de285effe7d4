// The benchmark host's mesh database: an in-memory store laid out the way a real mesh database
// keeps a large model, so that the library's loops are measured against realistic host calls.
//   - one contiguous node-handle array per element shape (element i's nodes at
//     (i - 1) * nodesPerElement), answered by GetElementNodes with pointer arithmetic;
//   - one coordinate array (x, y, z per node; node handle h at index h - 1);
//   - 32-bit handles with the entity type in the top 4 bits (Handles.h);
//   - each meshset's entities as a few handle intervals per type, inserted into the caller's
//     Range interval by interval.
// Nothing here logs or checks the library's calls; the test host in tests/support does that.
#ifndef CORVANE_BENCH_MESH_DATABASE_H
#define CORVANE_BENCH_MESH_DATABASE_H

#include <CorvaneDrawIt/HostInterface.h>
#include <CorvaneDrawIt/MeshsetBasic.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Handles.h"

namespace corvane_bench {

class MeshDatabase final : public Nexil::CCorvaneInterface {
public:
    struct Interval {
        moab::EntityHandle first;
        moab::EntityHandle last;
    };

    MeshDatabase();
    ~MeshDatabase();
    MeshDatabase(const MeshDatabase&) = delete;
    MeshDatabase& operator=(const MeshDatabase&) = delete;

    // Appends a node and returns its handle (1, 2, ...).
    moab::EntityHandle AddNode(double x, double y, double z);
    std::size_t NodeCount() const { return m_coordinates.size() / 3; }
    void ReserveNodes(std::size_t count) { m_coordinates.reserve(3 * count); }
    // x, y, z of node h at index 3 * (h - 1).
    const std::vector<double>& Coordinates() const { return m_coordinates; }

    // Appends an element of a shape with nodesPerElement node handles; every element of one
    // shape has the same count. Returns its handle.
    moab::EntityHandle AddElement(moab::EntityType type, const unsigned int* nodes,
                                  unsigned int nodesPerElement);
    void ReserveElements(moab::EntityType type, std::size_t count, unsigned int nodesPerElement);
    std::size_t ElementCount(moab::EntityType type) const { return m_shapes[type].count; }
    // The node handles of one shape, element after element.
    const std::vector<unsigned int>& ElementNodes(moab::EntityType type) const {
        return m_shapes[type].nodes;
    }
    unsigned int NodesPerElement(moab::EntityType type) const {
        return m_shapes[type].nodesPerElement;
    }

    // Adds a meshset holding the given element intervals (handles of any element types) and
    // the vertices of those elements, as merged intervals. Returns its handle.
    moab::EntityHandle AddMeshset(int itemTypeCode, int childId,
                                  const std::vector<Interval>& elementIntervals);
    // Number of vertex intervals of a meshset, and of its vertices (0 for an unknown handle).
    std::size_t VertexIntervalCount(moab::EntityHandle meshset) const;
    std::size_t VertexCount(moab::EntityHandle meshset) const;

    // Allocations made while filling callers' ranges in GetEntitiesOfType: these belong to the
    // Range the caller handed in, not to the caller.
    std::uint64_t RangeAllocations() const { return m_rangeAllocations; }
    std::uint64_t RangeAllocatedBytes() const { return m_rangeAllocatedBytes; }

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

private:
    static const int kTypeSlots = 1 << (32 - kHandleTypeShift);
    static const int kColorCount = CorvaneDrawIt::CCorvaneMeshsetBasic::kColorCount;

    struct ShapeStorage {
        std::vector<unsigned int> nodes;
        unsigned int nodesPerElement = 0;
        std::size_t count = 0;
    };
    struct Meshset {
        int itemTypeCode = 0;
        int childId = 0;
        std::vector<Interval> byType[moab::MBMAXTYPE];
        unsigned int colors[kColorCount] = {};
        bool hasColor[kColorCount] = {};
    };

    Meshset* FindMeshset(unsigned int meshsetHandle);
    const Meshset* FindMeshset(unsigned int meshsetHandle) const;

    // Indexed by the type bits of a handle, so that every handle finds a slot.
    ShapeStorage m_shapes[kTypeSlots];
    std::vector<double> m_coordinates;
    std::vector<Meshset> m_meshsets;  // handle = MakeHandle(MBENTITYSET, index + 1)
    Nexil::SCorvaneNexilSettings m_settings;
    std::uint64_t m_rangeAllocations = 0;
    std::uint64_t m_rangeAllocatedBytes = 0;
};

}  // namespace corvane_bench

#endif
