/*
 * Generates the benchmark meshes from a regular grid of cells. BuildStructuredMesh sizes the grid,
 * adds its nodes row by row, then cuts the cells into elements whose corners are found by
 * arithmetic on the same numbering, and ends with one meshset over everything. RenumberedMesh
 * copies such a mesh under another node numbering, for instance the one from RandomNodeNumbers, to
 * change memory locality without changing geometry. AddSceneMeshsets then divides the existing
 * elements among many further meshsets.
 */
#include "StructuredMesh.h"

#include <CorvaneDrawIt/ItemTypes.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace corvane_bench {

namespace {

struct ShapeInfo {
    const char* name;
    moab::EntityType type;
    unsigned int corners;
    unsigned int elementsPerCell;
    int dimensions;  // of the cell grid
};

// Indexed by the value of Shape, so the rows must keep the order of that enum.
const ShapeInfo kShapeInfo[] = {
    {"tet", moab::MBTET, 4, 6, 3},
    {"hex", moab::MBHEX, 8, 1, 3},
    {"tri", moab::MBTRI, 3, 2, 2},
};

const ShapeInfo& InfoOf(Shape shape) { return kShapeInfo[static_cast<int>(shape)]; }

// Corner c of a hexahedral cell (bit 0 x, bit 1 y, bit 2 z) as a node handle.
struct CellNodes {
    std::size_t nx, ny;  // nodes per row, rows per layer
    // Nodes are numbered from 1, x fastest, then y, then z. With nx = ny = 3, corner 7 of cell (0,
    // 0, 0) is node 1 + 1 + 3 * (1 + 3 * 1) = 14. The result serves directly as a handle because
    // the vertex type is 0.
    unsigned int Node(std::size_t i, std::size_t j, std::size_t k, int corner) const {
        const std::size_t ci = i + (corner & 1);
        const std::size_t cj = j + ((corner >> 1) & 1);
        const std::size_t ck = k + ((corner >> 2) & 1);
        return static_cast<unsigned int>(1 + ci + nx * (cj + ny * ck));
    }
};

// The six tetrahedra around the cell diagonal from corner 0 to corner 7: one per order in which
// the path along the edges visits the three axes. Neighbouring cells split their shared faces
// the same way.
const int kKuhnTets[6][4] = {
    {0, 1, 3, 7}, {0, 1, 5, 7}, {0, 2, 3, 7}, {0, 2, 6, 7}, {0, 4, 5, 7}, {0, 4, 6, 7},
};
// Hexahedron corners in MOAB's order: the bottom face counter-clockwise, then the top face.
const int kHexCorners[8] = {0, 1, 3, 2, 4, 5, 7, 6};
// The two triangles of a quad cell.
const int kQuadTris[2][3] = {{0, 1, 3}, {0, 3, 2}};

}  // namespace

const char* ShapeName(Shape shape) { return InfoOf(shape).name; }
moab::EntityType EntityTypeOf(Shape shape) { return InfoOf(shape).type; }
unsigned int CornerCount(Shape shape) { return InfoOf(shape).corners; }

std::unique_ptr<StructuredMesh> BuildStructuredMesh(Shape shape, std::size_t elementCount) {
    const ShapeInfo& info = InfoOf(shape);
    std::unique_ptr<StructuredMesh> mesh(new StructuredMesh);
    mesh->shape = shape;
    mesh->elementCount = elementCount;
    MeshDatabase& db = mesh->database;

    // A near-cubic (or near-square) block of cells, as many layers as the count needs.
    const std::size_t cells = (elementCount + info.elementsPerCell - 1) / info.elementsPerCell;
    // For 1000 tetrahedra there are 167 cells, whose cube root of about 5.51 rounds to a side of
    // 6; cz then becomes 5, giving 180 cells. The minimum of 1 keeps the divisions below valid
    // when no elements are asked for.
    const std::size_t side = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::llround(std::pow(double(cells), 1.0 / info.dimensions))));
    const std::size_t cx = side;
    // The last dimension is rounded up, so the grid has enough cells whichever way side was
    // rounded. For triangles cz is 0, which leaves a single layer of nodes.
    const std::size_t cy = info.dimensions == 3 ? side : (cells + side - 1) / side;
    const std::size_t cz = info.dimensions == 3 ? (cells + cx * cy - 1) / (cx * cy) : 0;

    const std::size_t nx = cx + 1, ny = cy + 1, nz = cz + 1;
    db.ReserveNodes(nx * ny * nz);
    mesh->nodeValues.reserve(nx * ny * nz);
    const double h = 1.0 / double(side);
    // This nesting must match the numbering in CellNodes::Node, since AddNode gives out handles in
    // call order.
    for (std::size_t k = 0; k < nz; ++k) {
        for (std::size_t j = 0; j < ny; ++j) {
            for (std::size_t i = 0; i < nx; ++i) {
                const double x = i * h, y = j * h;
                // The surface is warped so that its box is not flat.
                const double z = info.dimensions == 3 ? k * h : 0.25 * x * y;
                db.AddNode(x, y, z);
                mesh->nodeValues.push_back(std::sqrt(x * x + y * y + z * z));
            }
        }
    }

    const CellNodes grid{nx, ny};
    db.ReserveElements(info.type, elementCount, info.corners);
    std::size_t made = 0;
    unsigned int nodes[8];
    // No bound on k is needed: the grid holds at least elementCount elements, so the count ends
    // the loop first. Ten hexahedra use a 2 x 2 x 3 grid and fill two cells of the last layer.
    // Nodes touched by no element stay in the database but not in the meshset: here it has 33 of
    // the 36.
    for (std::size_t k = 0; made < elementCount; ++k) {
        for (std::size_t j = 0; j < cy && made < elementCount; ++j) {
            for (std::size_t i = 0; i < cx && made < elementCount; ++i) {
                // The last cell may be split only in part: of 1000 tetrahedra, 996 fill 166 cells
                // and 4 go into the next.
                for (unsigned int e = 0; e < info.elementsPerCell && made < elementCount; ++e) {
                    for (unsigned int c = 0; c < info.corners; ++c) {
                        const int corner = shape == Shape::Tet   ? kKuhnTets[e][c]
                                           : shape == Shape::Hex ? kHexCorners[c]
                                                                 : kQuadTris[e][c];
                        nodes[c] = grid.Node(i, j, k, corner);
                    }
                    db.AddElement(info.type, nodes, info.corners);
                    ++made;
                }
            }
        }
    }

    const std::vector<MeshDatabase::Interval> all = {
        {MakeHandle(info.type, 1), MakeHandle(info.type, static_cast<unsigned int>(made))}};
    mesh->wholeMeshset =
        db.AddMeshset(StructuredMesh::kWholeItemTypeCode, StructuredMesh::kWholeChildId, all);
    return mesh;
}

// newHandles needs one entry per node and must be a true permutation, as its values are used as
// indices unchecked. Elements keep their handles because they are added in the same order. Only
// the whole-mesh meshset is rebuilt; others in the source are not carried over.
std::unique_ptr<StructuredMesh> RenumberedMesh(const StructuredMesh& mesh,
                                               const std::vector<unsigned int>& newHandles) {
    std::unique_ptr<StructuredMesh> renumbered(new StructuredMesh);
    renumbered->shape = mesh.shape;
    renumbered->elementCount = mesh.elementCount;
    const std::size_t nodes = newHandles.size();
    std::vector<unsigned int> oldHandles(nodes);
    // Inverts the permutation: newHandles {3, 1, 2} gives oldHandles {2, 3, 1}, so new node 1 is
    // old node 2.
    for (std::size_t old = 0; old < nodes; ++old)
        oldHandles[newHandles[old] - 1] = unsigned(old + 1);
    MeshDatabase& db = renumbered->database;
    // GetNodeCoordinates is not const in the host interface, though this implementation only
    // reads.
    MeshDatabase& source = const_cast<MeshDatabase&>(mesh.database);
    db.ReserveNodes(nodes);
    renumbered->nodeValues.resize(nodes);
    // Runs in order of the new handles, because AddNode can only append the next one.
    for (std::size_t h = 0; h < nodes; ++h) {
        double xyz[3];
        source.GetNodeCoordinates(&oldHandles[h], 1, xyz);
        db.AddNode(xyz[0], xyz[1], xyz[2]);
        renumbered->nodeValues[h] = mesh.nodeValues[oldHandles[h] - 1];
    }
    const moab::EntityType type = EntityTypeOf(mesh.shape);
    const unsigned int corners = CornerCount(mesh.shape);
    const std::vector<unsigned int>& elementNodes = mesh.database.ElementNodes(type);
    db.ReserveElements(type, mesh.elementCount, corners);
    unsigned int element[8];
    for (std::size_t e = 0; e < mesh.elementCount; ++e) {
        for (unsigned int c = 0; c < corners; ++c) {
            element[c] = newHandles[elementNodes[e * corners + c] - 1];
        }
        db.AddElement(type, element, corners);
    }
    const std::vector<MeshDatabase::Interval> all = {
        {MakeHandle(type, 1), MakeHandle(type, static_cast<unsigned int>(mesh.elementCount))}};
    renumbered->wholeMeshset =
        db.AddMeshset(StructuredMesh::kWholeItemTypeCode, StructuredMesh::kWholeChildId, all);
    return renumbered;
}

std::vector<unsigned int> RandomNodeNumbers(const StructuredMesh& mesh) {
    std::vector<unsigned int> numbers(mesh.database.NodeCount());
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = unsigned(i + 1);
    // The fixed seed repeats the same order from run to run, but std::shuffle may use the
    // generator differently in another standard library, so the permutation can differ between
    // platforms.
    std::mt19937_64 random(20261225);
    std::shuffle(numbers.begin(), numbers.end(), random);
    return numbers;
}

void AddSceneMeshsets(StructuredMesh& mesh, int meshsetsPerCode) {
    const int codes = CorvaneDrawIt::kItemTypeCodeCount;
    const std::size_t meshsets = std::size_t(codes) * meshsetsPerCode;
    const std::size_t slabs = 2 * meshsets;
    const moab::EntityType type = EntityTypeOf(mesh.shape);
    const std::size_t n = mesh.elementCount;
    // Multiplying before dividing spreads the remainder, so slab sizes differ by at most one and
    // the last slab ends at element n. With 1000 elements and 72 slabs, slab 0 is ids 1 to 13 and
    // slab 36 is ids 501 to 513; together they form meshset 0.
    auto slabStart = [&](std::size_t s) { return 1 + s * n / slabs; };  // element id
    for (std::size_t m = 0; m < meshsets; ++m) {
        std::vector<MeshDatabase::Interval> intervals;
        for (std::size_t s : {m, m + meshsets}) {
            const std::size_t first = slabStart(s), end = slabStart(s + 1);
            // With fewer elements than slabs some slabs are empty; their interval would have its
            // end below its start. A meshset with two empty slabs is still added, without
            // entities.
            if (first == end) continue;
            intervals.push_back({MakeHandle(type, static_cast<unsigned int>(first)),
                                 MakeHandle(type, static_cast<unsigned int>(end - 1))});
        }
        // With 2 meshsets per code, meshset 5 gets code 2 and child id 102. A second call on the
        // same mesh would repeat these pairs, and FindMeshsetHandle would keep finding the earlier
        // ones.
        mesh.database.AddMeshset(static_cast<int>(m) / meshsetsPerCode,
                                 kSceneFirstChildId + static_cast<int>(m) % meshsetsPerCode,
                                 intervals);
    }
}

}  // namespace corvane_bench
