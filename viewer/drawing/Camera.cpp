#include "drawing/Camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

// z is up; the front view looks along +y.
constexpr ViewPreset kViewPresets[] = {
    {"iso", {1.0, -1.0, 0.9}, {0.0, 0.0, 1.0}},     {"iso-back", {-1.0, 1.0, 0.9}, {0.0, 0.0, 1.0}},
    {"front", {0.0, -1.0, 0.0}, {0.0, 0.0, 1.0}},   {"back", {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}},
    {"left", {-1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},    {"right", {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},
    {"side", {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},     {"top", {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0}},
    {"bottom", {0.0, 0.0, -1.0}, {0.0, -1.0, 0.0}},
};

glm::dvec3 Corner(const BoundingBox& box, int corner) {
    return {(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
            (corner & 4) ? box.max.z : box.min.z};
}

}  // namespace

const ViewPreset* ViewPresetsBegin() { return kViewPresets; }
const ViewPreset* ViewPresetsEnd() {
    return kViewPresets + sizeof(kViewPresets) / sizeof(kViewPresets[0]);
}

const ViewPreset* FindViewPreset(const std::string& name) {
    for (const ViewPreset* p = ViewPresetsBegin(); p != ViewPresetsEnd(); ++p) {
        if (name == p->name) return p;
    }
    return nullptr;
}

std::string ViewPresetNameList() {
    std::string list;
    for (const ViewPreset* p = ViewPresetsBegin(); p != ViewPresetsEnd(); ++p) {
        if (!list.empty()) list += ", ";
        list += p->name;
    }
    return list;
}

ViewPreset TurnView(const ViewPreset& view, double azimuthDegrees, double elevationDegrees) {
    if (azimuthDegrees == 0.0 && elevationDegrees == 0.0) return view;
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    constexpr double kMaxElevation = 89.0;  // straight up or down has no up direction
    const glm::dvec3 toCamera = glm::normalize(glm::make_vec3(view.toCamera));
    const double planar = std::hypot(toCamera.x, toCamera.y);
    // A view from straight above or below turns about the side its up direction points away
    // from, so that the picture's up stays where it was.
    const glm::dvec3 up = glm::make_vec3(view.up);
    const double baseAzimuth =
        planar < 1e-9 ? std::atan2(-up.y, -up.x) : std::atan2(toCamera.y, toCamera.x);
    const double baseElevation = std::atan2(toCamera.z, planar) / kDegree;
    const double a = baseAzimuth + azimuthDegrees * kDegree;
    const double e =
        std::clamp(baseElevation + elevationDegrees, -kMaxElevation, kMaxElevation) * kDegree;
    ViewPreset turned = view;
    turned.toCamera[0] = std::cos(a) * std::cos(e);
    turned.toCamera[1] = std::sin(a) * std::cos(e);
    turned.toCamera[2] = std::sin(e);
    turned.up[0] = 0.0;
    turned.up[1] = 0.0;
    turned.up[2] = 1.0;
    return turned;
}

CameraMatrices FitCamera(const ViewPreset& view, const BoundingBox& box,
                         const std::vector<const double*>& points, double aspect, double margin,
                         double zoom, bool perspective) {
    // The camera's axes: right, up and towards the camera, as rows of the rotation that the
    // look-at matrix from the origin makes.
    const glm::dvec3 towardsCamera = glm::normalize(glm::make_vec3(view.toCamera));
    const glm::dmat4 rotation =
        glm::lookAt(glm::dvec3(0.0), -towardsCamera, glm::make_vec3(view.up));
    const glm::dmat3 toCameraAxes(rotation);

    // Extents in camera axes: the box's corners, then the points across the view.
    glm::dvec3 lo(1e300), hi(-1e300);
    auto take = [&](const glm::dvec3& p, int firstAxis) {
        const glm::dvec3 c = toCameraAxes * p;
        for (int k = firstAxis; k < 3; ++k) {
            lo[k] = std::min(lo[k], c[k]);
            hi[k] = std::max(hi[k], c[k]);
        }
    };
    for (int corner = 0; corner < 8; ++corner) take(Corner(box, corner), points.empty() ? 0 : 2);
    for (const double* p : points) {
        if (p != nullptr && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2])) {
            take(glm::make_vec3(p), 0);
        }
    }
    if (hi.x < lo.x) {  // no finite point: frame the box
        for (int corner = 0; corner < 8; ++corner) take(Corner(box, corner), 0);
    }
    double width = std::max(hi.x - lo.x, 1e-9);
    double height = std::max(hi.y - lo.y, 1e-9);
    if (width / height > aspect) {
        height = width / aspect;
    } else {
        width = height * aspect;
    }
    width *= (1.0 + 2.0 * margin) / zoom;
    height *= (1.0 + 2.0 * margin) / zoom;
    const double depth = std::max(hi.z - lo.z, 1e-9);
    const double pad = 0.1 * depth + 0.01 * std::max(width, height);

    // Eye, in camera axes: in front of the box, centred on the box's projection.
    const glm::dvec3 eye(0.5 * (lo.x + hi.x), 0.5 * (lo.y + hi.y), hi.z + pad);
    CameraMatrices m;
    if (perspective) {
        // Back from the front of the model until the framed height fills the field of view.
        constexpr double kFieldOfView = 30.0 * 3.14159265358979323846 / 180.0;
        const double distance = 0.5 * height / std::tan(0.5 * kFieldOfView);
        const glm::dvec3 far(eye.x, eye.y, hi.z + distance);
        m.modelView = glm::translate(glm::dmat4(1.0), -far) * rotation;
        m.projection =
            glm::perspective(kFieldOfView, aspect, 0.5 * distance, distance + depth + 2.0 * pad);
        m.viewDirection = -glm::row(toCameraAxes, 2);
        return m;
    }
    m.modelView = glm::translate(glm::dmat4(1.0), -eye) * rotation;
    m.projection = glm::ortho(-0.5 * width, 0.5 * width, -0.5 * height, 0.5 * height, 0.5 * pad,
                              depth + 2.0 * pad);
    m.viewDirection = -glm::row(toCameraAxes, 2);
    return m;
}

}  // namespace corvane_view
