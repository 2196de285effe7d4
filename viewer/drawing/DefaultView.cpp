#include "drawing/DefaultView.h"

#include "drawing/Legend.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

// An extent this small beside the largest is rounding, not thickness.
constexpr double kFlatFraction = 1e-6;

// The view that looks square-on at the plane normal to each axis.
constexpr const char* kSquareOnView[3] = {"right", "front", "top"};

}  // namespace

ViewChoice DefaultViewFor(const BoundingBox& box, bool boxFound) {
    ViewChoice choice{"iso", "the default"};
    if (!boxFound) return choice;
    const glm::dvec3 extent = box.max - box.min;
    const double largest = std::max({extent.x, extent.y, extent.z});
    if (!(largest > 0.0) || !std::isfinite(largest)) return choice;
    int flatAxis = -1, flatCount = 0;
    for (int k = 0; k < 3; ++k) {
        if (extent[k] <= kFlatFraction * largest) {
            flatAxis = k;
            ++flatCount;
        }
    }
    if (flatCount != 1) return choice;  // a solid, or a straight line along an axis
    const char* axes = "xyz";
    choice.name = kSquareOnView[flatAxis];
    choice.reason = std::string("the model lies in the plane ") + axes[flatAxis] + " = " +
                    FormatValue(0.5 * (box.min[flatAxis] + box.max[flatAxis]));
    return choice;
}

}  // namespace corvane_view
