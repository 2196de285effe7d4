/// \file
/// The element shapes a meshset collects, with their MOAB entity type and corner count.
#ifndef CORVANE_DRAWIT_ELEMENT_SHAPES_H
#define CORVANE_DRAWIT_ELEMENT_SHAPES_H

#include <moab/EntityType.hpp>

/// \ingroup vocabulary
/// The six element shapes a meshset collects, in the order its connectivity lists are built and
/// its value range is walked: `X(Shape, moab type, corner count)`. `#Shape` is the name hosts
/// print; the corner count is how many node handles the library reads from each element
/// (CCorvaneMeshsetBasic::GetConnectivityPtr gives the list of a type). Elements of any other
/// type are never collected.
/// \code
/// // Prints "Tri 2", "Quad 0", ...: the number of elements of each shape of meshset m.
/// #define PRINT(Shape, type, n) printf(#Shape " %zu\n", m.GetConnectivityPtr(type)->size());
/// CORVANE_DRAWIT_ELEMENT_SHAPES(PRINT)
/// \endcode
#define CORVANE_DRAWIT_ELEMENT_SHAPES(X) \
    X(Tri, moab::MBTRI, 3)               \
    X(Quad, moab::MBQUAD, 4)             \
    X(Tet, moab::MBTET, 4)               \
    X(Pyramid, moab::MBPYRAMID, 5)       \
    X(Prism, moab::MBPRISM, 6)           \
    X(Hex, moab::MBHEX, 8)

#endif
