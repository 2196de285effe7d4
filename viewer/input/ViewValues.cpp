/*
 * Reads one step of a view from gmsh and reduces it to a value per node handle, with vectors
 * beside it for vector and tensor data. List views already placed are passed on to
 * ReadListViewValues; model-based data is read here. NodeTagIndex turns gmsh tags into handles,
 * NodeSums gathers what each node receives, and a last pass divides by the counts. Element data
 * reaches the nodes through ElementNodes, which finds an element's nodes from its tag. ElementData
 * values are also kept per element, in the order of the model's groups.
 */
#include "input/ViewValues.h"

#include "base/ViewerError.h"
#include "input/ListView.h"
#include "input/NodeTagIndex.h"
#include "input/PrincipalValue.h"
#include "input/ResultChoice.h"

#include <gmsh.h>

#include <cmath>
#include <unordered_map>

namespace corvane_view {
namespace {

// The value shown of one entry: a scalar as it is, a vector's length, a tensor's largest
// principal value.
double Magnitude(const double* v, int components) {
    // Only the value is wanted here, so the direction is dropped. A tensor with a non-finite
    // component comes back as NaN, which NodeSums::Add then rejects.
    if (components == 9) {
        double direction[3];
        return LargestPrincipalValue(v, direction);
    }
    // Expects 1 or 3 components at this point; the vector (3, 4, 0) gives 5.
    return components == 1 ? v[0] : std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Sums of the values given to each node, for averaging.
struct NodeSums {
    // Scalar views leave vectorSum empty, which also switches off the component loop in Add.
    NodeSums(std::size_t nodes, int components)
        : sum(nodes, 0.0),
          count(nodes, 0),
          components(components),
          vectorSum(components > 1 ? std::size_t(components) * nodes : 0, 0.0) {}
    // The handle must be between 1 and the node count, as it is used without a check.
    void Add(unsigned int handle, const double* v, int components, std::size_t& nonFinite) {
        const double value = Magnitude(v, components);
        // Testing the magnitude covers all components, since a NaN or infinite one makes it
        // non-finite. Such an entry is left out of both sum and count, so it does not disturb the
        // average of the others.
        if (!std::isfinite(value)) {
            ++nonFinite;
            return;
        }
        sum[handle - 1] += value;
        ++count[handle - 1];
        // The quotient is the number of components per node, or 0 for a scalar view. It cannot
        // divide by zero, because a valid handle implies at least one node.
        for (std::size_t k = 0; k < vectorSum.size() / sum.size(); ++k) {
            vectorSum[components * (handle - 1) + k] += v[k];
        }
    }
    std::vector<double> sum;
    std::vector<unsigned int> count;
    int components;
    std::vector<double> vectorSum;  // the components per node, for vector and tensor views
};

// Where each element's nodes are: the element's type block and its place in it.
struct ElementNodes {
    std::vector<int> nodeCounts;
    std::vector<std::vector<std::size_t>> nodeTags;
    std::unordered_map<std::size_t, std::pair<std::size_t, std::size_t>> byTag;

    ElementNodes() {
        std::vector<int> types;
        std::vector<std::vector<std::size_t>> elementTags;
        // The two -1 arguments ask for elements of every dimension and every entity.
        gmsh::model::mesh::getElements(types, elementTags, nodeTags, -1, -1);
        std::size_t total = 0;
        for (const std::vector<std::size_t>& tags : elementTags) total += tags.size();
        byTag.reserve(total);
        for (std::size_t t = 0; t < types.size(); ++t) {
            std::string name;
            int dim = 0, order = 0, nodes = 0, corners = 0;
            std::vector<double> local;
            gmsh::model::mesh::getElementProperties(types[t], name, dim, order, nodes, local,
                                                    corners);
            // Pushed once per type, so nodeCounts[t] describes the block nodeTags[t].
            nodeCounts.push_back(nodes);
            for (std::size_t e = 0; e < elementTags[t].size(); ++e) {
                byTag.emplace(elementTags[t][e], std::make_pair(t, e));
            }
        }
    }
};

}  // namespace

ViewValues ReadViewValues(GmshSession& session, const MeshModel& model, const MeshView& view,
                          int step) {
    const std::string name = "view " + std::to_string(view.index) + " '" + view.name + "'";
    // This test comes first because a placed list view is not model-based and would be refused by
    // the next check. An unplaced one has no listNodes and ends in that error.
    if (!view.listNodes.empty()) return ReadListViewValues(session, model, view, step);
    if (!view.ModelBased()) {
        throw ViewerError(kExitInput, name + " holds " +
                                          (view.dataType == "List" ? std::string("list-based data")
                                                                   : view.dataType) +
                                          ", which the viewer cannot place on the mesh; only "
                                          "NodeData, ElementData and ElementNodeData views can "
                                          "be shown");
    }
    if (step < 0 || step >= view.stepCount) {
        throw ViewerError(kExitUsage, name + " has " + std::to_string(view.stepCount) +
                                          " step(s); step " + std::to_string(step) +
                                          " does not exist");
    }
    ViewValues result;
    std::string dataType;
    std::vector<std::size_t> tags;
    std::vector<double> data;
    int components = 0;
    session.Run("cannot read " + name, [&] {
        gmsh::view::getHomogeneousModelData(view.tag, step, dataType, tags, data, result.time,
                                            components);
    });
    // Everything below relies on this: Magnitude, the sums and the final pass handle just these
    // three counts.
    if (components != 1 && components != 3 && components != 9) {
        throw ViewerError(kExitInput, name + " holds " + std::to_string(components) +
                                          " components per value; only scalar, vector and "
                                          "tensor views can be shown");
    }
    const NodeTagIndex index(model.nodeTags);
    NodeSums sums(model.NodeCount(), components);
    if (dataType == "NodeData") {
        result.how = "node values";
        // Makes the indexing by i * components below stay inside data.
        if (data.size() != tags.size() * components) {
            throw ViewerError(kExitInput, name + " holds " + std::to_string(data.size()) +
                                              " numbers for " + std::to_string(tags.size()) +
                                              " nodes");
        }
        std::vector<bool> seen(model.NodeCount(), false);
        for (std::size_t i = 0; i < tags.size(); ++i) {
            const unsigned int handle = index.HandleOf(tags[i]);
            // Handle 0 has to be tested first, since handle - 1 would otherwise wrap around.
            // Refusing repeats means each node gets at most one entry, so its average is the value
            // itself.
            if (handle == 0 || seen[handle - 1]) {
                throw ViewerError(kExitInput,
                                  name + " holds a value for node " + std::to_string(tags[i]) +
                                      (handle == 0 ? ", which the mesh does not have" : " twice"));
            }
            seen[handle - 1] = true;
            sums.Add(handle, &data[i * components], components, result.nonFinite);
        }
    } else {
        const bool perNode = dataType == "ElementNodeData";
        result.how = perNode ? "element node values averaged to the nodes"
                             : "element values, each element's own";
        ElementNodes elements;
        // Where each element of the groups is, for the values of an ElementData view.
        std::unordered_map<std::size_t, std::pair<std::size_t, std::size_t>> place;
        // For ElementNodeData, place and elementValues stay empty, so the lookup further down
        // finds nothing.
        if (!perNode) {
            result.elementValues.resize(model.groups.size());
            for (std::size_t g = 0; g < model.groups.size(); ++g) {
                for (int shape = 0; shape < kShapeCount; ++shape) {
                    const std::vector<std::size_t>& groupTags = model.groups[g].elementTags[shape];
                    result.elementValues[g][shape].assign(groupTags.size(), std::nan(""));
                    for (std::size_t e = 0; e < groupTags.size(); ++e) {
                        // Group and shape are packed into one number and later recovered by
                        // division and remainder. If kShapeCount were 6, group 2 with shape 1
                        // would give 13, and 13 / 6 = 2, 13 % 6 = 1.
                        place.emplace(groupTags[e], std::make_pair(g * kShapeCount + shape, e));
                    }
                }
            }
        }
        // Start of the current element's numbers in data; it moves on by the length of each entry.
        std::size_t offset = 0;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            auto found = elements.byTag.find(tags[i]);
            if (found == elements.byTag.end()) {
                throw ViewerError(kExitInput, name + " holds a value for element " +
                                                  std::to_string(tags[i]) +
                                                  ", which the mesh does not have");
            }
            const int nodeCount = elements.nodeCounts[found->second.first];
            // Node tags of a block lie end to end, so element 4 of a block of 3-node triangles
            // starts at 12.
            const std::size_t* nodes =
                &elements.nodeTags[found->second.first][found->second.second * nodeCount];
            // ElementNodeData has a set of components for each node, ElementData one for the whole
            // element: 9 numbers against 3 for a vector on a 3-node triangle.
            const std::size_t numbers = (perNode ? nodeCount : 1) * std::size_t(components);
            // Checked before any pointer into data is formed for this element.
            if (offset + numbers > data.size()) {
                throw ViewerError(kExitInput, name + " holds fewer numbers than its elements");
            }
            for (int n = 0; n < nodeCount; ++n) {
                const unsigned int handle = index.HandleOf(nodes[n]);
                // An ElementData entry is given unchanged to each of the element's nodes, so a
                // node ends up with the plain mean over its elements, not weighted by their size.
                const double* v = &data[offset + (perNode ? n * components : 0)];
                // A node without a handle in the model is passed over, whereas an unknown element
                // tag is an error.
                if (handle != 0) sums.Add(handle, v, components, result.nonFinite);
            }
            const auto where = place.find(tags[i]);
            // Elements that belong to no model group still count towards the node averages but
            // have no slot here.
            if (where != place.end()) {
                const double value = Magnitude(&data[offset], components);
                // A non-finite value leaves the slot at the NaN set above.
                if (std::isfinite(value)) {
                    result.elementValues[where->second.first / kShapeCount]
                                        [where->second.first % kShapeCount][where->second.second] =
                        value;
                }
            }
            offset += numbers;
        }
    }
    result.values.assign(model.NodeCount(), kNoValue);
    if (components > 1) result.vectors.assign(3 * model.NodeCount(), std::nan(""));
    result.tensor = components == 9;
    for (std::size_t h = 0; h < result.values.size(); ++h) {
        // Nodes that received nothing keep kNoValue and NaN, and the division by zero is avoided.
        if (sums.count[h] == 0) continue;
        result.values[h] = sums.sum[h] / sums.count[h];
        ++result.valuedNodes;
        // The value is the mean of the lengths, the vector the mean of the components, so they can
        // differ: (1, 0, 0) and (-1, 0, 0) give the value 1 and a zero vector.
        if (components == 3) {
            for (int k = 0; k < 3; ++k) {
                result.vectors[3 * h + k] = sums.vectorSum[3 * h + k] / sums.count[h];
            }
        } else if (components == 9) {
            // The principal value and direction of the averaged tensor; the direction's length
            // is the value, for the glyphs.
            double tensor[9], direction[3];
            for (int k = 0; k < 9; ++k) tensor[k] = sums.vectorSum[9 * h + k] / sums.count[h];
            // Replaces the mean of the principal values set above, since averaging the tensors
            // first gives another result: diag(1, 0, 0) and diag(0, 1, 0) each have 1, but their
            // average diag(0.5, 0.5, 0) has 0.5.
            result.values[h] = LargestPrincipalValue(tensor, direction);
            for (int k = 0; k < 3; ++k) {
                // fabs keeps the length positive for a negative principal value: -2 gives a vector
                // of length 2 along direction.
                result.vectors[3 * h + k] = direction[k] * std::fabs(result.values[h]);
            }
        }
    }
    return result;
}

}  // namespace corvane_view
