// What both harnesses share: the host's mesh database, its meshset objects and result vectors,
// the operations an input can drive on them, and the invariants of a single meshset.
#ifndef CORVANE_FUZZ_WORLD_H
#define CORVANE_FUZZ_WORLD_H

#include <memory>
#include <vector>

#include "ByteReader.h"
#include "FuzzMeshDatabase.h"
#include "FuzzMeshset.h"

namespace corvane_fuzz {

struct MeshsetEntry {
    Basic* meshset;
    FuzzState* state;
    const MeshsetKind* kind;
};

class FuzzWorld {
public:
    static constexpr std::size_t kMaxMeshsets = 10;
    static constexpr std::size_t kMaxValueVectors = 6;

    FuzzWorld();
    ~FuzzWorld();
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

    // Builds the starting host model: nodes, meshsets, elements, colours, materials, values.
    void Build(ByteReader& in);

    // One change of the host's mesh database or result values.
    void MeshOp(ByteReader& in);
    // Creates, copies, assigns or destroys a meshset object. Returns the index of a new object,
    // or -1. onDestroy runs before an object is destroyed (the scene takes it out of its slots).
    int LifecycleOp(ByteReader& in, void (*onDestroy)(void* context, Basic* meshset),
                    void* context);
    // One operation on one meshset object, with its immediate checks.
    void MeshsetOp(ByteReader& in, MeshsetEntry& entry);

    // The invariants of every meshset object.
    void CheckAll();
    void CheckMeshset(const MeshsetEntry& entry);
    // The checks right after a result was bound to the meshset.
    void CheckBinding(const MeshsetEntry& entry);
    // Colours and material text against the host's store, right after a reconciliation.
    void CheckReconciled(const MeshsetEntry& entry);
    // The meshset's lists against the database, right after CreateConnectivity ran.
    void CheckConnectivity(const MeshsetEntry& entry);
    // The meshset's box right after its UpdateBBox returned found.
    void CheckMeshsetBox(const MeshsetEntry& entry, bool found);

    // The handles of a meshset's nodes in the host database (none without an interface).
    void VertexHandles(const MeshsetEntry& entry, std::vector<unsigned int>& out);

    std::vector<double>* PickValues(ByteReader& in);
    MeshsetEntry* Find(Basic* meshset);

    FuzzMeshDatabase db;
    std::vector<MeshsetEntry> pool;
    std::vector<std::unique_ptr<std::vector<double>>> values;

private:
    unsigned int PickNodeHandle(ByteReader& in);
    unsigned int PickElement(ByteReader& in);
    FuzzMeshDatabase::Meshset* PickDbMeshset(ByteReader& in, unsigned int* handle);
    void AddElement(ByteReader& in);
    void NewValues(ByteReader& in);
    // After storage the lists may point into was freed: every object rebuilds its lists.
    void RebuildAll();
    void InvalidateBoxes();
    void Destroy(std::size_t index);
};

}  // namespace corvane_fuzz

#endif
