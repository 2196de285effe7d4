// Writes the small models the viewer's tests load, through the gmsh API:
//   block-views.msh     a meshed block, physical group "Plastic:test", with a node-based view
//                       "Height" (z of each node), an element-based view and a node-based view
//                       that covers only some nodes
//   block-results.msh   the "Height" view alone, to be merged after block-plain.msh
//   block-plain.msh     the block without views
//   no-groups.msh       a meshed block without physical groups
//   unknown-group.msh   a block whose physical group is named "Banana"
//   shell-quads.msh     a quadrangle shell surface, physical group "Plastic"
//   sample-mould.msh    the sample mould (given as the second argument) meshed once, so that
//                       the picture tests need not mesh it again for every run
#include <gmsh.h>

#include <cstdio>
#include <filesystem>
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

int AddNodeView(const char* name, std::size_t everyNth) {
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
    gmsh::view::addHomogeneousModelData(view, 0, "block", "NodeData", kept, values, 0.0, 1);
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

        MakeBlock(nullptr);
        gmsh::write(dir + "no-groups.msh");

        MakeBlock("Banana");
        gmsh::write(dir + "unknown-group.msh");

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
