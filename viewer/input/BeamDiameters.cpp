/*
 * Settles one diameter per line segment in two passes: a base value for the whole group from the
 * user's choices or its item type, then per-segment values from a post-processing view laid over
 * it. AssignBeamDiameters drives this: it reads the view and measures the model's box once, then
 * walks the groups. NaN travels from the view lookup as the mark for no value, while a negative
 * number from the choices means nothing was chosen, so that 0 stays usable as a real choice.
 * Problems found on the way become warnings in the model.
 */
#include "input/BeamDiameters.h"

#include "host/ItemTypeNames.h"
#include "input/NodeTagIndex.h"

#include <CorvaneDrawIt/ItemTypes.h>
#include <gmsh.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

namespace corvane_view {
namespace {

using namespace CorvaneDrawIt;

// Typical moulds: runners of 4 to 8 mm on parts a few hundred mm across, gates of a few mm and
// cooling channels of 8 to 12 mm. As fractions of the model's bounding-box diagonal.
struct DefaultDiameter {
    int itemTypeCode;
    double fraction;
};
constexpr DefaultDiameter kDefaultDiameters[] = {
    {CCorvaneColdRunner::kItemTypeCode, 0.03},  {CCorvaneHotRunner::kItemTypeCode, 0.03},
    {CCorvaneMeltChannel::kItemTypeCode, 0.03}, {CCorvaneValveGate::kItemTypeCode, 0.015},
    {CCorvaneGasChannel::kItemTypeCode, 0.015}, {CCorvaneCoolantChannel::kItemTypeCode, 0.04},
    {CCorvaneHose::kItemTypeCode, 0.04},        {CCorvaneHeatingRod::kItemTypeCode, 0.02},
};

bool SameNameNoCase(const std::string& a, const char* b) {
    const std::string other(b);
    // The length test comes first because std::equal gets no end for other and would read past it
    // if a were longer.
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

double ModelDiagonal(const MeshModel& model) {
    double low[3], high[3];
    // The box starts inverted so that the first coordinate replaces both bounds. A NaN coordinate
    // fails the comparisons inside min and max and leaves the bounds as they were.
    std::fill(low, low + 3, std::numeric_limits<double>::infinity());
    std::fill(high, high + 3, -std::numeric_limits<double>::infinity());
    for (std::size_t i = 0; i + 2 < model.coordinates.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], model.coordinates[i + k]);
            high[k] = std::max(high[k], model.coordinates[i + k]);
        }
    }
    // Without nodes the bounds are still inverted; 0 then makes the default diameters 0, so that
    // lines stay lines.
    if (!(low[0] <= high[0])) return 0.0;
    const double d = std::hypot(high[0] - low[0], high[1] - low[1], high[2] - low[2]);
    return std::isfinite(d) ? d : 0.0;
}

// The diameter a group's beams take without a view value; negative when nothing chose one
// (the item type's default then applies).
double ChosenDiameter(const std::vector<BeamDiameterChoice>& choices, const MeshGroup& group,
                      std::vector<bool>& used) {
    // Indices of the matching choices at each level of precedence, -1 for none. Later entries
    // overwrite earlier ones, so the last of two choices with the same name wins.
    int byGroup = -1, byType = -1, bare = -1;
    for (std::size_t c = 0; c < choices.size(); ++c) {
        const std::string& name = choices[c].group;
        const int index = static_cast<int>(c);
        if (name.empty()) {
            bare = index;
        } else if (name == group.groupName) {
            byGroup = index;
        } else if (const ItemTypeName* type = FindItemTypeByName(name);
                   type != nullptr && type->code == group.itemTypeCode) {
            byType = index;
        } else {
            continue;
        }
        // Reached by a match at whichever level, so a choice that a more specific one overrules
        // still counts as used and draws no warning.
        used[c] = true;
    }
    const int chosen = byGroup >= 0 ? byGroup : byType >= 0 ? byType : bare;
    return chosen >= 0 ? choices[static_cast<std::size_t>(chosen)].diameter : -1.0;
}

// Diameters by the file's element tag, from a view named for them.
struct ViewDiameters {
    std::unordered_map<std::size_t, double> byElement;
    std::vector<double> byNode;  // by node handle - 1; NaN for none
    bool any = false;
};

ViewDiameters ReadDiameterView(GmshSession& session, MeshModel& model) {
    ViewDiameters found;
    const MeshView* view = nullptr;
    for (const MeshView& candidate : model.views) {
        // No break here: of several views with the name, the last one is taken.
        if (IsBeamDiameterView(candidate)) view = &candidate;
    }
    if (view == nullptr) return found;
    const std::string what = std::string("the view '") + view->name + "'";
    if (view->dataType != "ElementData" && view->dataType != "NodeData") {
        model.warnings.push_back(what + " holds " + view->dataType +
                                 "; beam diameters are read from ElementData or NodeData");
        return found;
    }
    std::string dataType;
    std::vector<std::size_t> tags;
    std::vector<double> data;
    double time = 0.0;
    int components = 0;
    // Reads the view's first step. The checks on components and sizes run after Try has succeeded,
    // and they ensure that data[i] belongs to tags[i] in the loops below.
    if (!session.Try([&] {
            gmsh::view::getHomogeneousModelData(view->tag, 0, dataType, tags, data, time,
                                                components);
        }) ||
        components != 1 || data.size() != tags.size()) {
        model.warnings.push_back(what + " cannot be read as one diameter per " +
                                 (view->dataType == "NodeData" ? "node" : "element"));
        return found;
    }
    if (dataType == "NodeData") {
        const NodeTagIndex index(model.nodeTags);
        // Nodes the view leaves out stay NaN, which ViewDiameter passes on as no value. Tags with
        // handle 0 have no node in the model and are skipped.
        found.byNode.assign(model.NodeCount(), std::nan(""));
        for (std::size_t i = 0; i < tags.size(); ++i) {
            const unsigned int handle = index.HandleOf(tags[i]);
            if (handle != 0) found.byNode[handle - 1] = data[i];
        }
    } else {
        for (std::size_t i = 0; i < tags.size(); ++i) found.byElement[tags[i]] = data[i];
    }
    found.any = true;
    return found;
}

// The view's diameter of segment s of a group; NaN when the view gives none.
double ViewDiameter(const ViewDiameters& view, const MeshGroup& group, std::size_t s) {
    if (!view.byNode.empty()) {
        const unsigned int a = group.lines[2 * s], b = group.lines[2 * s + 1];
        if (a == 0 || b == 0 || a > view.byNode.size() || b > view.byNode.size()) {
            return std::nan("");
        }
        // A NaN at either end makes the mean NaN, so a segment needs values at both ends: 4 and 6
        // give 5, 4 and NaN give none.
        return 0.5 * (view.byNode[a - 1] + view.byNode[b - 1]);
    }
    if (group.lineElementTags.size() * 2 != group.lines.size()) return std::nan("");
    auto it = view.byElement.find(group.lineElementTags[s]);
    return it == view.byElement.end() ? std::nan("") : it->second;
}

}  // namespace

bool IsBeamDiameterView(const MeshView& view) {
    return SameNameNoCase(view.name, kDiameterViewName);
}

double DefaultBeamDiameterFraction(int itemTypeCode) {
    for (const DefaultDiameter& row : kDefaultDiameters) {
        if (row.itemTypeCode == itemTypeCode) return row.fraction;
    }
    return 0.0;
}

void AssignBeamDiameters(GmshSession& session, const std::vector<BeamDiameterChoice>& choices,
                         MeshModel& model) {
    bool anyLines = false;
    for (const MeshGroup& group : model.groups) anyLines = anyLines || !group.lines.empty();
    // A bare 0 keeps lines wherever no group or item type choice gives a diameter: the view
    // is not read then.
    bool linesOnly = false;
    for (const BeamDiameterChoice& choice : choices) {
        if (choice.group.empty()) linesOnly = choice.diameter == 0.0;
    }
    const ViewDiameters view =
        linesOnly || !anyLines ? ViewDiameters{} : ReadDiameterView(session, model);
    const double diagonal = ModelDiagonal(model);
    std::vector<bool> used(choices.size(), false);
    std::size_t unusable = 0;
    for (MeshGroup& group : model.groups) {
        const std::size_t segments = group.lines.size() / 2;
        group.lineDiameters.clear();
        // Skipped before ChosenDiameter runs, so a choice that matches only groups without lines
        // stays unused and is reported at the end.
        if (segments == 0) continue;
        const double chosen = ChosenDiameter(choices, group, used);
        // A chosen 0 is kept as it is and does not fall through to the default. With no choice, a
        // cold runner in a model with a diagonal of 200 gets 0.03 * 200 = 6.
        group.lineDiameters.assign(
            segments,
            chosen >= 0.0 ? chosen : DefaultBeamDiameterFraction(group.itemTypeCode) * diagonal);
        if (!view.any) continue;
        for (std::size_t s = 0; s < segments; ++s) {
            const double d = ViewDiameter(view, group, s);
            // NaN means the view is silent here, so the base value stays without being counted.
            // Zero, negative and infinite values also keep the base value but are counted for the
            // warning.
            if (std::isnan(d)) continue;
            if (std::isfinite(d) && d > 0.0) {
                group.lineDiameters[s] = d;
            } else {
                ++unusable;
            }
        }
    }
    if (unusable != 0) {
        model.warnings.push_back(std::to_string(unusable) + " beam segment(s) have a " +
                                 kDiameterViewName +
                                 " that is not a positive number; they take the "
                                 "--beam-diameter or default one");
    }
    for (std::size_t c = 0; c < choices.size(); ++c) {
        if (used[c] || choices[c].group.empty()) continue;
        model.warnings.push_back("--beam-diameter: '" + choices[c].group +
                                 "' names no physical group or item type with line elements");
    }
}

}  // namespace corvane_view
