// The window's camera: zooming keeps the point under the cursor in place, orbiting keeps the
// view's axes a right-handed orthonormal frame, and its matrices map the fitted model into view.
#include "window/OrbitCamera.h"

#include <gtest/gtest.h>

namespace corvane_view {
namespace {

BoundingBox Box() {
    BoundingBox box;
    box.min[0] = -2.0, box.max[0] = 6.0;
    box.min[1] = 0.0, box.max[1] = 3.0;
    box.min[2] = 1.0, box.max[2] = 2.0;
    return box;
}

// Where a world point lands in normalised device coordinates.
glm::dvec3 Project(const CameraMatrices& m, const glm::dvec3& p) {
    const glm::dvec4 clip = m.projection * m.modelView * glm::dvec4(p, 1.0);
    return glm::dvec3(clip) / clip.w;
}

TEST(OrbitCamera, ZoomKeepsThePointUnderTheCursor) {
    OrbitCamera camera;
    camera.SetView(*FindViewPreset("iso"), Box(), {}, 4.0 / 3.0);
    camera.Orbit(25.0, -10.0);
    glm::dvec3 origin, direction;
    camera.Ray(0.6, -0.3, Box(), origin, direction);
    const glm::dvec3 target = origin + direction * 3.0;
    const glm::dvec3 before = Project(camera.Matrices(Box()), target);
    camera.Zoom(2.5, 0.6, -0.3);
    const glm::dvec3 after = Project(camera.Matrices(Box()), target);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    EXPECT_NEAR(before.x, 0.6, 1e-9);
}

TEST(OrbitCamera, FittedBoxIsInViewAndOrbitKeepsTheFrame) {
    OrbitCamera camera;
    camera.SetView(*FindViewPreset("top"), Box(), {}, 1.0);
    for (int corner = 0; corner < 8; ++corner) {
        const BoundingBox box = Box();
        const glm::dvec3 p((corner & 1) ? box.max[0] : box.min[0],
                           (corner & 2) ? box.max[1] : box.min[1],
                           (corner & 4) ? box.max[2] : box.min[2]);
        const glm::dvec3 ndc = Project(camera.Matrices(box), p);
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(std::abs(ndc[k]), 1.0) << "corner " << corner << " axis " << k;
        }
    }
    camera.Orbit(90.0, 0.0);
    camera.Orbit(13.0, 47.0);
    EXPECT_NEAR(glm::length(camera.Right()), 1.0, 1e-12);
    EXPECT_NEAR(glm::dot(camera.Right(), camera.Up()), 0.0, 1e-12);
    EXPECT_NEAR(glm::length(glm::cross(camera.Right(), camera.Up()) - camera.Back()), 0.0, 1e-12);
}

// The largest |x| and |y| in device coordinates of the box's corners: at most 1 when it is all
// in view.
glm::dvec2 Extent(const OrbitCamera& camera, const BoundingBox& box) {
    glm::dvec2 extent(0.0);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::dvec3 p((corner & 1) ? box.max[0] : box.min[0],
                           (corner & 2) ? box.max[1] : box.min[1],
                           (corner & 4) ? box.max[2] : box.min[2]);
        const glm::dvec3 ndc = Project(camera.Matrices(box), p);
        extent = glm::max(extent, glm::dvec2(std::abs(ndc.x), std::abs(ndc.y)));
    }
    return extent;
}

// The view area narrows when the settings open in a small window and widens when they close:
// the model fitted (or zoomed) stays in view, and the framing comes back as it was.
TEST(OrbitCamera, ViewAreaChangesKeepTheFraming) {
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed" : "fitted");
        OrbitCamera camera;
        camera.SetView(*FindViewPreset("top"), Box(), {}, 2.0);  // the box is 8 wide, 3 high
        if (zoomed) camera.Zoom(0.5, 0.0, 0.0);
        const double halfHeight = camera.HalfHeight();
        const glm::dvec2 framed = Extent(camera, Box());
        EXPECT_LE(framed.x, 1.0);
        camera.SetAspect(0.6);  // narrower: the width of the model still fits
        const glm::dvec2 narrow = Extent(camera, Box());
        EXPECT_NEAR(narrow.x, framed.x, 1e-9);
        EXPECT_LT(narrow.y, framed.y);
        camera.SetAspect(3.0);  // wider than at first: no closer than the framing
        EXPECT_NEAR(camera.HalfHeight(), halfHeight, 1e-12);
        camera.SetAspect(2.0);
        EXPECT_NEAR(Extent(camera, Box()).x, framed.x, 1e-9);
        EXPECT_NEAR(Extent(camera, Box()).y, framed.y, 1e-9);
    }
}

}  // namespace
}  // namespace corvane_view
