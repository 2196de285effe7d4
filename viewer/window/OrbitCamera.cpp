#include "window/OrbitCamera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

constexpr double kFitMargin = 0.04;  // free space around the fitted model, of its size

glm::dvec3 Corner(const BoundingBox& box, int corner) {
    return {(corner & 1) ? box.max[0] : box.min[0], (corner & 2) ? box.max[1] : box.min[1],
            (corner & 4) ? box.max[2] : box.min[2]};
}

// How far the box reaches along the direction from the centre, both ways.
void DepthRange(const BoundingBox& box, const glm::dvec3& centre, const glm::dvec3& back,
                double& nearest, double& farthest) {
    nearest = -1e300;
    farthest = 1e300;
    for (int corner = 0; corner < 8; ++corner) {
        const double d = glm::dot(Corner(box, corner) - centre, back);
        nearest = std::max(nearest, d);
        farthest = std::min(farthest, d);
    }
}

}  // namespace

void OrbitCamera::SetView(const ViewPreset& view, const BoundingBox& box,
                          const std::vector<const double*>& points, double aspect) {
    m_back = glm::normalize(glm::dvec3(view.toCamera[0], view.toCamera[1], view.toCamera[2]));
    m_right = glm::normalize(glm::cross(glm::dvec3(view.up[0], view.up[1], view.up[2]), m_back));
    m_up = glm::cross(m_back, m_right);
    Fit(box, points, aspect);
}

void OrbitCamera::Fit(const BoundingBox& box, const std::vector<const double*>& points,
                      double aspect) {
    SetAspect(aspect);
    // The offscreen picture's fit, for the current direction: its eye gives the centre across
    // the view, its projection the height.
    const ViewPreset current{"current", {m_back.x, m_back.y, m_back.z}, {m_up.x, m_up.y, m_up.z}};
    const CameraMatrices fitted = FitCamera(current, box, points, m_aspect, kFitMargin);
    m_halfHeight = 1.0 / fitted.projection[1][1];
    KeepFraming();
    const glm::dvec3 eye(glm::inverse(fitted.modelView) * glm::dvec4(0.0, 0.0, 0.0, 1.0));
    const glm::dvec3 boxCentre = 0.5 * (box.min + box.max);
    m_centre = eye - m_back * glm::dot(eye - boxCentre, m_back);
}

void OrbitCamera::Place(const glm::dvec3& back, const glm::dvec3& up, const glm::dvec3& centre,
                        double halfHeight) {
    const glm::dvec3 right = glm::cross(up, back);
    if (glm::length(back) > 0.0 && glm::length(right) > 0.0) {
        m_back = glm::normalize(back);
        m_right = glm::normalize(glm::cross(up, m_back));
        m_up = glm::cross(m_back, m_right);
    }
    m_centre = centre;
    if (halfHeight > 0.0 && std::isfinite(halfHeight)) m_halfHeight = halfHeight;
    KeepFraming();
}

void OrbitCamera::SetAspect(double aspect) {
    m_aspect = aspect > 0.0 && std::isfinite(aspect) ? aspect : 1.0;
    // The framed width fits when the area narrows; its height when it widens.
    m_halfHeight = m_framedHalfHeight * std::max(1.0, m_framedAspect / m_aspect);
}

void OrbitCamera::Orbit(double degreesRight, double degreesUp) {
    // Turning the model right turns the camera left about the view's vertical axis.
    const glm::dmat4 yaw = glm::rotate(glm::dmat4(1.0), glm::radians(-degreesRight), m_up);
    const glm::dmat4 pitch = glm::rotate(glm::dmat4(1.0), glm::radians(degreesUp), m_right);
    const glm::dmat3 turn = glm::dmat3(pitch * yaw);
    // The centre of the turn is the middle of the view, on the model.
    m_right = glm::normalize(turn * m_right);
    m_up = glm::normalize(turn * m_up);
    m_back = glm::normalize(glm::cross(m_right, m_up));
    m_up = glm::cross(m_back, m_right);
}

void OrbitCamera::Pan(double dx, double dy) {
    m_centre -= m_right * (2.0 * dx * m_halfHeight * m_aspect) + m_up * (2.0 * dy * m_halfHeight);
}

void OrbitCamera::Zoom(double factor, double sx, double sy) {
    if (!(factor > 0.0) || !std::isfinite(factor)) return;
    const double before = m_halfHeight;
    m_halfHeight = std::clamp(before / factor, 1e-12, 1e12);
    m_centre += (m_right * (sx * m_aspect) + m_up * sy) * (before - m_halfHeight);
    KeepFraming();
}

CameraMatrices OrbitCamera::Matrices(const BoundingBox& box) const {
    double nearest = 0.0, farthest = 0.0;
    DepthRange(box, m_centre, m_back, nearest, farthest);
    const double depth = std::max(nearest - farthest, 1e-9);
    const double pad = 0.1 * depth + 0.01 * m_halfHeight;
    // The eye stands in front of the box's nearest corner on the view axis through the centre.
    const glm::dvec3 eye = m_centre + m_back * (nearest + pad);
    const glm::dmat4 view = glm::lookAt(eye, eye - m_back, m_up);
    const double w = m_halfHeight * m_aspect, h = m_halfHeight;
    const glm::dmat4 projection = glm::ortho(-w, w, -h, h, 0.5 * pad, depth + 2.0 * pad);
    CameraMatrices m;
    m.modelView = view;
    m.projection = projection;
    m.viewDirection = -m_back;
    return m;
}

void OrbitCamera::Ray(double sx, double sy, const BoundingBox& box, glm::dvec3& origin,
                      glm::dvec3& direction) const {
    double nearest = 0.0, farthest = 0.0;
    DepthRange(box, m_centre, m_back, nearest, farthest);
    origin = m_centre + m_right * (sx * m_halfHeight * m_aspect) + m_up * (sy * m_halfHeight) +
             m_back * (nearest + 1.0);
    direction = -m_back;
}

}  // namespace corvane_view
