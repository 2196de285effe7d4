/// \file
/// The host's side of the boundary: its settings record, its progress record and the mesh
/// database interface the library calls.
#ifndef CORVANE_DRAWIT_HOST_INTERFACE_H
#define CORVANE_DRAWIT_HOST_INTERFACE_H

#include <moab/EntityType.hpp>
#include <moab/Range.hpp>

#include <cstddef>
#include <string>
#include <vector>

/// The host's records and its mesh database interface. The host owns all of them; the library
/// never frees one, never keeps a pointer beyond the object that received it, and calls them
/// only on the thread that called the library.
namespace Nexil {

/// The host's settings record. The library reads only two fields, whenever it needs them; the
/// rest belongs to the host. CCorvaneDrawIt asks for it once, in its constructor.
struct SCorvaneNexilSettings {
    unsigned char hostReserved0[8];  ///< The host's; never read.
    /// The solver: 0 shell, 1 solid, 2 second solid kind; any other value is read as shell.
    /// Read by CCorvaneDrawIt::Initialize.
    int solverKind;
    unsigned char hostReserved1[148];  ///< The host's; never read.
    /// Lower bound of the melting-core ranges the scene reports (CCorvaneDrawIt::GetResultRange).
    double resultThreshold;
};

static_assert(offsetof(SCorvaneNexilSettings, solverKind) == 8,
              "solverKind must stand at byte offset 8 of the settings record");
static_assert(offsetof(SCorvaneNexilSettings, resultThreshold) == 160,
              "resultThreshold must stand at byte offset 160 of the settings record");

/// Progress callback: receives a percentage from 0 to 100; its result is ignored.
typedef int (*PFN_CorvaneProgress)(int percentage);

/// The progress record CCorvaneDrawIt::Initialize reports through.
struct SCorvaneNexilProgress {
    /// Called with 0, 2, 4, ..., 72 and 100, on the caller's thread; read afresh for every
    /// report, so it may be changed from inside a report; null makes no report.
    PFN_CorvaneProgress progressCallback;
};

/// The host's mesh database, as the library calls it. Handles are 32-bit; 0 means none. The
/// library never reads the int status results, only the boolean of GetMeshsetColor.
///
/// The host's side of the contract:
/// - answer every query on meshset handle 0 with nothing (no entities, no colour, no material
///   text) and ignore colour writes to it: the library passes 0 on, and a MOAB database would
///   read it as the root set, the whole mesh;
/// - let GetEntitiesOfType(handle, MBVERTEX, ...) give the vertices of the meshset's elements;
/// - keep the node arrays GetElementNodes points at valid while a meshset's lists hold them,
///   and have a meshset rebuild its lists (CreateConnectivity) after the mesh changed;
/// - every operation may call back into the library (see the main page on re-entrancy).
///
/// The destructor is protected and not virtual: the library never destroys the interface.
class CCorvaneInterface {
public:
    /// Writes x, y, z of each of the `count` nodes to `coordinates` (3 × count doubles). The
    /// library passes count 1 and one handle, for each node of a meshset in ascending order
    /// (CCorvaneMeshsetBasic::UpdateBBox); three NaNs stand in the array beforehand, so a node
    /// the host does not write changes no bound.
    virtual int GetNodeCoordinates(const unsigned int* nodeHandles, int count,
                                   double* coordinates) = 0;
    /// Points `nodeHandles` at the element's node handles in the host's own storage, corner
    /// nodes first (the library reads 3, 4, 4, 5, 6 or 8 of them by shape). The library passes
    /// `cornerNodesOnly` true and `storage` null, ignores `nodeCount`, sets `nodeHandles` to
    /// null before the call, and keeps the pointer until the meshset's connectivity is rebuilt,
    /// cleaned or destroyed: the storage must stay valid that long. An element the host cannot
    /// answer for may be left unwritten (it stays null and is skipped).
    virtual int GetElementNodes(unsigned int elementHandle, const unsigned int*& nodeHandles,
                                int& nodeCount, bool cornerNodesOnly,
                                std::vector<unsigned int>* storage) = 0;
    /// Adds the meshset's entities of that type to `entities`. The library passes an empty
    /// range and `recursive` false, asks for MBTRI, MBQUAD, MBTET, MBPYRAMID, MBPRISM and MBHEX
    /// when it builds connectivity and for MBVERTEX (the vertices of the meshset's elements)
    /// when it computes a box, and walks the range in ascending handle order.
    virtual int GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type,
                                  moab::Range& entities, bool recursive) = 0;
    /// Writes the handle of the meshset (item type code, child id), or 0 when there is none.
    /// Called once by every meshset's main constructor.
    virtual int FindMeshsetHandle(int itemTypeCode, int childId, unsigned int* meshsetHandle) = 0;
    /// Stores a packed colour (red bits 0-7, green 8-15, blue 16-23, alpha 24-31) under a
    /// colour index: 0 model, 1 node, 2 edge, 3 feature edge, 4 boundary edge, 5 normal
    /// vector, 6 box (CCorvaneMeshsetBasic::kColorModel to kColorBBox).
    virtual int SetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                unsigned int packedColor) = 0;
    /// Returns true and writes the packed colour when one is stored under the index; false
    /// leaves the library's colour in place, which it then writes with SetMeshsetColor.
    virtual bool GetMeshsetColor(unsigned int meshsetHandle, int colorIndex,
                                 unsigned int* packedColor) = 0;
    /// Writes the meshset's material text to `materialInfo`; the library keeps it up to its
    /// first NUL character (CCorvaneMeshsetBasic::UpdateDefaultAttribute).
    virtual int GetMeshsetMaterialInfo(unsigned int meshsetHandle, std::string* materialInfo) = 0;
    /// Returns the settings record, which must stay valid as long as the scene that asked; may
    /// be null (no solver is read then, and no threshold applied).
    virtual const SCorvaneNexilSettings* GetSettings() = 0;

protected:
    /// Not virtual, and protected: the library never destroys the interface.
    ~CCorvaneInterface() {}
};

}  // namespace Nexil

#endif
