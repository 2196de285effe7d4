#include "GmshMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <numeric>
#include <vector>

#if defined(CORVANE_BENCH_WITH_GMSH)
#include <gmsh.h>
#endif

namespace corvane_bench {

#if !defined(CORVANE_BENCH_MESH_CACHE)
#define CORVANE_BENCH_MESH_CACHE "meshes"
#endif

std::string GmshMeshCacheFolder() {
    const char* folder = std::getenv("CORVANE_BENCH_MESH_CACHE");
    return folder && *folder ? folder : CORVANE_BENCH_MESH_CACHE;
}

#if !defined(CORVANE_BENCH_WITH_GMSH)

bool GmshMeshesAvailable() { return false; }

std::unique_ptr<StructuredMesh> GmshMesh(GmshAlgorithm, Shape, std::size_t) {
    std::fprintf(stderr, "built without gmsh: no gmsh mesh\n");
    return nullptr;
}

#else

bool GmshMeshesAvailable() { return true; }

namespace {

// gmsh's element types of first-order tetrahedra and hexahedra.
const int kGmshTet = 4;
const int kGmshHex = 5;
// Subdividing splits each tetrahedron into this many hexahedra.
const std::size_t kHexesPerTet = 4;
// Tetrahedra per unit volume at mesh size h are about this / h^3 for a first guess; a coarse
// mesh then measures it.
const double kFirstTetDensity = 6.0;
const std::size_t kCalibrationTets = 20000;
const double kCountTolerance = 0.05;

// gmsh for the lifetime of the object: no configuration files, no output on the terminal.
struct GmshSession {
    GmshSession() {
        gmsh::initialize(0, nullptr, false);
        gmsh::option::setNumber("General.Terminal", 0);
    }
    ~GmshSession() {
        try {
            gmsh::finalize();
        } catch (...) {
            // Nothing sensible is left to do with an error while shutting gmsh down.
        }
    }
    GmshSession(const GmshSession&) = delete;
    GmshSession& operator=(const GmshSession&) = delete;
};

const char* AlgorithmName(GmshAlgorithm algorithm) {
    return algorithm == GmshAlgorithm::Delaunay ? "delaunay" : "hxt";
}

std::size_t CountTets() {
    std::vector<int> types;
    std::vector<std::vector<std::size_t>> tags, nodes;
    gmsh::model::mesh::getElements(types, tags, nodes, 3, -1);
    std::size_t count = 0;
    for (std::size_t t = 0; t < types.size(); ++t) {
        if (types[t] == kGmshTet) count += tags[t].size();
    }
    return count;
}

// Meshes the unit cube with about `tets` tetrahedra, then subdivides them into hexahedra when
// asked, and writes the mesh to `path` (which ends in .msh).
void MakeMesh(GmshAlgorithm algorithm, bool hexahedra, std::size_t tets, const std::string& path) {
    GmshSession session;
    gmsh::model::add("cube");
    gmsh::model::occ::addBox(0, 0, 0, 1, 1, 1);
    gmsh::model::occ::synchronize();
    gmsh::option::setNumber("Mesh.Algorithm3D", algorithm == GmshAlgorithm::Delaunay ? 1 : 10);
    auto meshAt = [&](double size) {
        gmsh::model::mesh::clear();
        gmsh::option::setNumber("Mesh.MeshSizeMin", size);
        gmsh::option::setNumber("Mesh.MeshSizeMax", size);
        gmsh::model::mesh::generate(3);
    };
    // The count goes as 1 / size^3: a mesh of at most kCalibrationTets measures the factor, and
    // the mesh at the size it gives corrects it once more when it is still off by more than
    // kCountTolerance (near the surface the factor differs, which matters on small meshes).
    double size = std::cbrt(kFirstTetDensity / double(std::min(tets, kCalibrationTets)));
    meshAt(size);
    for (int correction = 0; correction < 2; ++correction) {
        const double made = double(CountTets());
        if (std::fabs(made - double(tets)) <= kCountTolerance * double(tets)) break;
        size *= std::cbrt(made / double(tets));
        meshAt(size);
    }
    if (hexahedra) {
        gmsh::option::setNumber("Mesh.SubdivisionAlgorithm", 2);
        gmsh::model::mesh::refine();
    }
    gmsh::option::setNumber("Mesh.Binary", 1);
    // Written under another name first, so that an interrupted run leaves no cached mesh.
    const std::string partial = path.substr(0, path.size() - 4) + ".partial.msh";
    gmsh::write(partial);
    std::rename(partial.c_str(), path.c_str());
}

// The model of the mesh file: nodes by ascending tag, the elements of the shape.
std::unique_ptr<StructuredMesh> ReadMesh(const std::string& path, Shape shape) {
    GmshSession session;
    gmsh::open(path);
    std::vector<std::size_t> tags;
    std::vector<double> coordinates, parametric;
    gmsh::model::mesh::getNodes(tags, coordinates, parametric, -1, -1, false, false);
    std::vector<std::size_t> order(tags.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return tags[a] < tags[b]; });
    std::vector<std::size_t> sortedTags(tags.size());
    for (std::size_t i = 0; i < order.size(); ++i) sortedTags[i] = tags[order[i]];

    std::unique_ptr<StructuredMesh> mesh(new StructuredMesh);
    mesh->shape = shape;
    mesh->elementCount = 0;
    MeshDatabase& db = mesh->database;
    db.ReserveNodes(tags.size());
    mesh->nodeValues.reserve(tags.size());
    for (std::size_t i : order) {
        const double* xyz = &coordinates[3 * i];
        db.AddNode(xyz[0], xyz[1], xyz[2]);
        mesh->nodeValues.push_back(std::sqrt(xyz[0] * xyz[0] + xyz[1] * xyz[1] + xyz[2] * xyz[2]));
    }
    coordinates = std::vector<double>();
    auto handleOf = [&](std::size_t tag) {
        return unsigned(std::lower_bound(sortedTags.begin(), sortedTags.end(), tag) -
                        sortedTags.begin() + 1);
    };

    const int wanted = shape == Shape::Tet ? kGmshTet : kGmshHex;
    const moab::EntityType type = EntityTypeOf(shape);
    const unsigned int corners = CornerCount(shape);
    std::vector<int> types;
    std::vector<std::vector<std::size_t>> elementTags, nodeTags;
    gmsh::model::mesh::getElements(types, elementTags, nodeTags, 3, -1);
    for (std::size_t t = 0; t < types.size(); ++t) {
        if (types[t] != wanted) continue;
        const std::size_t count = elementTags[t].size();
        db.ReserveElements(type, mesh->elementCount + count, corners);
        unsigned int nodes[8];
        for (std::size_t e = 0; e < count; ++e) {
            for (unsigned int c = 0; c < corners; ++c)
                nodes[c] = handleOf(nodeTags[t][e * corners + c]);
            db.AddElement(type, nodes, corners);
        }
        mesh->elementCount += count;
        std::vector<std::size_t>().swap(nodeTags[t]);
    }
    if (mesh->elementCount == 0) return nullptr;
    const std::vector<MeshDatabase::Interval> all = {
        {MakeHandle(type, 1), MakeHandle(type, static_cast<unsigned int>(mesh->elementCount))}};
    mesh->wholeMeshset =
        db.AddMeshset(StructuredMesh::kWholeItemTypeCode, StructuredMesh::kWholeChildId, all);
    return mesh;
}

bool Exists(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file) std::fclose(file);
    return file != nullptr;
}

}  // namespace

std::unique_ptr<StructuredMesh> GmshMesh(GmshAlgorithm algorithm, Shape shape,
                                         std::size_t elements) {
    if (shape != Shape::Tet && shape != Shape::Hex) return nullptr;
    const std::string path = GmshMeshCacheFolder() + "/gmsh-" + AlgorithmName(algorithm) + "-" +
                             ShapeName(shape) + "-" + std::to_string(elements) + ".msh";
    try {
        if (!Exists(path)) {
            const bool hexahedra = shape == Shape::Hex;
            const std::size_t tets = hexahedra ? elements / kHexesPerTet : elements;
            std::fprintf(stderr, "meshing %s with gmsh (once; cached)\n", path.c_str());
            MakeMesh(algorithm, hexahedra, std::max<std::size_t>(tets, 1), path);
        }
        std::unique_ptr<StructuredMesh> mesh = ReadMesh(path, shape);
        if (!mesh) std::fprintf(stderr, "%s holds no element of the shape\n", path.c_str());
        return mesh;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gmsh failed on %s: %s\n", path.c_str(), error.what());
    } catch (const std::string& message) {  // what gmsh's API throws
        std::fprintf(stderr, "gmsh failed on %s: %s\n", path.c_str(), message.c_str());
    } catch (...) {
        std::fprintf(stderr, "gmsh failed on %s\n", path.c_str());
    }
    return nullptr;
}

#endif

}  // namespace corvane_bench
