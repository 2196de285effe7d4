// The scene report: what was loaded and what the library made of it. Meshsets by item type
// with their element counts by shape (from the library's connectivity lists), visibility,
// material, value range, support table and chosen pipelines; the scene's bounding box, value
// range and support flags.
#ifndef CORVANE_VIEW_SCENE_REPORT_H
#define CORVANE_VIEW_SCENE_REPORT_H

#include "base/MeshModel.h"
#include "drawing/Camera.h"
#include "drawing/DefaultView.h"
#include "input/ResultChoice.h"
#include "scene/ViewerScene.h"

#include <ostream>

namespace corvane_view {

struct ReportInput {
    const MeshModel* model = nullptr;  // name and views (its nodes have moved to the database)
    const HostMeshDatabase* database = nullptr;
    ViewerScene* scene = nullptr;
    const ResultChoice* result = nullptr;
    BoundingBox box;
    bool boxFound = false;
    ViewChoice view;
    std::string innerWalls;
    double rangeMin = 0.0, rangeMax = 0.0;
    bool rangeFound = false;
    // The range the colours span, when it is not the scene's: widened by the line segments the
    // viewer draws itself, or fixed by --range.
    bool colorRangeDiffers = false;
    double colorMin = 0.0, colorMax = 0.0;
    bool gpu = true;
    std::string deformation;  // how the nodes were moved (--deform); empty for none
};

void WriteSceneReport(std::ostream& out, const ReportInput& input);

}  // namespace corvane_view

#endif
