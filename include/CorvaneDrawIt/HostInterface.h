// The host's side of the boundary: its settings record, its progress record and the mesh
// database interface the library calls. The host owns all three; the library never keeps a
// pointer beyond the object that received it, never frees one and calls only on the thread that
// called the library.
#ifndef CORVANE_DRAWIT_HOST_INTERFACE_H
#define CORVANE_DRAWIT_HOST_INTERFACE_H

#include <moab/EntityType.hpp>
#include <moab/Range.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace Nexil {

// The host's settings record. Only two fields are read; the rest belongs to the host.
struct SCorvaneNexilSettings {
    unsigned char hostReserved0[8];
    int solverKind;  // 0 shell, 1 solid, 2 second solid kind; any other value is read as shell
    unsigned char hostReserved1[148];
    double resultThreshold;  // lower bound of the melting-core ranges the scene reports
};

static_assert(offsetof(SCorvaneNexilSettings, solverKind) == 8,
              "solverKind must stand at byte offset 8 of the settings record");
static_assert(offsetof(SCorvaneNexilSettings, resultThreshold) == 160,
              "resultThreshold must stand at byte offset 160 of the settings record");

// Progress callback: receives a percentage from 0 to 100; its result is ignored.
typedef int (*PFN_CorvaneProgress)(int percentage);

struct SCorvaneNexilProgress {
    PFN_CorvaneProgress progressCallback;
};

// The host's mesh database. Handles are 32-bit; 0 means none. Status results are never read,
// except the boolean of GetMeshsetColor. Queries on meshset handle 0 must answer with nothing.
class CCorvaneInterface {
public:
    // Writes x, y, z of each of the count nodes to coordinates (the library passes count 1).
    virtual int GetNodeCoordinates(const unsigned int* nodeHandles, int count,
                                   double* coordinates) = 0;
    // Points nodeHandles at the element's node handles in the host's own storage, corner nodes
    // first. The library passes cornerNodesOnly true and storage null, ignores nodeCount, and
    // keeps the pointer until the meshset's connectivity is rebuilt or cleaned: the storage must
    // stay valid that long. An element the host cannot answer for may be left unwritten.
    virtual int GetElementNodes(unsigned int elementHandle, const unsigned int*& nodeHandles,
                                int& nodeCount, bool cornerNodesOnly,
                                std::vector<unsigned int>* storage) = 0;
    // Adds the meshset's entities of that type to entities (the library passes an empty range
    // and recursive false). For MBVERTEX, the vertices of the meshset's elements.
    virtual int GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type,
                                  moab::Range& entities, bool recursive) = 0;
    // Writes the handle of the meshset (item type code, child id), or 0 when there is none.
    virtual int FindMeshsetHandle(int itemTypeCode, int childId, unsigned int* meshsetHandle) = 0;
    // Stores a packed colour (red bits 0-7, green 8-15, blue 16-23, alpha 24-31) under a colour
    // index: 0 model, 1 node, 2 edge, 3 feature edge, 4 boundary edge, 5 normal vector, 6 box.
    virtual int SetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                unsigned int packedColor) = 0;
    // Returns true and writes the packed colour when one is stored under the index.
    virtual bool GetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                 unsigned int* packedColor) = 0;
    // Writes the meshset's material text; the library keeps it up to its first NUL character.
    virtual int GetMeshsetMaterialInfo(unsigned int meshsetHandle, std::string* materialInfo) = 0;
    // Returns the settings record, valid as long as the scene that asked; may be null.
    virtual const SCorvaneNexilSettings* GetSettings() = 0;

protected:
    ~CCorvaneInterface() {}
};

}  // namespace Nexil

#endif
