/// \file
/// MOAB's layout of a 32-bit entity handle, for hosts that make their own handles: the entity
/// type in the top four bits, a per-type id in the 28 bits below.
#ifndef CORVANE_DRAWIT_ENTITY_HANDLES_H
#define CORVANE_DRAWIT_ENTITY_HANDLES_H

#include <moab/EntityType.hpp>

namespace CorvaneDrawIt {

/// \ingroup vocabulary
/// How far the entity type stands above the id in a handle.
constexpr int kHandleTypeShift = 28;
/// \ingroup vocabulary
/// The id bits of a handle.
constexpr unsigned int kHandleIdMask = (1u << kHandleTypeShift) - 1u;

/// \ingroup vocabulary
/// The handle of entity `id` of type `type`, as MOAB makes it: `(type << 28) | id`. Vertices
/// (MBVERTEX, 0) are their ids, so node handles 1 to N are the ids 1 to N; id 0 of any type is
/// never an entity. Only the low four bits of the type and the low 28 bits of the id are kept.
/// \code
/// const unsigned int meshset = CorvaneDrawIt::MakeHandle(moab::MBENTITYSET, 1);  // 0xb0000001
/// const unsigned int tet = CorvaneDrawIt::MakeHandle(moab::MBTET, 1);            // 0x50000001
/// \endcode
constexpr unsigned int MakeHandle(moab::EntityType type, unsigned int id) {
    return (static_cast<unsigned int>(type) << kHandleTypeShift) | (id & kHandleIdMask);
}

/// \ingroup vocabulary
/// The entity type of a handle: its top four bits. Values above MBMAXTYPE are returned as they
/// stand; a host that made the handle with MakeHandle gets its type back.
constexpr moab::EntityType TypeOfHandle(unsigned int handle) {
    return static_cast<moab::EntityType>(handle >> kHandleTypeShift);
}

/// \ingroup vocabulary
/// The id of a handle within its type: its low 28 bits.
constexpr unsigned int IdOfHandle(unsigned int handle) { return handle & kHandleIdMask; }

}  // namespace CorvaneDrawIt

#endif
