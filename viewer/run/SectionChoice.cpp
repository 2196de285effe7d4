/*
 * Checks a request for slices or iso-surfaces against the session and turns it into planes or
 * values. Both functions ask first whether the scene allows the tool, and on refusal return false
 * with the reason in problem.
 */
#include "run/SectionChoice.h"

#include "base/SectionTool.h"
#include "drawing/IsoSurface.h"
#include "drawing/Legend.h"
#include "drawing/SlicePlanes.h"

namespace corvane_view {

bool ChooseSlicePlanes(ViewerSession& session, const std::vector<std::string>& texts,
                       std::vector<SectionPlane>& planes, std::string& problem) {
    problem = session.ToolUnavailableReason(kToolSlicing);
    if (!problem.empty()) return false;
    for (const std::string& text : texts) {
        // The first bad text ends the work, and planes then still holds those of the texts before
        // it.
        if (!ParseSlicePlanes(text, session.box, planes, problem)) return false;
    }
    return true;
}

bool ChooseIsoValues(ViewerSession& session, const std::string& text, int count,
                     std::vector<double>& values, std::vector<std::string>& warnings,
                     std::string& problem) {
    problem = session.ToolUnavailableReason(kToolIsoSurface);
    if (!problem.empty()) return false;
    if (!session.context.rangeValid) {
        problem = "the result has no value range";
        return false;
    }
    if (count > 0) {
        values = EvenIsoValues(count, session.context.rangeMin, session.context.rangeMax);
    } else if (!ParseIsoValues(text, values, problem)) {
        return false;
    }
    for (double value : values) {
        // Compared with the result's own range, not the colour range used above. With a result
        // from 2 to 8, a value of 9 gets a warning but stays in values, and the function still
        // returns true.
        if (value < session.rangeMin || value > session.rangeMax) {
            warnings.push_back(FormatValue(value) + " lies outside the result's range " +
                               FormatValue(session.rangeMin) + " .. " +
                               FormatValue(session.rangeMax) + "; it has no surface");
        }
    }
    return true;
}

}  // namespace corvane_view
