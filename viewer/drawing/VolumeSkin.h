// The faces of volume elements that no other volume element of the same lists shares: the skin
// a meshset of volume elements shows. Faces are matched around their lowest node, so that the
// memory it takes grows with the elements, not with how the file numbers them.
#ifndef CORVANE_VIEW_VOLUME_SKIN_H
#define CORVANE_VIEW_VOLUME_SKIN_H

#include "base/MeshModel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace corvane_view {

// Element corner lists by shape, as the library's connectivity lists hold them: one pointer per
// element into the host's storage, null for an element the host did not answer for.
using ShapeLists = std::array<const std::vector<const unsigned int*>*, kShapeCount>;

// One face of the skin: face number `face` of kShapeFaces[shape] of element `element` (its
// place in that shape's list).
struct SkinFace {
    std::uint32_t element;
    std::uint8_t shape;
    std::uint8_t face;
};

// The skin of the volume shapes' lists (lists[shape], null or not, for shape >= kShapeTet),
// ordered by shape, element and face. Null elements, elements naming a node known(h) is false
// for, and elements past 2^30 of a list are left out. A face that several elements share is
// inside when they are an even number; of an odd number, the last in that order is the skin's.
// known(h) is asked once for each handle from 1 to the largest the elements name.
std::vector<SkinFace> FindVolumeSkin(const ShapeLists& lists,
                                     const std::function<bool(unsigned int)>& known);

}  // namespace corvane_view

#endif
