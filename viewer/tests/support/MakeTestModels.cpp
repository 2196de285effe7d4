// Writes the small models the viewer's tests load, through the gmsh API:
//   block-sensor.msh    block-steps.msh with a sensor node at the corner (40, 20, 0)
//   block-views.msh     a meshed block, physical group "Plastic:test", with a node-based view
//                       "Height" (z of each node), an element-based view and a node-based view
//                       that covers only some nodes, a node view
//                       holding NaN and -inf, an ElementNodeData view and a constant view
//   features.msh        a meshed block whose volume group is "My part", with physical points
//                       "melt entrance" and "Sensor Node" at two corners and a physical curve
//                       "Cold Runner:beam" along one edge
//   wire.msh            a polyline meshed with 3-node lines, without physical groups, with a
//                       node view "Height" (z, 0 to 5)
//   block-results.msh   the "Height" view alone, to be merged after block-plain.msh
//   block-plain.msh     the block without views
//   block-steps.msh     the block with a node-based view "Growing" of three time steps: at step
//                       s each node's value is (s + 1) z
//   block-sparse.msh    the block with a node view "Sparse" on every hundredth node, then the
//                       "Height" view
//   block-vectors.msh   the block with "Height" and a node-based vector view "Displacement",
//                       (0, 0, x / 4) at each node: a shear that lifts the end x = 40 by 10,
//                       and a node-based tensor view "Orientation", diag(x / 40, 1 - x / 40,
//                       0.1): its largest principal value lies along y for x < 20, along x after
//   block-warping.msh   the block with "Growing" and a node-based vector view "Warpage" of three
//                       steps: at step s, (0, 0, (s + 1) x / 4)
//   block-element-step.msh  the block with an ElementData view "Step": 0 on the elements whose
//                       centre lies at x < 20, 10 on the others
//   no-groups.msh       a meshed block without physical groups
//   unknown-group.msh   a block whose physical group is named "Banana"
//   shell-quads.msh     a quadrangle shell surface, physical group "Plastic"
//   beam-feed.msh       a 10 x 10 plate of triangles ("Plastic") fed by a vertical beam of
//                       2-node lines ("ColdRunner") from the entrance point 10 above its centre
//                       ("MeltEntrance"); beam-feed-corner.msh has the entrance at a plate corner
//                       instead, beam-feed-two.msh at the beam's top and a plate corner, and
//                       beam-feed-solid.msh is a 10 x 10 x 4 block of tetrahedra fed at a node
//                       inside it; beam-feed-diameter.msh is a view "diameter" of 3 on its
//                       beam elements, to merge
//   tag0-22.msh, tag0-41.msh, tag0-binary.msh
//                       a meshed box whose face 1 is the group "wall" and whose volume is in
//                       physical group 0 (gmsh's "none"), as msh 2.2, 4.1 and binary 4.1;
//                       tag0.geo is its geometry
//   two-groups-22.msh, two-groups-41.msh
//                       the same box with its face 1 in a second group "inlet" too
//   hex-skin-22.msh     a box of hexahedra without groups, written as msh 2.2 with every
//                       element, so that its skin quadrangles and edges come in entities of
//                       their own, without topology
//   bad-syntax.geo      a geometry gmsh cannot parse
//   plate-mixed.geo     two coplanar triangles of one shell wound in opposite senses
//   sphere-channel.geo  a channel (volume group "fluid") around a spherical hole whose wall is
//                       the group "sphere", with an inlet face "inlet": three groups that name
//                       no item type, one of them inside the volume
//   sample-mould.msh    the sample mould (given as the second argument) meshed once, so that
//                       the picture tests need not mesh it again for every run
#include <gmsh.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// A 40 x 20 x 10 block meshed with tetrahedra; the physical group is added when name is set.
void MakeBlock(const char* groupName) {
    gmsh::clear();
    gmsh::model::add("block");
    gmsh::model::occ::addBox(0, 0, 0, 40, 20, 10);
    gmsh::model::occ::synchronize();
    if (groupName != nullptr) {
        const int tag = gmsh::model::addPhysicalGroup(3, {1});
        gmsh::model::setPhysicalName(3, tag, groupName);
    }
    gmsh::option::setNumber("Mesh.MeshSizeMax", 5.0);
    gmsh::model::mesh::generate(3);
}

int AddNodeView(const char* name, std::size_t everyNth, const char* modelName = "block") {
    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
    std::vector<std::size_t> kept;
    std::vector<double> values;
    for (std::size_t i = 0; i < tags.size(); i += everyNth) {
        kept.push_back(tags[i]);
        values.push_back(coordinates[3 * i + 2]);
    }
    const int view = gmsh::view::add(name);
    gmsh::view::addHomogeneousModelData(view, 0, modelName, "NodeData", kept, values, 0.0, 1);
    return view;
}

int AddSteppedView(const char* name, int steps) {
    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
    const int view = gmsh::view::add(name);
    for (int step = 0; step < steps; ++step) {
        std::vector<double> values;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            values.push_back((step + 1) * coordinates[3 * i + 2]);
        }
        gmsh::view::addHomogeneousModelData(view, step, "block", "NodeData", tags, values,
                                            double(step), 1);
    }
    return view;
}

int AddElementView(const char* name) {
    std::vector<int> types;
    std::vector<std::vector<std::size_t>> elementTags, nodeTags;
    gmsh::model::mesh::getElements(types, elementTags, nodeTags, 3, -1);
    std::vector<double> values(elementTags[0].size(), 1.0);
    const int view = gmsh::view::add(name);
    gmsh::view::addHomogeneousModelData(view, 0, "block", "ElementData", elementTags[0], values,
                                        0.0, 1);
    return view;
}

// A node view of z with two values that are no numbers: NaN at the first node, -inf at the
// second.
int AddOddView() {
    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
    std::vector<double> values;
    for (std::size_t i = 0; i < tags.size(); ++i) values.push_back(coordinates[3 * i + 2]);
    values[0] = std::nan("");
    values[1] = -std::numeric_limits<double>::infinity();
    const int view = gmsh::view::add("Odd values");
    gmsh::view::addHomogeneousModelData(view, 0, "block", "NodeData", tags, values, 0.0, 1);
    return view;
}

// An ElementNodeData view: each tetrahedron's nodes carry their own z.
int AddElementNodeView() {
    std::vector<int> types;
    std::vector<std::vector<std::size_t>> elementTags, nodeTags;
    gmsh::model::mesh::getElements(types, elementTags, nodeTags, 3, -1);
    std::vector<double> values;
    for (std::size_t node : nodeTags[0]) {
        std::vector<double> xyz, parametric;
        gmsh::model::mesh::getNode(node, xyz, parametric);
        values.push_back(xyz[2]);
    }
    const int view = gmsh::view::add("Element node height");
    gmsh::view::addHomogeneousModelData(view, 0, "block", "ElementNodeData", elementTags[0], values,
                                        0.0, 1);
    return view;
}

// (0, 0, (s + 1) x / 4) at step s.
int AddDisplacementView(const char* name = "Displacement", int steps = 1) {
    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
    const int view = gmsh::view::add(name);
    for (int step = 0; step < steps; ++step) {
        std::vector<double> values;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            values.insert(values.end(), {0.0, 0.0, (step + 1) * coordinates[3 * i] / 4.0});
        }
        gmsh::view::addHomogeneousModelData(view, step, "block", "NodeData", tags, values,
                                            double(step), 3);
    }
    return view;
}

int AddOrientationView() {
    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
    std::vector<double> values;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const double a = coordinates[3 * i] / 40.0;
        values.insert(values.end(), {a, 0, 0, 0, 1 - a, 0, 0, 0, 0.1});
    }
    const int view = gmsh::view::add("Orientation");
    gmsh::view::addHomogeneousModelData(view, 0, "block", "NodeData", tags, values, 0.0, 9);
    return view;
}

int AddElementStepView() {
    std::vector<int> types;
    std::vector<std::vector<std::size_t>> elementTags, nodeTags;
    gmsh::model::mesh::getElements(types, elementTags, nodeTags, 3, -1);
    std::vector<double> values;
    for (std::size_t e = 0; e < elementTags[0].size(); ++e) {
        double x = 0.0;
        for (int c = 0; c < 4; ++c) {
            std::vector<double> xyz, parametric;
            gmsh::model::mesh::getNode(nodeTags[0][4 * e + c], xyz, parametric);
            x += xyz[0] / 4.0;
        }
        values.push_back(x < 20.0 ? 0.0 : 10.0);
    }
    const int view = gmsh::view::add("Step");
    gmsh::view::addHomogeneousModelData(view, 0, "block", "ElementData", elementTags[0], values,
                                        0.0, 1);
    return view;
}

// The plate and beam of beam-feed.msh; the entrance is given by its physical point line.
std::string BeamFedPlate(const std::string& entrance) {
    return "Point(1)={0,0,0,1};Point(2)={10,0,0,1};Point(3)={10,10,0,1};Point(4)={0,10,0,1};\n"
           "Line(1)={1,2};Line(2)={2,3};Line(3)={3,4};Line(4)={4,1};\n"
           "Curve Loop(1)={1,2,3,4};Plane Surface(1)={1};\n"
           "Point(5)={5,5,0,1};Point{5} In Surface{1};Point(6)={5,5,10,1};Line(5)={6,5};\n"
           "Physical Surface(\"Plastic\")={1};Physical Curve(\"ColdRunner\")={5};\n" +
           entrance + "\n";
}

// Meshes a model given in gmsh's own language and writes it.
void WriteGeoModel(const std::string& dir, const std::string& name, const std::string& geo,
                   int dimension) {
    const std::string geoPath = dir + name + ".geo";
    std::ofstream(geoPath) << geo;
    gmsh::clear();
    gmsh::open(geoPath);
    gmsh::model::mesh::generate(dimension);
    gmsh::write(dir + name + ".msh");
}

// A view "diameter" that gives the line elements of curve 5 of the current model the diameter.
void WriteBeamDiameterView(const std::string& path, double diameter) {
    std::string modelName;
    gmsh::model::getCurrent(modelName);
    std::vector<int> types;
    std::vector<std::vector<std::size_t>> elementTags, nodeTags;
    gmsh::model::mesh::getElements(types, elementTags, nodeTags, 1, 5);
    std::vector<std::size_t> tags;
    for (const std::vector<std::size_t>& block : elementTags) {
        tags.insert(tags.end(), block.begin(), block.end());
    }
    const int view = gmsh::view::add("diameter");
    gmsh::view::addHomogeneousModelData(view, 0, modelName, "ElementData", tags,
                                        std::vector<double>(tags.size(), diameter), 0.0, 1);
    gmsh::view::write(view, path);
    gmsh::view::remove(view);
}

void AddNamedGroup(int dim, const std::vector<int>& tags, const char* name) {
    const int group = gmsh::model::addPhysicalGroup(dim, tags);
    gmsh::model::setPhysicalName(dim, group, name);
}

// A box whose volume is in physical group 0, which gmsh writes for "no physical group".
constexpr const char* kTagZeroGeo =
    "SetFactory(\"OpenCASCADE\");\n"
    "Box(1) = {0, 0, 0, 1, 1, 1};\n"
    "Physical Surface(\"wall\", 1) = {1};\n"
    "Physical Volume(0) = {1};\n";

// Two coplanar triangles of one shell, the second wound against the first.
constexpr const char* kMixedPlateGeo =
    "Point(1) = {0, 0, 0, 1}; Point(2) = {1, 0, 0, 1}; Point(3) = {1, 1, 0, 1};\n"
    "Point(4) = {0, 1, 0, 1};\n"
    "Line(1) = {1, 2}; Line(2) = {2, 3}; Line(3) = {3, 1}; Line(4) = {1, 4}; Line(5) = {4, 3};\n"
    "Curve Loop(1) = {1, 2, 3}; Plane Surface(1) = {1};\n"
    "Curve Loop(2) = {4, 5, 3}; Plane Surface(2) = {2};\n"
    "Physical Surface(\"plate\", 1) = {1, 2};\n";

constexpr const char* kSphereChannelGeo =
    "SetFactory(\"OpenCASCADE\");\n"
    "Box(1) = {0, 0, 0, 4, 2, 2};\n"
    "Sphere(2) = {2, 1, 1, 0.5};\n"
    "BooleanDifference(3) = {Volume{1}; Delete;}{Volume{2}; Delete;};\n"
    "Physical Volume(\"fluid\") = {3};\n"
    "Physical Surface(\"sphere\") = Surface In BoundingBox{1.4, 0.4, 0.4, 2.6, 1.6, 1.6};\n"
    "Physical Surface(\"inlet\") = Surface In BoundingBox{-0.1, -0.1, -0.1, 0.1, 2.1, 2.1};\n"
    "Mesh.MeshSizeMax = 0.5;\n";

void WriteTagZeroBox(const std::string& dir) {
    std::ofstream(dir + "tag0.geo") << kTagZeroGeo;
    gmsh::clear();
    gmsh::option::setNumber("Mesh.RecombineAll", 0);
    gmsh::option::setNumber("Mesh.MeshSizeMax", 1e22);  // gmsh's default: the .geo's sizes
    gmsh::open(dir + "tag0.geo");
    gmsh::model::mesh::generate(3);
    gmsh::option::setNumber("Mesh.MshFileVersion", 2.2);
    gmsh::write(dir + "tag0-22.msh");
    gmsh::option::setNumber("Mesh.MshFileVersion", 4.1);
    gmsh::write(dir + "tag0-41.msh");
    gmsh::option::setNumber("Mesh.Binary", 1);
    gmsh::write(dir + "tag0-binary.msh");
    gmsh::option::setNumber("Mesh.Binary", 0);
    // The wall in a second group too: msh 2.2 writes its triangles twice.
    AddNamedGroup(2, {1}, "inlet");
    gmsh::option::setNumber("Mesh.MshFileVersion", 2.2);
    gmsh::write(dir + "two-groups-22.msh");
    gmsh::option::setNumber("Mesh.MshFileVersion", 4.1);
    gmsh::write(dir + "two-groups-41.msh");
}

void WriteHexSkin(const std::string& dir) {
    gmsh::clear();
    gmsh::model::add("hex");
    gmsh::model::geo::addPoint(0, 0, 0, 1.0, 1);
    std::vector<std::pair<int, int>> out;
    gmsh::model::geo::extrude({{0, 1}}, 10, 0, 0, out, {4}, {}, true);
    gmsh::model::geo::extrude({{1, out[1].second}}, 0, 10, 0, out, {4}, {}, true);
    gmsh::model::geo::extrude({{2, out[1].second}}, 0, 0, 10, out, {4}, {}, true);
    gmsh::model::geo::synchronize();
    gmsh::model::mesh::generate(3);
    gmsh::option::setNumber("Mesh.SaveAll", 1);
    gmsh::option::setNumber("Mesh.MshFileVersion", 2.2);
    gmsh::write(dir + "hex-skin-22.msh");
    gmsh::option::setNumber("Mesh.MshFileVersion", 4.1);
    gmsh::option::setNumber("Mesh.SaveAll", 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY SAMPLE_GEO\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    try {
        std::filesystem::create_directories(argv[1]);
        gmsh::initialize(0, nullptr, false);
        gmsh::option::setNumber("General.Terminal", 0);
        gmsh::option::setNumber("Mesh.SaveAll", 0);
        gmsh::option::setNumber("PostProcessing.SaveMesh", 0);  // views only, no second mesh

        // Not a mesh at all, for the test of an unreadable model.
        std::ofstream(dir + "garbage.msh") << "this is not a mesh\n";

        MakeBlock("Plastic:test");
        gmsh::write(dir + "block-plain.msh");
        const int height = AddNodeView("Height", 1);
        const int element = AddElementView("Element value");
        const int partial = AddNodeView("Partial", 3);
        gmsh::write(dir + "block-views.msh");
        gmsh::view::write(height, dir + "block-views.msh", true);
        gmsh::view::write(element, dir + "block-views.msh", true);
        gmsh::view::write(partial, dir + "block-views.msh", true);
        gmsh::view::write(height, dir + "block-results.msh");
        const int odd = AddOddView();
        const int elementNode = AddElementNodeView();
        const int constant = AddElementView("Constant");
        gmsh::view::write(odd, dir + "block-views.msh", true);
        gmsh::view::write(elementNode, dir + "block-views.msh", true);
        gmsh::view::write(constant, dir + "block-views.msh", true);
        gmsh::write(dir + "block-steps.msh");
        gmsh::view::write(AddSteppedView("Growing", 3), dir + "block-steps.msh", true);
        gmsh::write(dir + "block-vectors.msh");
        gmsh::view::write(height, dir + "block-vectors.msh", true);
        gmsh::view::write(AddDisplacementView(), dir + "block-vectors.msh", true);
        gmsh::view::write(AddOrientationView(), dir + "block-vectors.msh", true);
        gmsh::write(dir + "block-warping.msh");
        gmsh::view::write(AddSteppedView("Growing", 3), dir + "block-warping.msh", true);
        gmsh::view::write(AddDisplacementView("Warpage", 3), dir + "block-warping.msh", true);
        gmsh::write(dir + "block-element-step.msh");
        gmsh::view::write(AddElementStepView(), dir + "block-element-step.msh", true);
        AddNamedGroup(0, {8}, "SensorNode");
        gmsh::write(dir + "block-sensor.msh");
        gmsh::view::write(AddSteppedView("Growing", 3), dir + "block-sensor.msh", true);

        MakeBlock("Plastic:test");
        gmsh::write(dir + "block-sparse.msh");
        gmsh::view::write(AddNodeView("Sparse", 100), dir + "block-sparse.msh", true);
        gmsh::view::write(AddNodeView("Height", 1), dir + "block-sparse.msh", true);

        MakeBlock(nullptr);
        gmsh::write(dir + "no-groups.msh");

        MakeBlock("Banana");
        gmsh::write(dir + "unknown-group.msh");

        MakeBlock("My part");
        AddNamedGroup(0, {1}, "melt entrance");
        AddNamedGroup(0, {8}, "Sensor Node");
        AddNamedGroup(1, {1}, "Cold Runner:beam");
        gmsh::write(dir + "features.msh");

        gmsh::clear();
        gmsh::model::add("wire");
        const int a = gmsh::model::occ::addPoint(0, 0, 0);
        const int b = gmsh::model::occ::addPoint(30, 0, 0);
        const int c = gmsh::model::occ::addPoint(30, 20, 5);
        gmsh::model::occ::addLine(a, b);
        gmsh::model::occ::addLine(b, c);
        gmsh::model::occ::synchronize();
        gmsh::option::setNumber("Mesh.ElementOrder", 2);
        gmsh::model::mesh::generate(1);
        gmsh::option::setNumber("Mesh.ElementOrder", 1);
        gmsh::write(dir + "wire.msh");
        gmsh::view::write(AddNodeView("Height", 1, "wire"), dir + "wire.msh", true);

        gmsh::clear();
        gmsh::model::add("shell");
        gmsh::model::occ::addRectangle(0, 0, 0, 30, 20);
        gmsh::model::occ::synchronize();
        const int shell = gmsh::model::addPhysicalGroup(2, {1});
        gmsh::model::setPhysicalName(2, shell, "Plastic");
        gmsh::option::setNumber("Mesh.RecombineAll", 1);
        gmsh::option::setNumber("Mesh.MeshSizeMax", 4.0);
        gmsh::model::mesh::generate(2);
        gmsh::write(dir + "shell-quads.msh");

        WriteTagZeroBox(dir);
        WriteHexSkin(dir);
        std::ofstream(dir + "plate-mixed.geo") << kMixedPlateGeo;
        std::ofstream(dir + "bad-syntax.geo") << "Point(1) = {0, 0, 0;\n";
        std::ofstream(dir + "sphere-channel.geo") << kSphereChannelGeo;

        gmsh::clear();
        gmsh::option::setNumber("Mesh.RecombineAll", 0);
        gmsh::option::setNumber("Mesh.MeshSizeMax", 1e22);
        WriteGeoModel(dir, "beam-feed", BeamFedPlate("Physical Point(\"MeltEntrance\")={6};"), 2);
        WriteBeamDiameterView(dir + "beam-feed-diameter.msh", 3.0);
        WriteGeoModel(dir, "beam-feed-corner",
                      BeamFedPlate("Physical Point(\"MeltEntrance\")={1};"), 2);
        WriteGeoModel(dir, "beam-feed-two",
                      BeamFedPlate("Physical Point(\"MeltEntrance\")={6, 3};"), 2);
        WriteGeoModel(dir, "beam-feed-solid",
                      "SetFactory(\"OpenCASCADE\");\nBox(1)={0,0,0,10,10,4};\n"
                      "Point(100)={5,5,2,1};Point{100} In Volume{1};\n"
                      "Physical Volume(\"Plastic\")={1};\n"
                      "Physical Point(\"MeltEntrance\")={100};\nMesh.MeshSizeMax=2;\n",
                      3);
        gmsh::option::setNumber("Mesh.MeshSizeMax", 4.0);  // as the sample was always meshed

        gmsh::clear();
        gmsh::open(argv[2]);
        gmsh::model::mesh::generate(3);
        gmsh::write(dir + "sample-mould.msh");
        gmsh::finalize();
    } catch (const std::string& message) {
        std::fprintf(stderr, "gmsh: %s\n", message.c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
