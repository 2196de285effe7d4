#include "input/GmshLoader.h"

#include "cli/ViewerError.h"
#include "host/ItemTypeNames.h"
#include "input/NodeTagIndex.h"

#include <gmsh.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <utility>

namespace corvane_view {
namespace {

// Throws unless path names a readable regular file.
void RequireReadableFile(const std::string& path, const char* role) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        throw ViewerError(kExitInput,
                          std::string("cannot open ") + role + " '" + path + "': no such file");
    }
    if (std::filesystem::is_directory(path, ec)) {
        throw ViewerError(
            kExitInput, std::string("cannot open ") + role + " '" + path + "': it is a directory");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ViewerError(kExitInput, std::string("cannot open ") + role + " '" + path +
                                          "': " + std::strerror(errno));
    }
}

// The library's shape of a gmsh element type, or -1 for shapes it does not collect.
int ShapeOfElementType(int elementType, int& nodeCount, int& cornerCount) {
    std::string name;
    int dim = 0, order = 0;
    std::vector<double> localCoordinates;
    gmsh::model::mesh::getElementProperties(elementType, name, dim, order, nodeCount,
                                            localCoordinates, cornerCount);
    for (int shape = 0; shape < kShapeCount; ++shape) {
        const bool solid = shape >= kShapeTet;
        if ((solid ? 3 : 2) == dim && kShapes[shape].cornerCount == cornerCount) return shape;
    }
    return -1;
}

// Appends the elements of one gmsh entity (or of the whole model with dim -1) to the group.
void AppendElements(const NodeTagIndex& index, int dim, int entityTag, MeshGroup& group) {
    std::vector<int> types;
    std::vector<std::vector<std::size_t>> elementTags, nodeTags;
    gmsh::model::mesh::getElements(types, elementTags, nodeTags, dim, entityTag);
    for (std::size_t t = 0; t < types.size(); ++t) {
        int nodeCount = 0, cornerCount = 0;
        const int shape = ShapeOfElementType(types[t], nodeCount, cornerCount);
        const std::size_t elementCount = elementTags[t].size();
        if (shape < 0 || nodeCount <= 0) {
            group.skippedElements += elementCount;
            continue;
        }
        std::vector<unsigned int>& corners = group.corners[shape];
        corners.reserve(corners.size() + elementCount * cornerCount);
        for (std::size_t e = 0; e < elementCount; ++e) {
            const std::size_t* nodes = &nodeTags[t][e * nodeCount];
            bool known = true;
            for (int c = 0; c < cornerCount; ++c) known = known && index.HandleOf(nodes[c]) != 0;
            if (!known) {
                ++group.skippedElements;
                continue;
            }
            for (int c = 0; c < cornerCount; ++c) corners.push_back(index.HandleOf(nodes[c]));
        }
    }
}

// Splits "Type:material" and finds the item type; an empty name is Plastic.
void NameGroup(const std::string& groupName, MeshGroup& group) {
    group.groupName = groupName;
    const std::size_t colon = groupName.find(':');
    std::string typeName = groupName.substr(0, colon);
    auto trim = [](std::string text) {
        const char* blanks = " \t";
        const std::size_t first = text.find_first_not_of(blanks);
        if (first == std::string::npos) return std::string();
        return text.substr(first, text.find_last_not_of(blanks) - first + 1);
    };
    typeName = trim(typeName);
    if (colon != std::string::npos) group.material = trim(groupName.substr(colon + 1));
    if (typeName.empty()) typeName = "Plastic";
    const ItemTypeName* type = FindItemTypeByName(typeName);
    if (type == nullptr) {
        throw ViewerError(
            kExitInput,
            "physical group '" + groupName + "' (dimension " + std::to_string(group.dimension) +
                ", tag " + std::to_string(group.physicalTag) +
                ") does not name an item type; known item types: " + ItemTypeNameList());
    }
    group.typeName = type->name;
    group.itemTypeCode = type->code;
}

void ReadNodes(MeshModel& model) {
    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
    std::vector<std::size_t> order(tags.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return tags[a] < tags[b]; });
    model.nodeTags.resize(tags.size());
    model.coordinates.resize(3 * tags.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        model.nodeTags[i] = tags[order[i]];
        for (int k = 0; k < 3; ++k) model.coordinates[3 * i + k] = coordinates[3 * order[i] + k];
    }
}

void ReadGroups(const NodeTagIndex& index, MeshModel& model, ProgressSink& progress) {
    gmsh::vectorpair groups;
    gmsh::model::getPhysicalGroups(groups, -1);
    model.hasPhysicalGroups = !groups.empty();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        MeshGroup group;
        group.dimension = groups[g].first;
        group.physicalTag = groups[g].second;
        std::string name;
        gmsh::model::getPhysicalName(group.dimension, group.physicalTag, name);
        NameGroup(name, group);
        std::vector<int> entities;
        gmsh::model::getEntitiesForPhysicalGroup(group.dimension, group.physicalTag, entities);
        for (int entity : entities) AppendElements(index, group.dimension, entity, group);
        model.groups.push_back(std::move(group));
        progress.Update(0.3 + 0.6 * static_cast<double>(g + 1) / groups.size());
    }
    if (model.hasPhysicalGroups) return;
    // No physical groups: the elements of the highest dimension form one Plastic group.
    MeshGroup group;
    NameGroup("", group);
    const int dim = gmsh::model::getDimension();
    if (dim >= 2) AppendElements(index, dim, -1, group);
    model.groups.push_back(std::move(group));
}

void ListViews(GmshSession& session, MeshModel& model) {
    std::vector<int> tags;
    session.Run("cannot list the views", [&] { gmsh::view::getTags(tags); });
    for (std::size_t i = 0; i < tags.size(); ++i) {
        MeshView view;
        view.tag = tags[i];
        view.index = static_cast<int>(i);
        double steps = 0.0;
        session.Run("cannot read view " + std::to_string(i), [&] {
            const int gmshIndex = gmsh::view::getIndex(view.tag);
            const std::string prefix = "View[" + std::to_string(gmshIndex) + "].";
            gmsh::option::getString(prefix + "Name", view.name);
            gmsh::option::getNumber(prefix + "NbTimeStep", steps);
        });
        view.stepCount = static_cast<int>(steps);
        std::vector<std::size_t> entityTags;
        std::vector<double> data;
        double time = 0.0;
        const bool modelBased = session.Try([&] {
            gmsh::view::getHomogeneousModelData(view.tag, 0, view.dataType, entityTags, data, time,
                                                view.componentCount);
        });
        if (modelBased) {
            view.valueCount = entityTags.size();
        } else {
            view.dataType = "List";  // list-based data is not attached to the mesh's nodes
        }
        model.views.push_back(std::move(view));
    }
}

}  // namespace

MeshModel LoadModel(GmshSession& session, const LoadRequest& request, ProgressSink& progress) {
    RequireReadableFile(request.path, "model file");
    for (const std::string& merge : request.merges) RequireReadableFile(merge, "merged file");

    MeshModel model;
    model.sourceName = std::filesystem::path(request.path).filename().string();
    progress.Begin("Reading model");
    session.Run("cannot read '" + request.path + "'", [&] { gmsh::open(request.path); });

    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    session.Run("cannot read '" + request.path + "'", [&] {
        gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
    });
    if (tags.empty()) {
        // A geometry without a mesh (.geo): mesh it here, in its own dimension.
        int dim = -1;
        session.Run("cannot read '" + request.path + "'",
                    [&] { dim = gmsh::model::getDimension(); });
        if (dim < 2) {
            throw ViewerError(kExitInput, "'" + request.path +
                                              "' holds neither a mesh nor a surface or volume "
                                              "geometry to mesh");
        }
        progress.Begin("Meshing");
        session.Run("cannot mesh '" + request.path + "'",
                    [&] { gmsh::model::mesh::generate(dim); });
    }
    for (std::size_t m = 0; m < request.merges.size(); ++m) {
        progress.Begin("Merging");
        session.Run("cannot merge '" + request.merges[m] + "'",
                    [&] { gmsh::merge(request.merges[m]); });
        progress.Update(double(m + 1) / request.merges.size());
    }

    // Reading the mesh: nodes, then the groups, then the views.
    progress.Begin("Reading mesh");
    session.Run("cannot read the mesh of '" + request.path + "'", [&] { ReadNodes(model); });
    progress.Update(0.3);
    const NodeTagIndex index(model.nodeTags);
    session.Run("cannot read the elements of '" + request.path + "'",
                [&] { ReadGroups(index, model, progress); });
    ListViews(session, model);
    progress.End();

    std::size_t drawable = 0;
    for (const MeshGroup& group : model.groups) {
        for (int shape = 0; shape < kShapeCount; ++shape) drawable += group.ElementCount(shape);
    }
    if (drawable == 0) {
        throw ViewerError(kExitInput, "'" + request.path +
                                          "' holds no triangles, quadrangles or volume elements "
                                          "to draw");
    }
    return model;
}

std::vector<double> ReadNodeView(GmshSession& session, const MeshModel& model, const MeshView& view,
                                 int step) {
    const std::string name = "view " + std::to_string(view.index) + " '" + view.name + "'";
    if (!view.NodeBased()) {
        throw ViewerError(kExitInput, name + " holds " + view.dataType +
                                          ", not one value per node; only NodeData views can "
                                          "be shown");
    }
    if (step < 0 || step >= view.stepCount) {
        throw ViewerError(kExitUsage, name + " has " + std::to_string(view.stepCount) +
                                          " step(s); step " + std::to_string(step) +
                                          " does not exist");
    }
    std::string dataType;
    std::vector<std::size_t> tags;
    std::vector<double> data;
    double time = 0.0;
    int components = 0;
    session.Run("cannot read " + name, [&] {
        gmsh::view::getHomogeneousModelData(view.tag, step, dataType, tags, data, time, components);
    });
    if (components != 1 && components != 3) {
        throw ViewerError(kExitInput, name + " holds " + std::to_string(components) +
                                          " components per node; only scalar and vector views "
                                          "can be shown");
    }
    if (tags.size() != model.NodeCount() || data.size() != tags.size() * components) {
        throw ViewerError(kExitInput, name + " holds values for " + std::to_string(tags.size()) +
                                          " nodes, but the mesh has " +
                                          std::to_string(model.NodeCount()) + " nodes");
    }
    const NodeTagIndex index(model.nodeTags);
    std::vector<double> values(model.NodeCount(), 0.0);
    std::vector<bool> seen(model.NodeCount(), false);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const unsigned int handle = index.HandleOf(tags[i]);
        if (handle == 0 || seen[handle - 1]) {
            throw ViewerError(kExitInput,
                              name + " holds a value for node " + std::to_string(tags[i]) +
                                  (handle == 0 ? ", which the mesh does not have" : " twice"));
        }
        seen[handle - 1] = true;
        const double* v = &data[i * components];
        values[handle - 1] =
            components == 1 ? v[0] : std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    }
    return values;
}

}  // namespace corvane_view
