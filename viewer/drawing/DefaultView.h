// The view a model is shown in when the user names none: square-on to the plane a flat model
// (a 2D mesh, a midplane) lies in, else the iso view.
#ifndef CORVANE_VIEW_DEFAULT_VIEW_H
#define CORVANE_VIEW_DEFAULT_VIEW_H

#include "drawing/Camera.h"

#include <string>

namespace corvane_view {

struct ViewChoice {
    std::string name;    // a preset's name
    std::string reason;  // why it was chosen, for the report
};

// top for a box flat in z, front for one flat in y, right for one flat in x (flat: an extent
// of at most a millionth of the largest); iso for any other box, or when none was found.
ViewChoice DefaultViewFor(const BoundingBox& box, bool boxFound);

}  // namespace corvane_view

#endif
