// The result the viewer shows: its values (one per node handle) and what they stand for.
#ifndef CORVANE_VIEW_RESULT_CHOICE_H
#define CORVANE_VIEW_RESULT_CHOICE_H

#include "base/MeshModel.h"

#include <array>
#include <string>
#include <vector>

namespace corvane_view {

// The value of a node that has none (a view without a value there, a value that is not a
// number or infinite, a node the melt does not reach): above the library's result cap, which
// every range leaves out, so that it is drawn in the no-value colour.
constexpr double kNoValue = 1e12;

struct ResultChoice {
    bool active = false;
    std::vector<double> values;  // value of node handle h at h - 1
    // A vector view's vectors (x, y, z of node handle h at 3 (h - 1), NaN for none); the
    // meshsets write the chosen component into values. Empty for a scalar result.
    std::vector<double> vectors;
    bool tensor = false;  // the vectors are a tensor's principal directions (no sign)
    // An element result: each element's value, per model group and shape (ViewValues); empty
    // when the result is per node or the elements are averaged to the nodes.
    std::vector<std::array<std::vector<double>, kShapeCount>> elementValues;
    int viewIndex = -1;  // the post-processing view the values come from, -1 for none
    int analysisCode = 0;
    int resultCode = 0;
    std::string title;   // for the legend: "Filling time [s]"
    std::string source;  // for the report: "computed from MeltEntrance", "view 0 ..."
    std::string step;    // for the caption: "step 2 of 5, time 0.4"; empty for a single step
    int stepIndex = 0;   // the view's step shown, from 0
    int stepCount = 1;   // steps of the view; 1 for a computed result
    double time = 0.0;   // the step's time as the file gives it
};

}  // namespace corvane_view

#endif
