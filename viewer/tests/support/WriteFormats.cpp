// Meshes a model through the gmsh API (a .geo in its own dimension, a .msh read as it is) and
// writes it as msh 2.2, msh 4.1 and binary msh 4.1, so that the survey of gmsh's examples can
// check that every format gives the viewer the same meshsets:
//   corvane_view_write_formats MODEL PREFIX   writes PREFIX-22.msh, PREFIX-41.msh,
//   PREFIX-binary.msh
#include <gmsh.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MODEL PREFIX\n", argv[0]);
        return 2;
    }
    const std::string prefix = argv[2];
    try {
        gmsh::initialize(0, nullptr, false);
        gmsh::option::setNumber("General.Terminal", 0);
        gmsh::open(argv[1]);
        std::vector<std::size_t> tags;
        std::vector<double> coordinates, parametric;
        gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
        if (tags.empty()) gmsh::model::mesh::generate(gmsh::model::getDimension());
        gmsh::option::setNumber("PostProcessing.SaveMesh", 0);
        gmsh::option::setNumber("Mesh.MshFileVersion", 2.2);
        gmsh::write(prefix + "-22.msh");
        gmsh::option::setNumber("Mesh.MshFileVersion", 4.1);
        gmsh::write(prefix + "-41.msh");
        gmsh::option::setNumber("Mesh.Binary", 1);
        gmsh::write(prefix + "-binary.msh");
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
