// The result the viewer shows: its values (one per node handle) and what they stand for.
#ifndef CORVANE_VIEW_RESULT_CHOICE_H
#define CORVANE_VIEW_RESULT_CHOICE_H

#include <string>
#include <vector>

namespace corvane_view {

struct ResultChoice {
    bool active = false;
    std::vector<double> values;  // value of node handle h at h - 1
    int analysisCode = 0;
    int resultCode = 0;
    std::string title;   // for the legend: "Filling time [s]"
    std::string source;  // for the report: "computed from MeltEntrance", "view 0 ..."
};

}  // namespace corvane_view

#endif
