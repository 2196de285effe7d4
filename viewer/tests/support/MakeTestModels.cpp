// Writes the small models the viewer's tests load, through the gmsh API:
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
//   block-vectors.msh   the block with "Height" and a node-based vector view "Displacement",
//                       (0, 0, x / 4) at each node: a shear that lifts the end x = 40 by 10,
//                       and a node-based tensor view "Orientation", diag(x / 40, 1 - x / 40,
//                       0.1): its largest principal value lies along y for x < 20, along x after
//   block-element-step.msh  the block with an ElementData view "Step": 0 on the elements whose
//                       centre lies at x < 20, 10 on the others
//   no-groups.msh       a meshed block without physical groups
//   unknown-group.msh   a block whose physical group is named "Banana"
//   shell-quads.msh     a quadrangle shell surface, physical group "Plastic"
//   sample-mould.msh    the sample mould (given as the second argument) meshed once, so that
//                       the picture tests need not mesh it again for every run
#include <gmsh.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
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

int AddDisplacementView() {
    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
    std::vector<double> values;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        values.insert(values.end(), {0.0, 0.0, coordinates[3 * i] / 4.0});
    }
    const int view = gmsh::view::add("Displacement");
    gmsh::view::addHomogeneousModelData(view, 0, "block", "NodeData", tags, values, 0.0, 3);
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

void AddNamedGroup(int dim, const std::vector<int>& tags, const char* name) {
    const int group = gmsh::model::addPhysicalGroup(dim, tags);
    gmsh::model::setPhysicalName(dim, group, name);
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
        gmsh::write(dir + "block-element-step.msh");
        gmsh::view::write(AddElementStepView(), dir + "block-element-step.msh", true);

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

        gmsh::clear();
        gmsh::option::setNumber("Mesh.RecombineAll", 0);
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
