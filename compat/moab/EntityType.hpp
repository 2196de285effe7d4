// Entity types with MOAB's names and numbering, for builds without an installed MOAB.
#ifndef CORVANE_COMPAT_MOAB_ENTITY_TYPE_HPP
#define CORVANE_COMPAT_MOAB_ENTITY_TYPE_HPP

namespace moab {

enum EntityType {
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
    MBMAXTYPE
};

}  // namespace moab

#endif
