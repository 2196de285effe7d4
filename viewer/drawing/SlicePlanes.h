// The planes of a slicing, as the user writes them: AXIS:POS[,POS...] (positions, each may be a
// percentage of the scene box: z:10,20,40%), AXIS:#COUNT (COUNT planes spread evenly over the
// box, none on its faces), or one free plane by point and normal (X,Y,Z:NX,NY,NZ).
#ifndef CORVANE_VIEW_SLICE_PLANES_H
#define CORVANE_VIEW_SLICE_PLANES_H

#include "drawing/SectionPlane.h"

#include <string>
#include <vector>

namespace corvane_view {

struct BoundingBox;

// The most planes one slicing option may give.
constexpr int kMaxSlicePlanes = 100;

// Appends the planes of text to planes. Returns false, and why in problem, when text is none of
// the forms above.
bool ParseSlicePlanes(const std::string& text, const BoundingBox& box,
                      std::vector<SectionPlane>& planes, std::string& problem);

}  // namespace corvane_view

#endif
