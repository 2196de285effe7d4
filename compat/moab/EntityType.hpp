/// \file
/// Entity types with MOAB's names and numbering, for builds without an installed MOAB.
#ifndef CORVANE_COMPAT_MOAB_ENTITY_TYPE_HPP
#define CORVANE_COMPAT_MOAB_ENTITY_TYPE_HPP

namespace moab {

/// The entity types, with MOAB's names and values; a handle holds its type in its top four bits.
enum EntityType {
    /// \name Entity types
    ///@{
    MBVERTEX = 0,
    MBEDGE,
    MBTRI,
    MBQUAD,
    MBPOLYGON,
    MBTET,
    MBPYRAMID,
    MBPRISM,
    MBKNIFE,
    MBHEX,
    MBPOLYHEDRON,
    MBENTITYSET,
    MBMAXTYPE  ///< One past the last type.
    ///@}
};

}  // namespace moab

#endif
