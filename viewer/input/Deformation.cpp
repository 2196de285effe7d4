/*
 * Turns a VIEW[:SCALE] argument into a request and shifts node coordinates along the vectors of
 * that view. DeformNodes checks the view first, then gathers the usable vectors and their largest
 * length, then settles the scale and moves the nodes last, because a chosen scale depends both on
 * that length and on the box of the unmoved coordinates. The Deformation it returns records what
 * was done, and Describe puts it into words.
 */
#include "input/Deformation.h"

#include "base/ViewerError.h"
#include "input/NodeTagIndex.h"

#include <gmsh.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace corvane_view {

bool ParseDeformRequest(const std::string& text, DeformRequest& request, std::string& problem) {
    const std::size_t colon = text.find(':');
    const std::string view = text.substr(0, colon);
    char* end = nullptr;
    errno = 0;
    const long index = std::strtol(view.c_str(), &end, 10);
    // Empty text needs its own test, since strtol then leaves end at the terminator. '3' gives
    // view 3 without a scale, '3:2.5' adds scale 2.5, and '3x' fails on the leftover character.
    if (view.empty() || *end != '\0' || index < 0 || index > 1000000 || errno == ERANGE) {
        problem = "'" + view + "' is no view index; write VIEW[:SCALE]";
        return false;
    }
    // Resets step and scale too. A bad scale further down returns false with the request already
    // changed.
    request = DeformRequest{};
    request.view = static_cast<int>(index);
    if (colon == std::string::npos) return true;
    const std::string scale = text.substr(colon + 1);
    errno = 0;
    request.scale = std::strtod(scale.c_str(), &end);
    if (scale.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(request.scale)) {
        problem = "'" + scale + "' is no scale; write VIEW[:SCALE]";
        return false;
    }
    request.scaleGiven = true;
    return true;
}

std::string Deformation::Describe() const {
    std::ostringstream out;
    out << "view '" << viewName << "' times " << scale
        << (scaleChosen ? " (chosen: the largest displacement, " : " (the largest displacement, ")
        << largest << ", drawn as " << largest * std::fabs(scale)
        << (scaleChosen ? ", a tenth of the model's size)" : ")") << ", " << movedNodes
        << " nodes moved";
    return out.str();
}

Deformation DeformNodes(GmshSession& session, const MeshModel& model,
                        std::vector<double>& coordinates, const DeformRequest& request) {
    const auto found = std::find_if(model.views.begin(), model.views.end(),
                                    [&](const MeshView& v) { return v.index == request.view; });
    if (found == model.views.end()) {
        throw ViewerError(kExitUsage, "--deform: the files hold no view " +
                                          std::to_string(request.view) + " (" +
                                          std::to_string(model.views.size()) + " views)");
    }
    const MeshView& view = *found;
    const std::string name = "view " + std::to_string(view.index) + " '" + view.name + "'";
    if (view.dataType != "NodeData" || view.componentCount != 3) {
        throw ViewerError(kExitUsage, "--deform: " + name + " is no node-based vector view (" +
                                          view.dataType + ", " +
                                          std::to_string(view.componentCount) + " components)");
    }
    // A view with 5 steps turns a requested step 9 into 4. The inner max keeps the upper bound
    // from dropping below 0 when there are no steps, as clamp requires.
    const int step = std::clamp(request.step, 0, std::max(view.stepCount - 1, 0));
    std::string dataType;
    std::vector<std::size_t> tags;
    std::vector<double> data;
    double time = 0.0;
    int components = 0;
    session.Run("cannot read " + name, [&] {
        gmsh::view::getHomogeneousModelData(view.tag, step, dataType, tags, data, time, components);
    });
    if (components != 3 || data.size() != 3 * tags.size()) {
        throw ViewerError(kExitUsage, "--deform: " + name + " holds no vector per node");
    }
    const NodeTagIndex index(model.nodeTags);
    Deformation deformation;
    deformation.viewName = view.name;
    // The pointers refer into data, which must not be resized until the moves are applied.
    std::vector<std::pair<unsigned int, const double*>> moves;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const unsigned int handle = index.HandleOf(tags[i]);
        const double* d = &data[3 * i];
        if (handle == 0 || !std::isfinite(d[0]) || !std::isfinite(d[1]) || !std::isfinite(d[2])) {
            continue;
        }
        moves.emplace_back(handle, d);
        deformation.largest =
            std::max(deformation.largest, std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
    }
    deformation.scale = request.scale;
    if (!request.scaleGiven) {
        double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (std::size_t i = 0; i < coordinates.size(); ++i) {
            low[i % 3] = std::min(low[i % 3], coordinates[i]);
            high[i % 3] = std::max(high[i % 3], coordinates[i]);
        }
        // A flat axis or one without coordinates adds nothing. A box of 300 by 400 by 0 has the
        // diagonal 500, and a largest displacement of 0.25 then gives the scale 0.1 * 500 / 0.25 =
        // 200.
        double diagonal = 0.0;
        for (int k = 0; k < 3; ++k)
            diagonal += high[k] > low[k] ? std::pow(high[k] - low[k], 2) : 0.0;
        diagonal = std::sqrt(diagonal);
        deformation.scaleChosen = true;
        deformation.scale =
            deformation.largest > 0.0 ? kDeformFraction * diagonal / deformation.largest : 1.0;
    }
    for (const auto& [handle, d] : moves) {
        // Handles start at 1, so handle 5 uses entries 12 to 14 and needs at least 15 coordinates.
        if (3 * std::size_t(handle) > coordinates.size()) continue;
        for (int k = 0; k < 3; ++k) {
            coordinates[3 * (handle - 1) + k] += deformation.scale * d[k];
        }
        ++deformation.movedNodes;
    }
    return deformation;
}

// Passing the model together with its own coordinates works because DeformNodes reads just the
// views and node tags from the model.
Deformation DeformModel(GmshSession& session, MeshModel& model, const DeformRequest& request) {
    return DeformNodes(session, model, model.coordinates, request);
}

}  // namespace corvane_view
