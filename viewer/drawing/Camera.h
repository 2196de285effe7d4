// The camera: a named view direction, fitted so that the scene's bounding box fills the
// viewport. Orthographic, as result viewers draw models.
#ifndef CORVANE_VIEW_CAMERA_H
#define CORVANE_VIEW_CAMERA_H

#include <string>
#include <vector>

namespace corvane_view {

struct BoundingBox {
    double min[3] = {0.0, 0.0, 0.0};
    double max[3] = {1.0, 1.0, 1.0};
};

// Column-major matrices for glLoadMatrixd, and the direction the camera looks in.
struct CameraMatrices {
    double projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double modelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double viewDirection[3] = {0.0, 0.0, -1.0};  // world space, unit length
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

// Fits the view to a viewport of the given aspect ratio (width / height), leaving a margin (a
// fraction of the fitted size) around it. The depth range holds the whole box; across the view
// the camera frames the points (the visible surface, so that the model and not the corners of
// its box fill the picture), or the box's corners when there are none.
CameraMatrices FitCamera(const ViewPreset& view, const BoundingBox& box,
                         const std::vector<const double*>& points, double aspect, double margin);

}  // namespace corvane_view

#endif
