/// \file
/// The umbrella header: everything a host needs to derive its scene and meshsets.
///
/// \mainpage CorvaneDrawIt host reference
///
/// CorvaneDrawIt holds the drawing model of a 3D result viewer for injection-moulding
/// simulation. The host (the viewer) keeps the mesh database, stores the meshset objects and
/// implements every drawing primitive; the library decides what is drawn and how. A host
/// includes one header, `#include <CorvaneDrawIt/CorvaneDrawIt.h>`, and links
/// `CorvaneDrawIt::CorvaneDrawIt`. The walk-through of a first program is
/// `docs/host-guide.md`; this reference documents every declaration.
///
/// Where to look:
/// - Nexil::CCorvaneInterface: the mesh database the host implements and the library calls.
/// - moab::Range and moab::EntityType: the built-in MOAB layer the interface speaks (Range.hpp
///   says where it differs from MOAB's own); CorvaneDrawIt::MakeHandle and its partners pack and
///   unpack MOAB's 32-bit handles (EntityHandles.h).
/// - CorvaneDrawIt::CCorvaneMeshsetBasic: a meshset, its record, its host hooks and accessors;
///   the host derives from one of the 26 item-type classes of ItemTypes.h, whose starting
///   colours and visibility are on \ref item_defaults.
/// - \ref pipelines : what each pipeline draws, and what each drawing primitive must draw.
/// - CorvaneDrawIt::CCorvaneDrawIt: the scene; \ref scene_forwarding for its per-meshset
///   operations and \ref result_selection for the meaning of the result numbers.
/// - \ref host_slots : the pure operations the library never calls, and the macros that fill
///   them.
/// - \ref vocabulary : the enumerations and the public lists (#CORVANE_DRAWIT_PIPELINES,
///   #CORVANE_DRAWIT_ELEMENT_SHAPES, #CORVANE_DRAWIT_REPRESENTATIONS,
///   #CORVANE_DRAWIT_MODEL_OUTLINES, #CORVANE_DRAWIT_SUPPORT_ENTRIES, #CORVANE_DRAWIT_COLORS,
///   #CORVANE_DRAWIT_ITEM_TYPES) that hosts loop over instead of retyping them.
///
/// \section threads Threads
/// Every operation runs on the caller's thread and calls the host (mesh interface, hooks,
/// primitives, notifications, progress) only from that thread, before it returns. A long
/// value-range walk may additionally read the connectivity lists, the node arrays they point
/// to and the values vector on worker threads of the library while the caller waits; workers
/// call nothing of the host, and the result is bit for bit that of the serial walk. The host
/// must not change those arrays during a call that binds a result. The number of workers is
/// process-wide (see Threads.h: 1 means serial; the environment variable
/// `CORVANE_DRAWIT_THREADS` gives the starting count). One scene and its meshsets must not be
/// used from two threads at once.
///
/// \section reentrancy Re-entrancy
/// Any host call the library makes (a mesh-interface operation, a colour or material query, a
/// hook, a notification, a progress report, a virtual operation the host overrides) may call
/// back into the library: rebuild or clean the connectivity of the very meshset being served,
/// ask its box, bind a result, assign into the meshset or the scene, start another scene-wide
/// operation, create or destroy other meshsets. The library stays memory safe and consistent:
/// it holds no pointer or iterator into storage it owns across a host call, a rebuild empties
/// all six lists before its first host call (so a nested walk never reads a list of an earlier
/// mesh), and an operation that finds a nested call (or an assignment) superseded it stops and
/// leaves the nested call's result standing: a rebuild, a box, and a scene-wide operation,
/// which stops before its next meshset. Destroying the object whose operation is running, from
/// inside that operation, remains the host's fault.
///
/// \section exceptions Exceptions
/// The library throws no exception of its own: where an allocation fails (a host answering a
/// range too long for memory) the list concerned is left empty and the operation goes on as for
/// a shape without elements, and a worker thread that cannot start leaves its share to the
/// caller's thread. A host call may throw: the library swallows nothing of the host's, the
/// exception reaches the caller of the library's operation unchanged, nothing leaks, and every
/// object stays usable and never mixed. An interrupted rebuild leaves the six lists empty; an
/// interrupted box keeps the box it had; an interrupted scene-wide operation leaves the
/// meshsets it reached with the new state and the others with the old, and the scene's support
/// flags and value range answer for the meshsets as they then stand. Each operation's
/// documentation says what an exception from its host calls leaves.
///
/// \section badinput Bad input
/// Null pointers (interface, values, progress record, a
/// connectivity entry), handles of 0 or past the end of the values, NaN and infinite values,
/// and counts of 0 or less have defined results, documented on each operation: nothing is
/// read out of bounds and nothing crashes.
#ifndef CORVANE_DRAWIT_H
#define CORVANE_DRAWIT_H

#include "ElementShapes.h"
#include "EntityHandles.h"
#include "Enumerations.h"
#include "Export.h"
#include "HostInterface.h"
#include "HostSlots.h"
#include "ItemTypes.h"
#include "MeshsetBasic.h"
#include "RunCounter.h"
#include "Scene.h"
#include "Threads.h"

#endif
