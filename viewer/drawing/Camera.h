// The camera: a named view direction, fitted so that the scene's bounding box fills the
// viewport. Orthographic, as result viewers draw models.
#ifndef CORVANE_VIEW_CAMERA_H
#define CORVANE_VIEW_CAMERA_H

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace corvane_view {

struct BoundingBox {
    glm::dvec3 min{0.0};
    glm::dvec3 max{1.0};
};

// The matrices for glLoadMatrixd (GLM's are column-major, as OpenGL reads them), and the
// direction the camera looks in.
struct CameraMatrices {
    glm::dmat4 projection{1.0};
    glm::dmat4 modelView{1.0};
    glm::dvec3 viewDirection{0.0, 0.0, -1.0};  // world space, unit length
};

struct ViewPreset {
    const char* name;
    double toCamera[3];  // from the model towards the camera
    double up[3];
};

// The views a user can choose, by name.
const ViewPreset* ViewPresetsBegin();
const ViewPreset* ViewPresetsEnd();
const ViewPreset* FindViewPreset(const std::string& name);
std::string ViewPresetNameList();

// The preset turned by azimuth and elevation; the elevation stops short of the poles.
ViewPreset TurnView(const ViewPreset& view, double azimuthDegrees, double elevationDegrees);

// Fits the view to a viewport of the given aspect ratio (width / height), leaving a margin (a
// fraction of the fitted size) around it. The depth range holds the whole box; across the view
// the camera frames the points (the visible surface, so that the model and not the corners of
// its box fill the picture), or the box's corners when there are none.
// Zoom divides the framed size; with perspective the camera stands back so that the framed size
// fills its field of view at the front of the model.
CameraMatrices FitCamera(const ViewPreset& view, const BoundingBox& box,
                         const std::vector<const double*>& points, double aspect, double margin,
                         double zoom = 1.0, bool perspective = false);

}  // namespace corvane_view

#endif
