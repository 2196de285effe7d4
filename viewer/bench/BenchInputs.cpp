/*
 * Turns an input's name into a .msh file in the work directory and the counts that describe it,
 * building the model when it is not cached. PrepareInput derives the file name from the requested
 * size and reuses the file if it exists and its note can be read; otherwise MakeDelaunayBox or
 * MakeBlock makes it. The note is written after the mesh, so a first attempt that is cut short
 * leaves no note and is repeated.
 */
#include "BenchInputs.h"

#include "BlockWriter.h"

#include <gmsh.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace corvane_view_bench {
namespace {

constexpr double kBoxSide = 100.0;
// Tetrahedra per cube of the mesh size that gmsh's Delaunay algorithm makes in a box, found by
// meshing: the mesh size is chosen from it for the number of tetrahedra asked for.
constexpr double kDelaunayTetsPerCube = 4.6;

// Sizes of a made model, kept beside it so that a cached model need not be read to know them.
bool ReadNote(const std::string& note, BenchInput& input) {
    std::ifstream in(note);
    if (!(in >> input.tets >> input.nodes)) return false;
    // Drops the single space WriteNote puts before the description, which runs to the end of the
    // line because it contains spaces.
    in.get();
    std::getline(in, input.how);
    return true;
}

void WriteNote(const std::string& note, const BenchInput& input) {
    std::ofstream(note) << input.tets << ' ' << input.nodes << ' ' << input.how << '\n';
}

// Meshes the box with gmsh's Delaunay algorithm and writes it in both encodings.
bool MakeDelaunayBox(const std::string& base, double targetTets, BenchInput& input) {
    // Solves tets = 4.6 * (side / size)^3 for the size: 3,000,000 tetrahedra give about 1.153.
    // This is an estimate, so the real count is read back after meshing.
    const double size = kBoxSide * std::cbrt(kDelaunayTetsPerCube / targetTets);
    gmsh::initialize(0, nullptr, false);
    gmsh::option::setNumber("General.Terminal", 0);
    gmsh::model::add("box");
    gmsh::model::occ::addBox(0, 0, 0, kBoxSide, kBoxSide, kBoxSide);
    gmsh::model::occ::synchronize();
    gmsh::vectorpair volumes;
    gmsh::model::getEntities(volumes, 3);
    // Once a physical group exists, gmsh by default saves just the elements in such groups, which
    // keeps the box's surface and edge elements out of the file.
    const int group = gmsh::model::addPhysicalGroup(3, {volumes.front().second});
    gmsh::model::setPhysicalName(3, group, "Plastic");
    gmsh::option::setNumber("Mesh.Algorithm3D", 1);  // Delaunay
    gmsh::option::setNumber("Mesh.MeshSizeMin", size);
    gmsh::option::setNumber("Mesh.MeshSizeMax", size);
    std::fprintf(stderr, "meshing a box with gmsh's Delaunay algorithm, mesh size %.3f ...\n",
                 size);
    gmsh::model::mesh::generate(3);
    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    gmsh::model::mesh::getNodes(tags, coordinates, parametric);
    input.nodes = tags.size();
    std::vector<std::size_t> elementTags, nodeTags;
    gmsh::model::mesh::getElementsByType(4, elementTags, nodeTags);
    input.tets = elementTags.size();
    char how[96];
    std::snprintf(how, sizeof how, "box meshed by gmsh, Delaunay (Mesh.Algorithm3D 1), size %.3f",
                  size);
    input.how = how;
    // One mesh is written twice, so both encodings hold the same model and share one note.
    for (int binary : {0, 1}) {
        gmsh::option::setNumber("Mesh.Binary", binary);
        gmsh::write(base + (binary ? "-binary.msh" : "-ascii.msh"));
    }
    gmsh::finalize();
    WriteNote(base + ".note", input);
    return true;
}

bool MakeBlock(const std::string& path, int cells, bool binary, BenchInput& input) {
    std::fprintf(stderr, "writing a block of %d^3 cells ...\n", cells);
    if (!WriteStructuredBlock(path, cells, binary)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // For 79 cells this gives 6 * 493,039 = 2,958,234 tetrahedra and 80^3 = 512,000 nodes.
    const std::size_t side = static_cast<std::size_t>(cells) + 1;
    input.tets = kTetsPerCell * std::size_t(cells) * cells * cells;
    input.nodes = side * side * side;
    input.how = "structured block, " + std::to_string(cells) + "^3 cells of 6 tetrahedra";
    return true;
}

}  // namespace

const std::vector<std::string>& InputNames() {
    // "large-binary" has to stay last: the benchmark's default list is this one without its final
    // entry.
    static const std::vector<std::string> names = {"delaunay-ascii", "delaunay-binary",
                                                   "block-ascii", "block-binary", "large-binary"};
    return names;
}

bool PrepareInput(const std::string& name, const std::string& directory, double targetTets,
                  int largeCells, BenchInput& input) {
    namespace fs = std::filesystem;
    input.name = name;
    const bool binary = name.size() > 7 && name.compare(name.size() - 7, 7, "-binary") == 0;
    const std::string encoding = binary ? "-binary" : "-ascii";
    // 3,000,000 becomes "3000" and the file delaunay-3000k-ascii.msh, so a target in another
    // thousand gets files of its own.
    const std::string thousands = std::to_string(static_cast<long>(targetTets / 1000));
    if (name.rfind("delaunay-", 0) == 0) {
        const std::string base = directory + "/delaunay-" + thousands + "k";
        input.path = base + encoding + ".msh";
        if (!fs::exists(input.path) || !ReadNote(base + ".note", input)) {
            if (!MakeDelaunayBox(base, targetTets, input)) return false;
        }
    } else if (name.rfind("block-", 0) == 0 || name == "large-binary") {
        // The nearest whole cell count: 3,000,000 / 6 is 500,000, whose cube root 79.37 rounds to
        // 79. The large block ignores targetTets.
        const int cells = name == "large-binary"
                              ? largeCells
                              : static_cast<int>(std::lround(std::cbrt(targetTets / kTetsPerCell)));
        input.path = directory + "/block-" + std::to_string(cells) + encoding + ".msh";
        if (!fs::exists(input.path) || !ReadNote(input.path + ".note", input)) {
            if (!MakeBlock(input.path, cells, binary, input)) return false;
            WriteNote(input.path + ".note", input);
        }
    } else {
        std::fprintf(stderr, "unknown input '%s'\n", name.c_str());
        return false;
    }
    std::error_code ec;
    // Megabytes here are millions of bytes, unlike the mebibytes of the memory figures.
    input.fileMegabytes = static_cast<double>(fs::file_size(input.path, ec)) / 1e6;
    return true;
}

}  // namespace corvane_view_bench
