// A section plane that cuts the model: everything on the side its normal points to is taken
// away. Written by the user as AXIS:POSITION (x:12.5, or z:40% of the scene box) or as a point
// and a normal (X,Y,Z:NX,NY,NZ).
#ifndef CORVANE_VIEW_SECTION_PLANE_H
#define CORVANE_VIEW_SECTION_PLANE_H

#include <string>

namespace corvane_view {

struct BoundingBox;

struct SectionPlane {
    double normal[3] = {1.0, 0.0, 0.0};  // unit length
    double offset = 0.0;                 // the plane holds the points p with normal . p = offset

    // Distance of a point from the plane, positive on the side that is taken away.
    double Distance(const double* p) const {
        return normal[0] * p[0] + normal[1] * p[1] + normal[2] * p[2] - offset;
    }
};

// Parses a plane against the scene box (for percentages). Returns false and says why in
// problem when the text is no plane.
bool ParseSectionPlane(const std::string& text, const BoundingBox& box, SectionPlane& plane,
                       std::string& problem);

// The axis the plane is normal to (0, 1, 2), or -1 for a free plane.
int SectionAxis(const SectionPlane& plane);

}  // namespace corvane_view

#endif
