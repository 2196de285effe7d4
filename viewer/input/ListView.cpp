/*
 * Converts gmsh list data into mesh nodes and elements, and later reads one step's values back
 * onto those nodes. PlaceListView must run first: it welds the element corners into nodes, appends
 * them to the model and records in view.listNodes the handle given to each corner visited.
 * ReadListViewValues fetches the list again and pairs its corners with that record purely by
 * position. Both go through ForEachElement, so they skip the same blocks and meet the corners in
 * the same order; a filter added to one side alone would shift values onto wrong nodes.
 */
#include "input/ListView.h"

#include "base/ViewerError.h"
#include "input/ResultChoice.h"

#include <gmsh.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

namespace corvane_view {
namespace {

// Negative, so that they cannot be mistaken for a ShapeIndex, which indexes MeshGroup::corners;
// points and lines go to lists of their own.
constexpr int kListPoint = -1;
constexpr int kListLine = -2;

// A list data type ("ST": scalar triangles): its components and its element shape.
struct ListType {
    int components = 0;
    int shape = 0;  // a ShapeIndex, kListPoint or kListLine
    int nodes = 0;
};

// Decodes the two letters separately, the first for the components and the second for the shape:
// "VT" gives 3 components, kShapeTri and 3 nodes. On false, type may be partly filled and must not
// be used.
bool ReadListType(const std::string& name, ListType& type) {
    if (name.size() != 2) return false;  // higher-order lists are not placed
    switch (name[0]) {
        case 'S':
            type.components = 1;
            break;
        case 'V':
            type.components = 3;
            break;
        default:
            return false;  // tensors
    }
    struct Row {
        char letter;
        int shape, nodes;
    };
    static const Row kRows[] = {{'P', kListPoint, 1},  {'L', kListLine, 2}, {'T', kShapeTri, 3},
                                {'Q', kShapeQuad, 4},  {'S', kShapeTet, 4}, {'Y', kShapePyramid, 5},
                                {'I', kShapePrism, 6}, {'H', kShapeHex, 8}};
    for (const Row& row : kRows) {
        if (row.letter == name[1]) {
            type.shape = row.shape;
            type.nodes = row.nodes;
            return true;
        }
    }
    return false;
}

// Parallel vectors, one entry per list type: data[t] holds the numbers of counts[t] elements of
// types[t], one element after another.
struct ListData {
    std::vector<std::string> types;
    std::vector<int> counts;
    std::vector<std::vector<double>> data;
};

ListData Read(GmshSession& session, const MeshView& view) {
    ListData list;
    session.Run("cannot read view " + std::to_string(view.index),
                [&] { gmsh::view::getListData(view.tag, list.types, list.counts, list.data); });
    return list;
}

// Calls visit(type, element's numbers) for every element of a placeable type with whole data.
template <class Visit>
void ForEachElement(const ListData& list, int steps, Visit visit) {
    for (std::size_t t = 0; t < list.types.size() && t < list.data.size(); ++t) {
        ListType type;
        if (!ReadListType(list.types[t], type) || list.counts[t] <= 0) continue;
        // Numbers per element: three coordinates for each node, then its components for each step.
        // A scalar triangle with 2 steps takes 3 * (3 + 1 * 2) = 15.
        const std::size_t per =
            std::size_t(type.nodes) * (3 + std::size_t(type.components) * std::max(steps, 1));
        const std::vector<double>& data = list.data[t];
        // An exact size match keeps every pointer handed to visit within the block; a block that
        // fails it is skipped whole.
        if (data.size() != per * std::size_t(list.counts[t])) continue;  // not what it says
        for (int e = 0; e < list.counts[t]; ++e) visit(type, &data[per * e]);
    }
}

}  // namespace

bool PlaceListView(GmshSession& session, MeshModel& model, MeshView& view) {
    if (view.dataType != "List") return false;
    const ListData list = Read(session, view);
    const int steps = std::max(view.stepCount, 1);
    MeshGroup group;
    group.groupName = "View '" + view.name + "'";
    group.itemTypeCode = CorvaneDrawIt::CCorvanePlastic::kItemTypeCode;
    std::vector<unsigned int> nodes;
    // The work is done on copies, so returning false leaves the model untouched. Existing nodes
    // stay in front and keep their handles.
    std::vector<double> coordinates = model.coordinates;
    std::vector<std::size_t> tags = model.nodeTags;
    // Starting above the highest tag in use keeps the new tags unique; a model without nodes
    // starts at 1.
    std::size_t nextTag = tags.empty() ? 1 : *std::max_element(tags.begin(), tags.end()) + 1;
    // Welding: a node's key is its point and all its values, as bytes.
    std::unordered_map<std::string, unsigned int> welded;
    std::vector<double> key;
    ForEachElement(list, steps, [&](const ListType& type, const double* numbers) {
        const int n = type.nodes, c = type.components;
        // Eight is enough for the largest shape in kRows, the hexahedron.
        unsigned int handles[8];
        for (int i = 0; i < n; ++i) {
            // An element lists all x first, then all y, then all z: for a triangle, node 1 has its
            // coordinates at 1, 4 and 7.
            key.assign({numbers[i], numbers[n + i], numbers[2 * n + i]});
            for (int s = 0; s < steps; ++s) {
                // After the 3 * n coordinates, values run by step, then node, then component. For
                // a vector triangle, step 1 of node 2 starts at 9 + 1 * 3 * 3 + 2 * 3 = 24.
                const double* v = numbers + 3 * n + std::size_t(s) * n * c + std::size_t(i) * c;
                key.insert(key.end(), v, v + c);
            }
            // Byte equality is exact, with no tolerance: corners whose coordinates differ by a
            // rounding error stay separate nodes.
            std::string bytes(reinterpret_cast<const char*>(key.data()),
                              key.size() * sizeof(double));
            auto found = welded.emplace(std::move(bytes), 0u);
            if (found.second) {
                coordinates.insert(coordinates.end(), key.begin(), key.begin() + 3);
                tags.push_back(nextTag++);
                // Handles count from 1, so the size after the push is the new node's handle.
                // Coordinates and tags have to grow together for this to hold.
                found.first->second = static_cast<unsigned int>(tags.size());
            }
            handles[i] = found.first->second;
            // Recorded for every corner, welded or not: two triangles sharing a welded edge add 6
            // entries but only 4 nodes.
            nodes.push_back(handles[i]);
        }
        if (type.shape == kListPoint) {
            group.points.push_back(handles[0]);
        } else if (type.shape == kListLine) {
            group.lines.insert(group.lines.end(), handles, handles + 2);
        } else {
            group.corners[type.shape].insert(group.corners[type.shape].end(), handles, handles + n);
        }
    });
    if (nodes.empty()) return false;
    // Points welded together leave repeated handles, and std::unique removes only adjacent ones,
    // hence the sort.
    std::sort(group.points.begin(), group.points.end());
    group.points.erase(std::unique(group.points.begin(), group.points.end()), group.points.end());
    model.coordinates = std::move(coordinates);
    model.nodeTags = std::move(tags);
    model.groups.assign(1, std::move(group));
    view.listNodes = std::move(nodes);
    return true;
}

// The step is checked before any reading, and a view with no step count is treated as having one
// step. Nodes that receive nothing keep kNoValue.
ViewValues ReadListViewValues(GmshSession& session, const MeshModel& model, const MeshView& view,
                              int step) {
    const int steps = std::max(view.stepCount, 1);
    if (step < 0 || step >= steps) {
        throw ViewerError(kExitUsage, "view " + std::to_string(view.index) + " '" + view.name +
                                          "' has " + std::to_string(steps) + " step(s); step " +
                                          std::to_string(step) + " does not exist");
    }
    const ListData list = Read(session, view);
    ViewValues result;
    result.how = "list values, each element with nodes of its own";
    result.values.assign(model.NodeCount(), kNoValue);
    std::size_t next = 0;
    bool vectors = false;
    ForEachElement(list, steps, [&](const ListType& type, const double* numbers) {
        // The vectors are allocated at the first vector element, so a purely scalar list leaves
        // them empty. In a mixed list, nodes of scalar elements keep NaN.
        if (type.components == 3 && !vectors) {
            vectors = true;
            result.vectors.assign(3 * model.NodeCount(), std::nan(""));
        }
        // next runs on across elements and is the position in listNodes; it must advance for every
        // corner, including those skipped below.
        for (int i = 0; i < type.nodes && next < view.listNodes.size(); ++i, ++next) {
            const unsigned int h = view.listNodes[next];
            if (h == 0 || h > model.NodeCount()) continue;
            const double* v = numbers + 3 * type.nodes +
                              std::size_t(step) * type.nodes * type.components +
                              std::size_t(i) * type.components;
            const double value =
                type.components == 1 ? v[0] : std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            if (!std::isfinite(value)) {
                ++result.nonFinite;
                continue;
            }
            // A welded node is met once per element using it; testing for kNoValue counts it once.
            // Rewriting its value is harmless, since welding required equal values at every step.
            if (result.values[h - 1] == kNoValue) ++result.valuedNodes;
            result.values[h - 1] = value;
            if (type.components == 3) std::copy(v, v + 3, &result.vectors[3 * (h - 1)]);
        }
    });
    return result;  // gmsh's list data gives no step times: time stays 0
}

}  // namespace corvane_view
