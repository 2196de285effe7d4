#include "input/GmshLoader.h"

#include "base/ViewerError.h"
#include "base/WorkerThreads.h"
#include "host/ItemTypeNames.h"
#include "input/ElementCover.h"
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
#include <set>
#include <utility>

namespace corvane_view {
namespace {

// Throws unless path names a readable regular file.
void RequireReadableFile(const std::string& path, const char* role) {
    // With an error code the filesystem queries report failure through their result instead of
    // throwing, so the user gets a ViewerError in each case.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        throw ViewerError(kExitInput,
                          std::string("cannot open ") + role + " '" + path + "': no such file");
    }
    // Tested before the open below, since some platforms let a directory be opened as a stream.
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
    // The step from one element to the next in gmsh's flat node list, whereas cornerCount says how
    // many of those nodes are kept. A 6-node triangle has 6 and 3.
    int nodeCount = 0;
    int cornerCount = 0;
    int order = 1;
};

// Matches by dimension and corner count alone, so a second-order element gets the shape of its
// first-order counterpart. An element without a match keeps shape -1.
ElementKind KindOfElementType(int elementType) {
    ElementKind kind;
    std::string name;
    std::vector<double> localCoordinates;
    gmsh::model::mesh::getElementProperties(elementType, name, kind.dim, kind.order, kind.nodeCount,
                                            localCoordinates, kind.cornerCount);
    for (int shape = 0; shape < kShapeCount; ++shape) {
        // Relies on ShapeIndex listing the flat shapes before kShapeTet and the solid ones from
        // there on. The dimension is needed because a quad and a tetrahedron both have 4 corners.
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
                    std::size_t elementTag, MeshGroup& group) {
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
        group.lines.push_back(path[i]);
        group.lines.push_back(path[i + 1]);
        group.lineElementTags.push_back(elementTag);
    }
}

// msh 2.2 files write an element once for each physical group it is in, and gmsh reads every
// copy into the entity: of an entity in several groups, only the first element on a set of
// nodes is kept.
void DropRepeatedElements(std::vector<std::size_t>& elementTags,
                          std::vector<std::size_t>& nodeTags) {
    const std::size_t count = elementTags.size();
    if (count == 0) return;
    const std::size_t nodes = nodeTags.size() / count;
    std::set<std::vector<std::size_t>> seen;
    std::vector<std::size_t> keptTags, keptNodes;
    for (std::size_t e = 0; e < count; ++e) {
        std::vector<std::size_t> key(nodeTags.begin() + e * nodes,
                                     nodeTags.begin() + (e + 1) * nodes);
        std::sort(key.begin(), key.end());
        if (!seen.insert(std::move(key)).second) continue;
        keptTags.push_back(elementTags[e]);
        keptNodes.insert(keptNodes.end(), nodeTags.begin() + e * nodes,
                         nodeTags.begin() + (e + 1) * nodes);
    }
    elementTags = std::move(keptTags);
    nodeTags = std::move(keptNodes);
}

// Large element lists are read and converted in parts of at least this many, one per thread.
constexpr std::size_t kLeastElementsPerTask = 100000;

std::size_t TaskCount(std::size_t elements) {
    return std::max<std::size_t>(1,
                                 std::min(WorkerThreadCount(), elements / kLeastElementsPerTask));
}

// The elements of one type on an entity, read by gmsh on threads into arrays sized once. Each
// of gmsh's tasks walks every element to find its own part, so there are no more tasks than
// cores to run them.
void ReadElementsOfType(int type, int entityTag, std::vector<std::size_t>& elementTags,
                        std::vector<std::size_t>& nodeTags) {
    gmsh::model::mesh::preallocateElementsByType(type, true, true, elementTags, nodeTags,
                                                 entityTag);
    if (elementTags.empty()) return;
    const std::size_t tasks = std::min(AllowedCoreCount(), TaskCount(elementTags.size()));
    OnThreads(tasks, [&](std::size_t task) {
        gmsh::model::mesh::getElementsByType(type, elementTags, nodeTags, entityTag, task, tasks);
    });
}

// Appends the corner handles and tags of elements of a drawn shape, converted on threads; an
// element naming a node the index does not know is counted and left out.
void AppendShapeElements(const NodeTagIndex& index, const ElementKind& kind,
                         const std::vector<std::size_t>& elementTags,
                         const std::vector<std::size_t>& nodeTags, MeshGroup& group) {
    const std::size_t count = elementTags.size();
    const std::size_t cornerCount = static_cast<std::size_t>(kind.cornerCount);
    const std::size_t nodeCount = static_cast<std::size_t>(kind.nodeCount);
    std::vector<unsigned int>& corners = group.corners[kind.shape];
    std::vector<std::size_t>& tags = group.elementTags[kind.shape];
    const std::size_t firstElement = tags.size();
    corners.resize(corners.size() + count * cornerCount);
    tags.resize(firstElement + count);
    unsigned int* cornerOut = corners.data() + firstElement * cornerCount;
    const std::size_t tasks = TaskCount(count);
    std::vector<std::size_t> unknown(tasks, 0);
    OnThreads(tasks, [&](std::size_t task) {
        for (std::size_t e = count * task / tasks; e < count * (task + 1) / tasks; ++e) {
            for (std::size_t c = 0; c < cornerCount; ++c) {
                const unsigned int handle = index.HandleOf(nodeTags[e * nodeCount + c]);
                cornerOut[e * cornerCount + c] = handle;
                if (handle == 0) {
                    ++unknown[task];
                    break;
                }
            }
            tags[firstElement + e] = elementTags[e];
        }
    });
    if (std::accumulate(unknown.begin(), unknown.end(), std::size_t(0)) == 0) return;
    // Rare: files naming nodes they do not define. The known elements close up, in order.
    std::size_t kept = firstElement;
    for (std::size_t e = firstElement; e < firstElement + count; ++e) {
        const unsigned int* element = corners.data() + e * cornerCount;
        const unsigned int* end = element + cornerCount;
        if (std::find(element, end, 0u) != end) {
            ++group.unknownNodeElements;
            continue;
        }
        std::copy(element, end, corners.data() + kept * cornerCount);
        tags[kept++] = tags[e];
    }
    corners.resize(kept * cornerCount);
    tags.resize(kept);
}

// Appends the elements of one gmsh entity (or of every entity of a dimension with tag -1);
// returns how many the entity holds.
std::size_t AppendElements(const NodeTagIndex& index, int dim, int entityTag, MeshGroup& group) {
    std::vector<int> types;
    gmsh::model::mesh::getElementTypes(types, dim, entityTag);
    std::vector<int> physicalTags;
    gmsh::model::getPhysicalGroupsForEntity(dim, entityTag, physicalTags);
    std::size_t total = 0;
    for (int type : types) {
        const ElementKind kind = KindOfElementType(type);
        std::vector<std::size_t> elementTags, nodeTags;
        ReadElementsOfType(type, entityTag, elementTags, nodeTags);
        if (physicalTags.size() > 1) DropRepeatedElements(elementTags, nodeTags);
        const std::size_t elementCount = elementTags.size();
        total += elementCount;
        if (kind.nodeCount <= 0 || (kind.shape < 0 && kind.dim > 1)) {
            group.skippedElements += elementCount;
            continue;
        }
        if (kind.dim == 0) {
            for (std::size_t e = 0; e < elementCount; ++e) {
                const unsigned int handle = index.HandleOf(nodeTags[e * kind.nodeCount]);
                if (handle != 0) group.points.push_back(handle);
            }
            continue;
        }
        if (kind.dim == 1) {
            for (std::size_t e = 0; e < elementCount; ++e) {
                AppendSegments(index, kind, &nodeTags[e * kind.nodeCount], elementTags[e], group);
            }
            continue;
        }
        AppendShapeElements(index, kind, elementTags, nodeTags, group);
    }
    std::sort(group.points.begin(), group.points.end());
    group.points.erase(std::unique(group.points.begin(), group.points.end()), group.points.end());
    return total;
}

// Gives the group its item type and material from its name; false when the name names no item
// type and has no mapping, and the group is drawn as the part.
bool NameGroup(const GroupNaming& naming, const std::string& groupName, MeshGroup& group) {
    group.groupName = groupName;
    const NamedGroup named = ResolveGroupName(naming, groupName);
    // The fallback to Plastic fills in the code, but the return value still tells the caller that
    // the name was not recognised.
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
    if (std::is_sorted(tags.begin(), tags.end())) {
        // The usual case: gmsh gives the nodes in ascending tags, and they are taken over.
        model.nodeTags = std::move(tags);
        model.coordinates = std::move(coordinates);
        return;
    }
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

// Asks for the element types only, which answers the question without fetching tags and
// connectivity.
bool HoldsElements(int dim, int tag) {
    std::vector<int> types;
    gmsh::model::mesh::getElementTypes(types, dim, tag);
    return !types.empty();
}

// Whether the entity belongs to a physical group other than tag 0, which gmsh writes (and msh
// 2.2 files hold) for "no physical group".
bool InPhysicalGroup(int dim, int tag) {
    std::vector<int> physicalTags;
    gmsh::model::getPhysicalGroupsForEntity(dim, tag, physicalTags);
    for (int physical : physicalTags) {
        if (physical != 0) return true;
    }
    return false;
}

void AppendGroup(MeshGroup& into, MeshGroup&& part) {
    for (int shape = 0; shape < kShapeCount; ++shape) {
        into.corners[shape].insert(into.corners[shape].end(), part.corners[shape].begin(),
                                   part.corners[shape].end());
    }
    into.lines.insert(into.lines.end(), part.lines.begin(), part.lines.end());
    into.lineElementTags.insert(into.lineElementTags.end(), part.lineElementTags.begin(),
                                part.lineElementTags.end());
    into.points.insert(into.points.end(), part.points.begin(), part.points.end());
    std::sort(into.points.begin(), into.points.end());
    into.points.erase(std::unique(into.points.begin(), into.points.end()), into.points.end());
    into.skippedElements += part.skippedElements;
    into.unknownNodeElements += part.unknownNodeElements;
}

bool HoldsAnything(const MeshGroup& group) {
    for (int shape = 0; shape < kShapeCount; ++shape) {
        if (!group.corners[shape].empty()) return true;
    }
    return !group.lines.empty() || !group.points.empty() || group.skippedElements != 0 ||
           group.unknownNodeElements != 0;
}

// The elements of entities in no physical group, whether the model has groups or not: one
// group per dimension, volumes first, named so (geometry points on no element are construction
// points, counted in model.leftOut and not drawn). An entity whose elements only lie on elements of
// a higher dimension (the skin triangles of a meshed volume, the edges of a meshed surface) is
// left out, since it is drawn as part of those; the elements are counted in model.leftOut. That
// is decided from the nodes, not from the entities' topology: msh 2.2 files have none, and a
// curve that bounds a surface need not have its elements on the surface's (compound meshes).
void ReadUngroupedEntities(const GroupNaming& naming, const NodeTagIndex& index, MeshModel& model) {
    std::size_t onHigher = 0, construction = 0;
    // Several volumes in no group are one meshset, but the faces between them are skins of
    // each: the lower entities are checked against the volumes one by one.
    std::vector<MeshGroup> volumes;
    for (int dim = 3; dim >= 0; --dim) {
        gmsh::vectorpair entities;
        gmsh::model::getEntities(entities, dim);
        std::vector<MeshGroup> parts;
        std::vector<std::size_t> counts;
        for (const auto& entity : entities) {
            if (!HoldsElements(dim, entity.second) || InPhysicalGroup(dim, entity.second)) {
                continue;
            }
            parts.emplace_back();
            counts.push_back(AppendElements(index, dim, entity.second, parts.back()));
        }
        if (parts.empty()) continue;
        MeshGroup group;
        NameGroup(naming, NoPhysicalGroupName(dim), group);
        group.dimension = dim;
        if (dim == 3) {
            if (parts.size() > 1) volumes = parts;
            for (MeshGroup& part : parts) AppendGroup(group, std::move(part));
        } else {
            std::vector<const MeshGroup*> drawn;
            for (const MeshGroup& other : model.groups) {
                const bool merged = !volumes.empty() && other.dimension == 3 &&
                                    other.groupName == NoPhysicalGroupName(3);
                if (!merged) drawn.push_back(&other);
            }
            for (const MeshGroup& volume : volumes) drawn.push_back(&volume);
            const ElementCover cover(dim, drawn, parts, model.NodeCount());
            for (std::size_t p = 0; p < parts.size(); ++p) {
                if (cover.Covers(parts[p])) {
                    onHigher += counts[p];
                } else if (dim == 0) {
                    construction += counts[p];
                } else {
                    AppendGroup(group, std::move(parts[p]));
                }
            }
        }
        if (HoldsAnything(group)) model.groups.push_back(std::move(group));
    }
    if (onHigher != 0) {
        model.leftOut.push_back({onHigher,
                                 "in no physical group, on the faces, edges or corners of "
                                 "elements of a higher dimension: drawn as part of those"});
    }
    if (construction != 0) {
        model.leftOut.push_back({construction,
                                 "at geometry points in no physical group and on no other "
                                 "element (construction points such as circle centres): not "
                                 "drawn"});
    }
}

void ReadGroups(const GroupNaming& naming, const NodeTagIndex& index, MeshModel& model,
                ProgressSink& progress) {
    gmsh::vectorpair groups;
    gmsh::model::getPhysicalGroups(groups, -1);
    std::string unnamed;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // Tag 0 is "no physical group": its entities are read with the others in none.
        if (groups[g].second == 0) continue;
        model.hasPhysicalGroups = true;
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
    ReadUngroupedEntities(naming, index, model);
    std::size_t shapes = 0, unknown = 0;
    for (const MeshGroup& group : model.groups) {
        shapes += group.skippedElements;
        unknown += group.unknownNodeElements;
    }
    if (shapes != 0) model.leftOut.push_back({shapes, "of shapes the viewer does not draw"});
    if (unknown != 0) {
        model.leftOut.push_back({unknown, "naming a node the file does not define"});
    }
}

void ListViews(GmshSession& session, MeshModel& model) {
    std::vector<int> tags;
    session.Run("cannot list the views", [&] { gmsh::view::getTags(tags); });
    for (std::size_t i = 0; i < tags.size(); ++i) {
        MeshView view;
        view.tag = tags[i];
        view.index = static_cast<int>(i);
        // gmsh hands out numeric options as double, hence the conversion to int further down.
        double steps = 0.0;
        session.Run("cannot read view " + std::to_string(i), [&] {
            // Option names address a view by its current index in gmsh, while the other view calls
            // take its tag.
            const int gmshIndex = gmsh::view::getIndex(view.tag);
            const std::string prefix = "View[" + std::to_string(gmshIndex) + "].";
            gmsh::option::getString(prefix + "Name", view.name);
            gmsh::option::getNumber(prefix + "NbTimeStep", steps);
        });
        view.stepCount = static_cast<int>(steps);
        std::vector<std::size_t> entityTags;
        std::vector<double> data;
        double time = 0.0;
        // Serves as the test for the kind of view: the call fails for list-based data, and that is
        // an expected answer, so it goes through Try and not Run. Step 0 is enough to learn the
        // type and the component count.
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

    bool hasNodes = false;
    session.Run("cannot read '" + request.path + "'", [&] {
        // Freed at once: a copy of every node kept to the end of loading would add to the peak.
        std::vector<std::size_t> tags;
        std::vector<double> coordinates, parametric;
        gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
        hasNodes = !tags.empty();
    });
    if (!hasNodes) {
        // A geometry without a mesh (.geo): mesh it here, in its own dimension or the one asked.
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
        if (request.meshDimension > 0) dim = request.meshDimension;
        if (dim >= 1) {
            progress.Begin("Meshing");
            session.Run("cannot mesh '" + request.path + "'",
                        [&] { gmsh::model::mesh::generate(dim); });
        }
    } else if (request.meshDimension > 0) {
        model.warnings.push_back("--dimension meshes a geometry; '" + request.path +
                                 "' holds a mesh, read as it is");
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
        model.elementCount += group.points.size() + group.lines.size() / 2;
        for (int shape = 0; shape < kShapeCount; ++shape) {
            model.elementCount += group.ElementCount(shape);
        }
    }
    if (drawable == 0) {
        throw ViewerError(kExitInput, "'" + request.path +
                                          "' holds no points, lines, surface or volume elements "
                                          "to draw");
    }
    return model;
}

}  // namespace corvane_view
