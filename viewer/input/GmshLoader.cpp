#include "input/GmshLoader.h"

#include "base/ViewerError.h"
#include "host/ItemTypeNames.h"
#include "input/ListView.h"
#include "input/NodeTagIndex.h"

#include <gmsh.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cerrno>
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

// What the viewer makes of a gmsh element type.
struct ElementKind {
    int shape = -1;  // the library's shape, or -1
    int dim = 0;
    int nodeCount = 0;
    int cornerCount = 0;
    int order = 1;
};

ElementKind KindOfElementType(int elementType) {
    ElementKind kind;
    std::string name;
    std::vector<double> localCoordinates;
    gmsh::model::mesh::getElementProperties(elementType, name, kind.dim, kind.order, kind.nodeCount,
                                            localCoordinates, kind.cornerCount);
    for (int shape = 0; shape < kShapeCount; ++shape) {
        const bool solid = shape >= kShapeTet;
        if ((solid ? 3 : 2) == kind.dim && kShapes[shape].cornerCount == kind.cornerCount) {
            kind.shape = shape;
        }
    }
    return kind;
}

// Appends the line segments of one element: corner to corner, or through the middle node of
// a second-order line.
void AppendSegments(const NodeTagIndex& index, const ElementKind& kind, const std::size_t* nodes,
                    std::vector<unsigned int>& lines) {
    unsigned int path[3] = {index.HandleOf(nodes[0]), 0, index.HandleOf(nodes[1])};
    int count = 2;
    if (kind.order == 2 && kind.nodeCount == 3) {
        path[1] = index.HandleOf(nodes[2]);
        count = 3;
    } else {
        path[1] = path[2];
    }
    for (int i = 0; i < count; ++i) {
        if (path[i] == 0) return;
    }
    for (int i = 0; i + 1 < count; ++i) {
        lines.push_back(path[i]);
        lines.push_back(path[i + 1]);
    }
}

// Appends the elements of one gmsh entity (or of every entity of a dimension with tag -1).
void AppendElements(const NodeTagIndex& index, int dim, int entityTag, MeshGroup& group) {
    std::vector<int> types;
    std::vector<std::vector<std::size_t>> elementTags, nodeTags;
    gmsh::model::mesh::getElements(types, elementTags, nodeTags, dim, entityTag);
    for (std::size_t t = 0; t < types.size(); ++t) {
        const ElementKind kind = KindOfElementType(types[t]);
        const std::size_t elementCount = elementTags[t].size();
        if (kind.nodeCount <= 0 || (kind.shape < 0 && kind.dim > 1)) {
            group.skippedElements += elementCount;
            continue;
        }
        if (kind.dim == 0) {
            for (std::size_t e = 0; e < elementCount; ++e) {
                const unsigned int handle = index.HandleOf(nodeTags[t][e * kind.nodeCount]);
                if (handle != 0) group.points.push_back(handle);
            }
            continue;
        }
        if (kind.dim == 1) {
            for (std::size_t e = 0; e < elementCount; ++e) {
                AppendSegments(index, kind, &nodeTags[t][e * kind.nodeCount], group.lines);
            }
            continue;
        }
        const int cornerCount = kind.cornerCount;
        std::vector<unsigned int>& corners = group.corners[kind.shape];
        corners.reserve(corners.size() + elementCount * cornerCount);
        for (std::size_t e = 0; e < elementCount; ++e) {
            const std::size_t* nodes = &nodeTags[t][e * kind.nodeCount];
            bool known = true;
            for (int c = 0; c < cornerCount; ++c) known = known && index.HandleOf(nodes[c]) != 0;
            if (!known) {
                ++group.skippedElements;
                continue;
            }
            for (int c = 0; c < cornerCount; ++c) corners.push_back(index.HandleOf(nodes[c]));
            group.elementTags[kind.shape].push_back(elementTags[t][e]);
        }
    }
    std::sort(group.points.begin(), group.points.end());
    group.points.erase(std::unique(group.points.begin(), group.points.end()), group.points.end());
}

// Gives the group its item type and material from its name; false when the name names no item
// type and has no mapping, and the group is drawn as the part.
bool NameGroup(const GroupNaming& naming, const std::string& groupName, MeshGroup& group) {
    group.groupName = groupName;
    const NamedGroup named = ResolveGroupName(naming, groupName);
    const ItemTypeName* type =
        named.type != nullptr ? named.type
                              : FindItemTypeByCode(CorvaneDrawIt::CCorvanePlastic::kItemTypeCode);
    group.itemTypeCode = type->code;
    group.material = named.material;
    return named.type != nullptr;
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

bool HoldsElements(int dim, int tag) {
    std::vector<int> types;
    gmsh::model::mesh::getElementTypes(types, dim, tag);
    return !types.empty();
}

// Whether a higher-dimension entity that holds elements is bounded by this entity (a surface
// on the skin of a meshed volume): its elements are then part of that one's drawing.
bool BoundsMeshedEntity(int dim, int tag) {
    if (dim >= 3) return false;
    std::vector<int> upward, downward;
    gmsh::model::getAdjacencies(dim, tag, upward, downward);
    for (int up : upward) {
        if (HoldsElements(dim + 1, up)) return true;
    }
    return false;
}

// No physical groups: one Plastic group per dimension (volumes, surfaces, lines) from the
// entities that hold elements and do not merely bound a meshed entity of a higher dimension.
void ReadUngroupedEntities(const NodeTagIndex& index, MeshModel& model) {
    for (int dim = 3; dim >= 1; --dim) {
        MeshGroup group;
        NameGroup(GroupNaming(), "", group);
        group.dimension = dim;
        gmsh::vectorpair entities;
        gmsh::model::getEntities(entities, dim);
        for (const auto& entity : entities) {
            if (!HoldsElements(dim, entity.second) || BoundsMeshedEntity(dim, entity.second)) {
                continue;
            }
            AppendElements(index, dim, entity.second, group);
        }
        if (group.lines.empty() && group.skippedElements == 0) {
            bool any = false;
            for (int shape = 0; shape < kShapeCount; ++shape)
                any = any || !group.corners[shape].empty();
            if (!any) continue;
        }
        model.groups.push_back(std::move(group));
    }
}

void ReadGroups(const GroupNaming& naming, const NodeTagIndex& index, MeshModel& model,
                ProgressSink& progress) {
    gmsh::vectorpair groups;
    gmsh::model::getPhysicalGroups(groups, -1);
    model.hasPhysicalGroups = !groups.empty();
    std::string unnamed;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        MeshGroup group;
        group.dimension = groups[g].first;
        group.physicalTag = groups[g].second;
        std::string name;
        gmsh::model::getPhysicalName(group.dimension, group.physicalTag, name);
        if (!NameGroup(naming, name, group)) {
            unnamed += (unnamed.empty() ? "'" : ", '") + name + "'";
        }
        std::vector<int> entities;
        gmsh::model::getEntitiesForPhysicalGroup(group.dimension, group.physicalTag, entities);
        for (int entity : entities) AppendElements(index, group.dimension, entity, group);
        model.groups.push_back(std::move(group));
        progress.Update(0.3 + 0.6 * static_cast<double>(g + 1) / groups.size());
    }
    if (!unnamed.empty()) {
        const std::string what = "physical groups that name no item type: " + unnamed;
        if (naming.strict) {
            throw ViewerError(kExitInput, what +
                                              "; map them with --group 'NAME=ItemType' "
                                              "(known item types: " +
                                              ItemTypeNameList() + ")");
        }
        model.warnings.push_back(what +
                                 "; drawn as Plastic (map them with --group "
                                 "'NAME=ItemType', or refuse them with --strict-groups)");
    }
    if (!model.hasPhysicalGroups) ReadUngroupedEntities(index, model);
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

// The list view asked for, or the first with elements when none is on the mesh.
void PlaceRequestedListView(GmshSession& session, int listView, MeshModel& model) {
    if (listView >= 0 && listView < static_cast<int>(model.views.size())) {
        PlaceListView(session, model, model.views[listView]);
        return;
    }
    if (listView != kAutomaticListView) return;
    for (const MeshView& view : model.views) {
        if (view.ModelBased()) return;
    }
    for (MeshView& view : model.views) {
        if (PlaceListView(session, model, view)) return;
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
        std::vector<int> views;
        session.Try([&] { gmsh::view::getTags(views); });
        // Views without a mesh may carry their own elements (list-based views).
        if (dim < 1 && (views.empty() || request.listView == kNoListView)) {
            throw ViewerError(
                kExitInput,
                "'" + request.path +
                    "' holds neither a mesh nor a geometry to mesh (curves, surfaces or volumes)" +
                    (views.empty() ? std::string()
                                   : "; its " + std::to_string(views.size()) +
                                         " post-processing view(s) are not attached to a mesh"));
        }
        if (dim >= 1) {
            progress.Begin("Meshing");
            session.Run("cannot mesh '" + request.path + "'",
                        [&] { gmsh::model::mesh::generate(dim); });
        }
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
                [&] { ReadGroups(request.naming, index, model, progress); });
    ListViews(session, model);
    PlaceRequestedListView(session, request.listView, model);
    progress.End();

    std::size_t drawable = 0;
    for (const MeshGroup& group : model.groups) {
        for (int shape = 0; shape < kShapeCount; ++shape) drawable += group.ElementCount(shape);
        drawable += group.points.size() + group.lines.size();
    }
    if (drawable == 0) {
        throw ViewerError(kExitInput, "'" + request.path +
                                          "' holds no points, lines, surface or volume elements "
                                          "to draw");
    }
    return model;
}

}  // namespace corvane_view
