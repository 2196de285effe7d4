// The camera fit: from every preset direction the model's points land inside the picture with
// the margin left around them, and in front of the camera within the depth range.
#include "drawing/Camera.h"
#include "drawing/DefaultView.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

TEST(Camera, EveryPresetFramesThePointsWithTheMargin) {
    BoundingBox box;
    box.min = {-40.0, -45.0, -11.5};
    box.max = {100.0, 45.0, 60.0};
    // Points inside the box: the box's corners must not widen the frame across the view.
    const std::vector<double> xyz = {-20, -30, 0, 80, 30, 50, 10, 0, 20, 60, -10, 5};
    std::vector<const double*> points;
    for (std::size_t i = 0; i < xyz.size(); i += 3) points.push_back(&xyz[i]);
    constexpr double kAspect = 4.0 / 3.0, kMargin = 0.05;
    for (const ViewPreset* view = ViewPresetsBegin(); view != ViewPresetsEnd(); ++view) {
        SCOPED_TRACE(view->name);
        const CameraMatrices m = FitCamera(*view, box, points, kAspect, kMargin);
        const glm::dvec3 look = -glm::normalize(glm::make_vec3(view->toCamera));
        EXPECT_NEAR(glm::distance(m.viewDirection, look), 0.0, 1e-12);

        double reach = 0.0;  // the largest extent across the view, in clip coordinates
        for (const double* p : points) {
            const glm::dvec4 clip = m.projection * m.modelView * glm::dvec4(glm::make_vec3(p), 1.0);
            EXPECT_LT(std::abs(clip.x), 1.0);
            EXPECT_LT(std::abs(clip.y), 1.0);
            EXPECT_GT(clip.z, -1.0);  // between the near and far planes
            EXPECT_LT(clip.z, 1.0);
            reach = std::max({reach, std::abs(clip.x), std::abs(clip.y)});
        }
        EXPECT_NEAR(reach, 1.0 / (1.0 + 2.0 * kMargin), 1e-9);
    }
}

// --elevation adds to the preset's own elevation, and the sum stops 1 degree short of straight
// up or down (the camera keeps z up), so that every value the option takes gives a picture.
TEST(Camera, ElevationAddsToThePresetsOwnAndStopsShortOfThePoles) {
    struct Case {
        const char* view;
        double elevation;
        double expected;  // degrees above the horizon, towards the camera
    };
    const Case cases[] = {{"front", 30.0, 30.0}, {"front", -180.0, -89.0}, {"bottom", 179.0, 89.0},
                          {"top", -45.0, 45.0},  {"top", 10.0, 89.0},      {"iso", 180.0, 89.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view << " " << c.elevation);
        const ViewPreset turned = TurnView(*FindViewPreset(c.view), 0.0, c.elevation);
        const glm::dvec3 toCamera = glm::normalize(glm::make_vec3(turned.toCamera));
        EXPECT_NEAR(std::asin(toCamera.z) * 180.0 / 3.14159265358979323846, c.expected, 1e-9);
    }
}

TEST(Camera, WithoutPointsTheBoxIsFramed) {
    BoundingBox box;
    box.min = {0.0, 0.0, 0.0};
    box.max = {2.0, 1.0, 1.0};
    const CameraMatrices m = FitCamera(*FindViewPreset("front"), box, {}, 2.0, 0.0);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::dvec4 p((corner & 1) ? 2.0 : 0.0, (corner & 2) ? 1.0 : 0.0,
                           (corner & 4) ? 1.0 : 0.0, 1.0);
        const glm::dvec4 clip = m.projection * m.modelView * p;
        EXPECT_NEAR(std::abs(clip.x), 1.0, 1e-9);  // the box fills the 2:1 view exactly
        EXPECT_NEAR(std::abs(clip.y), 1.0, 1e-9);
    }
    EXPECT_EQ(FindViewPreset("diagonal"), nullptr);
}

TEST(DefaultView, AModelInOneCoordinatePlaneIsSeenSquareOn) {
    struct Case {
        glm::dvec3 min, max;
        bool found;
        const char* view;
        const char* reason;
    };
    const Case cases[] = {
        {{0, 0, 2}, {30, 20, 2}, true, "top", "the model lies in the plane z = 2"},
        {{0, -1, 0}, {30, -1, 20}, true, "front", "the model lies in the plane y = -1"},
        {{5, 0, 0}, {5 + 1e-9, 20, 30}, true, "right", "the model lies in the plane x = 5"},
        {{0, 0, 0}, {30, 20, 0.1}, true, "iso", "the default"},  // a thin plate is a solid
        {{0, 0, 0}, {30, 0, 0}, true, "iso", "the default"},     // a line along an axis
        {{0, 0, 0}, {0, 0, 0}, true, "iso", "the default"},      // one point
        {{0, 0, 0}, {30, 20, 0}, false, "iso", "the default"},   // no box found
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        BoundingBox box;
        box.min = c.min;
        box.max = c.max;
        const ViewChoice choice = DefaultViewFor(box, c.found);
        EXPECT_EQ(choice.name, c.view);
        EXPECT_EQ(choice.reason, c.reason);
        EXPECT_NE(FindViewPreset(choice.name), nullptr);
    }
}

}  // namespace
}  // namespace corvane_view_test
