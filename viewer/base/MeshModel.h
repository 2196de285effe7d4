// The mesh as the viewer loaded it, before any library object exists: node coordinates by node
// handle, the element groups that become meshsets, and the post-processing views found in the
// files. Node handles run from 1 to the node count; handle h has its coordinates at 3 (h - 1).
#ifndef CORVANE_VIEW_MESH_MODEL_H
#define CORVANE_VIEW_MESH_MODEL_H

#include <CorvaneDrawIt/ElementShapes.h>
#include <CorvaneDrawIt/ItemTypes.h>
#include <moab/EntityType.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace corvane_view {

// The element shapes the library collects, in the order of its connectivity lists.
#define CORVANE_VIEW_SHAPE_INDEX(Shape, type, corners) kShape##Shape,
enum ShapeIndex : int { CORVANE_DRAWIT_ELEMENT_SHAPES(CORVANE_VIEW_SHAPE_INDEX) kShapeCount };
#undef CORVANE_VIEW_SHAPE_INDEX

struct ShapeInfo {
    moab::EntityType entityType;
    int cornerCount;
    const char* name;
};

// One row per shape, in ShapeIndex order.
#define CORVANE_VIEW_SHAPE_ROW(Shape, type, corners) {type, corners, #Shape},
constexpr ShapeInfo kShapes[] = {CORVANE_DRAWIT_ELEMENT_SHAPES(CORVANE_VIEW_SHAPE_ROW)};
#undef CORVANE_VIEW_SHAPE_ROW
static_assert(sizeof(kShapes) / sizeof(kShapes[0]) == kShapeCount, "one row per shape");

// One element group of the file (a physical group, or the whole model when it has none).
struct MeshGroup {
    std::string groupName;  // as written in the file ("ColdRunner:sprue")
    std::string material;   // text after the first ':' of the name, may be empty
    int itemTypeCode = CorvaneDrawIt::CCorvanePlastic::kItemTypeCode;
    int dimension = -1;    // gmsh dimension of the group, -1 for the whole model
    int physicalTag = -1;  // gmsh physical tag, -1 for the whole model
    // Corner node handles of the group's elements by shape, cornerCount per element.
    std::array<std::vector<unsigned int>, kShapeCount> corners;
    // The file's element tag of each of those elements, by shape, in the same order.
    std::array<std::vector<std::size_t>, kShapeCount> elementTags;
    // Node handles of the group's point elements, ascending and unique: a node meshset.
    std::vector<unsigned int> points;
    // Line segments of the group's 1D elements, two node handles each (a 3-node line gives
    // two segments through its middle node). The library has no line shapes: the viewer
    // draws these itself.
    std::vector<unsigned int> lines;
    // Per segment: the file's tag of the element it belongs to, and the diameter it is drawn
    // with as a tube (model units; 0 draws it as a line).
    std::vector<std::size_t> lineElementTags;
    std::vector<double> lineDiameters;
    std::size_t skippedElements = 0;      // elements of no shape the viewer draws
    std::size_t unknownNodeElements = 0;  // elements naming a node the file does not define

    std::size_t ElementCount(int shape) const {
        return corners[shape].size() / static_cast<std::size_t>(kShapes[shape].cornerCount);
    }
};

// A post-processing view found in the files; its values are read only when it is selected.
struct MeshView {
    int tag = 0;    // gmsh view tag
    int index = 0;  // position in the file order, what --result-view selects
    std::string name;
    std::string dataType;  // "NodeData", "ElementData", "ElementNodeData" or "List"
    int stepCount = 0;
    int componentCount = 0;
    std::size_t valueCount = 0;  // entities with a value in the first step
    // A list-based view placed in the model: the node handle of each of its elements' nodes, in
    // the order of its data (welded nodes repeat a handle); empty when it is not placed.
    std::vector<unsigned int> listNodes;
    bool NodeBased() const { return dataType == "NodeData"; }
    // Its values can be shown: values on the mesh, or a list-based view placed in the model.
    bool Selectable() const { return ModelBased() || !listNodes.empty(); }
    // Values attached to the mesh's nodes or elements, which the viewer can show (not list-based
    // views, nor values at Gauss points).
    bool ModelBased() const {
        return dataType == "NodeData" || dataType == "ElementData" || dataType == "ElementNodeData";
    }
};

// The name of the meshset that holds the elements of one dimension (0 to 3) of the entities in
// no physical group (gmsh's physical tag 0 means none).
inline std::string NoPhysicalGroupName(int dimension) {
    static const char* const kWhat[] = {"points", "lines", "surfaces", "volumes"};
    return std::string("(no physical group, ") +
           kWhat[dimension < 0 || dimension > 3 ? 0 : dimension] + ")";
}

// Elements of the files that no meshset draws, with the reason.
struct LeftOutElements {
    std::size_t count = 0;
    std::string why;
};

struct MeshModel {
    std::string sourceName;             // file name shown in the report and the picture
    std::vector<double> coordinates;    // x, y, z for node handles 1..N
    std::vector<std::size_t> nodeTags;  // the file's node tag of each handle (index h - 1)
    std::vector<MeshGroup> groups;
    std::vector<MeshView> views;
    bool hasPhysicalGroups = false;  // other than gmsh's tag 0, which means none
    std::vector<LeftOutElements> leftOut;
    std::size_t elementCount = 0;       // elements the groups hold, as read (points and lines too)
    std::vector<std::string> warnings;  // for the user, one line each, without a prefix

    std::size_t NodeCount() const { return coordinates.size() / 3; }
};

}  // namespace corvane_view

#endif
