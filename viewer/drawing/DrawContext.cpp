#include "drawing/DrawContext.h"

#include "drawing/Camera.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace corvane_view {

void SetScreenFrame(DrawContext& context, const CameraMatrices& camera, int viewportWidth,
                    const double* boxMin, const double* boxMax) {
    const glm::dmat4& view = camera.modelView;
    // The rows of the view's rotation are the screen axes in world space.
    context.screenRight = glm::normalize(glm::dvec3(view[0][0], view[1][0], view[2][0]));
    context.screenUp = glm::normalize(glm::dvec3(view[0][1], view[1][1], view[2][1]));
    const glm::dvec4 centre(0.5 * (boxMin[0] + boxMax[0]), 0.5 * (boxMin[1] + boxMax[1]),
                            0.5 * (boxMin[2] + boxMax[2]), 1.0);
    const glm::dmat4& projection = camera.projection;
    const double scale = projection[0][0] * std::max(1, viewportWidth);
    if (scale == 0.0) return;
    // Orthographic: the width the projection maps to the viewport; perspective: that width at
    // the centre's depth.
    const double depth = projection[3][3] == 1.0 ? 1.0 : std::fabs((view * centre).z);
    context.pixelSize = 2.0 * depth / scale;
}

}  // namespace corvane_view
