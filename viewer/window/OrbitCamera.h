// The window's camera: an orthographic view that the user turns about the model's centre, pans
// and zooms about the cursor. It starts from a standard view fitted to the visible model and
// gives the same matrices the offscreen frame uses.
#ifndef CORVANE_VIEW_ORBIT_CAMERA_H
#define CORVANE_VIEW_ORBIT_CAMERA_H

#include "drawing/Camera.h"

#include <glm/glm.hpp>

#include <vector>

namespace corvane_view {

class OrbitCamera {
public:
    // Looks from a standard view and fits the visible points (or the box) into the viewport.
    void SetView(const ViewPreset& view, const BoundingBox& box,
                 const std::vector<const double*>& points, double aspect);
    // Fits the current direction to the points (or the box) again.
    void Fit(const BoundingBox& box, const std::vector<const double*>& points, double aspect);

    // Turns the model about the view's vertical axis (right) and horizontal axis (up), degrees.
    void Orbit(double degreesRight, double degreesUp);
    // Moves the view by fractions of the viewport's width and height.
    void Pan(double dx, double dy);
    // Magnifies by factor (above 1: closer) keeping the point under (sx, sy) in place; sx, sy
    // from -1 to 1 across the viewport, y up.
    void Zoom(double factor, double sx, double sy);
    // The view area's new width over height. The framing stays: what the last fit, zoom or
    // placing showed stays in view, so a narrower area (the settings opened in a small window)
    // shows more around it and a wider one goes back to that framing, never closer.
    void SetAspect(double aspect);

    // The matrices for a frame; the depth range holds the box.
    CameraMatrices Matrices(const BoundingBox& box) const;
    // The ray through a viewport point (sx, sy from -1 to 1, y up): origin in front of the
    // box, direction into the scene.
    void Ray(double sx, double sy, const BoundingBox& box, glm::dvec3& origin,
             glm::dvec3& direction) const;

    // Puts the camera exactly where a saved session had it: looking along -back with up, at
    // centre, half the view's height across. Directions that are not unit length or not
    // perpendicular are made so; a half height that is not positive is left as it was.
    void Place(const glm::dvec3& back, const glm::dvec3& up, const glm::dvec3& centre,
               double halfHeight);
    glm::dvec3 Centre() const { return m_centre; }

    glm::dvec3 Right() const { return m_right; }
    glm::dvec3 Up() const { return m_up; }
    glm::dvec3 Back() const { return m_back; }  // from the model towards the viewer
    double HalfHeight() const { return m_halfHeight; }

private:
    glm::dvec3 m_right{1, 0, 0}, m_up{0, 1, 0}, m_back{0, 0, 1};
    glm::dvec3 m_centre{0, 0, 0};
    double m_halfHeight = 1.0;
    double m_aspect = 1.0;
    // The framing SetAspect keeps: the half height the user chose, at the aspect it was chosen
    // for.
    double m_framedHalfHeight = 1.0;
    double m_framedAspect = 1.0;

    void KeepFraming() {
        m_framedHalfHeight = m_halfHeight;
        m_framedAspect = m_aspect;
    }
};

}  // namespace corvane_view

#endif
