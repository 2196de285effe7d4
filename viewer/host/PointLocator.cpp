/*
 * Answers which elements hold a point and what a node field reads there. The constructor bins the
 * widened box of each element and line segment into a uniform grid, stored as one flat index list
 * with a start offset per cell. Locate looks only at the cell of the point, runs the exact tests
 * on its candidates and returns holders with interpolation weights, which SampleValue applies to a
 * value array. The bins keep the coordinates seen at construction while the exact tests read the
 * database's current ones, so moving the nodes calls for a new locator.
 */
#include "host/PointLocator.h"

#include "base/ShowableValue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace corvane_view {
namespace {

// Distance from a face or a segment, relative to the model's diagonal, that still counts as on
// it: coordinates typed to a few digits find the face they name.
constexpr double kRelativeTolerance = 1e-4;
// The finest the search grid gets along an axis.
constexpr int kMaxCellsPerAxis = 256;
// Barycentric weights this far below 0 still count as inside a volume element.
constexpr double kWeightSlack = 1e-9;

// Tetrahedra of each volume shape, by corner (the gmsh and MOAB corner order); all share one
// diagonal so that neighbouring elements split their common faces alike where they can.
constexpr int kPyramidTets[][4] = {{0, 1, 2, 4}, {0, 2, 3, 4}};
// These pieces cut the prism's four-sided faces along 0-4, 0-5 and 1-5.
constexpr int kPrismTets[][4] = {{0, 1, 2, 5}, {0, 1, 5, 4}, {0, 4, 5, 3}};
// All six pieces contain the edge from corner 0 to corner 6 and fill the hexahedron around that
// diagonal.
constexpr int kHexTets[][4] = {{0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6},
                               {0, 7, 4, 6}, {0, 4, 5, 6}, {0, 5, 1, 6}};
constexpr int kTetTets[][4] = {{0, 1, 2, 3}};
constexpr int kTriFaces[][3] = {{0, 1, 2}};
constexpr int kQuadFaces[][3] = {{0, 1, 2}, {0, 2, 3}};

struct Vec {
    double x, y, z;
};
Vec Sub(const double* a, const double* b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The barycentric weights of p in the tetrahedron; false when it is degenerate or p is outside.
bool InTet(const double* p, const double* const c[4], double w[4]) {
    const Vec a = Sub(c[1], c[0]), b = Sub(c[2], c[0]), d = Sub(c[3], c[0]), q = Sub(p, c[0]);
    // Six times the signed volume. The weights below are ratios over this same signed number
    // (Cramer's rule), so the orientation of the corners cancels out.
    const double volume = Dot(a, Cross(b, d));
    // Written as a negation so that a NaN volume is refused along with a flat tetrahedron.
    if (!(std::fabs(volume) > 0.0)) return false;
    w[1] = Dot(q, Cross(b, d)) / volume;
    w[2] = Dot(a, Cross(q, d)) / volume;
    w[3] = Dot(a, Cross(b, q)) / volume;
    w[0] = 1.0 - w[1] - w[2] - w[3];
    for (int k = 0; k < 4; ++k) {
        if (!(w[k] >= -kWeightSlack)) return false;
    }
    return true;
}

// The weights of p's projection in the triangle; false when p lies farther than tolerance
// from the triangle's plane or its projection is outside.
bool OnTriangle(const double* p, const double* const c[3], double tolerance, double w[3]) {
    const Vec a = Sub(c[1], c[0]), b = Sub(c[2], c[0]), q = Sub(p, c[0]);
    const Vec n = Cross(a, b);
    // The squared length of the normal, that is the square of twice the area; 0 when the corners
    // lie on one line.
    const double area2 = Dot(n, n);
    if (!(area2 > 0.0)) return false;
    if (std::fabs(Dot(q, n)) / std::sqrt(area2) > tolerance) return false;
    w[1] = Dot(Cross(q, b), n) / area2;
    w[2] = Dot(Cross(a, q), n) / area2;
    w[0] = 1.0 - w[1] - w[2];
    // The fourth root of area2 is a length of about the triangle's size, so this turns the
    // distance tolerance into one for weights. Perpendicular legs of 2 and 2 give area2 = 16 and a
    // length of 2, and a tolerance of 0.001 becomes a slack of 0.0005.
    const double slack = tolerance / std::sqrt(std::sqrt(area2));
    return w[0] >= -slack && w[1] >= -slack && w[2] >= -slack;
}

// The weight of the segment's second end at p's projection; false when p is farther than
// tolerance from the segment.
bool OnSegment(const double* p, const double* a, const double* b, double tolerance, double& t) {
    const Vec d = Sub(b, a), q = Sub(p, a);
    const double length2 = Dot(d, d);
    if (!(length2 > 0.0)) return false;
    // The clamp makes the distance below run to the nearer end when the projection falls beyond
    // it. On a segment from x = 0 to x = 4, a point at x = 3 gives t = 0.75 and one at x = 5 gives
    // t = 1.
    t = std::clamp(Dot(q, d) / length2, 0.0, 1.0);
    const Vec off{q.x - t * d.x, q.y - t * d.y, q.z - t * d.z};
    return Dot(off, off) <= tolerance * tolerance;
}

// Tests the point against an element's pieces in table order and appends at most one holder, from
// the first piece that holds it. K chooses the test: 4 corners for a tetrahedron, 3 for a
// triangle. The search ends at a piece with a corner the database cannot place.
template <std::size_t N, std::size_t K>
void AddPieces(const HostMeshDatabase& database, const double* p, int meshset, int shape,
               unsigned int id, const unsigned int* corners, const int (&pieces)[N][K],
               double tolerance, std::vector<PointHolder>& out) {
    for (const auto& piece : pieces) {
        const double* c[K];
        for (std::size_t k = 0; k < K; ++k) {
            c[k] = database.NodeCoordinates(corners[piece[k]]);
            if (c[k] == nullptr) return;
        }
        double w[4] = {0.0, 0.0, 0.0, 0.0};
        const bool held = K == 4 ? InTet(p, c, w) : OnTriangle(p, c, tolerance, w);
        if (!held) continue;
        PointHolder holder;
        holder.meshset = meshset;
        holder.shape = shape;
        holder.element = id;
        holder.count = static_cast<int>(K);
        for (std::size_t k = 0; k < K; ++k) {
            holder.nodes[k] = corners[piece[k]];
            holder.weights[k] = w[k];
        }
        out.push_back(holder);
        // Stopping at the first hit keeps a point on the cut between two pieces from listing its
        // element twice.
        return;
    }
}

}  // namespace

// The stages depend on each other: the model's box gives the tolerance, the tolerance widens the
// element boxes, and the number of boxes sets how fine the grid is.
PointLocator::PointLocator(const HostMeshDatabase& database) : m_database(database) {
    std::fill(m_lo, m_lo + 3, std::numeric_limits<double>::infinity());
    double hi[3];
    std::fill(hi, hi + 3, -std::numeric_limits<double>::infinity());
    for (unsigned int node = 1; node <= database.NodeCount(); ++node) {
        const double* p = database.NodeCoordinates(node);
        for (int k = 0; k < 3; ++k) {
            m_lo[k] = std::min(m_lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    // Without nodes the box is still infinite. Leaving here keeps m_elements empty, which Locate
    // checks before it touches the grid.
    if (database.NodeCount() == 0) return;
    double diagonal = 0.0;
    for (int k = 0; k < 3; ++k) diagonal += (hi[k] - m_lo[k]) * (hi[k] - m_lo[k]);
    diagonal = std::sqrt(diagonal);
    m_tolerance = kRelativeTolerance * diagonal;

    // Every element and segment with its box, widened by the tolerance.
    std::vector<std::array<double, 6>> boxes;
    auto add = [&](int meshset, int shape, unsigned int id, const unsigned int* nodes, int count) {
        std::array<double, 6> box;
        for (int k = 0; k < 3; ++k) {
            box[k] = std::numeric_limits<double>::infinity();
            box[3 + k] = -box[k];
        }
        for (int c = 0; c < count; ++c) {
            const double* p = database.NodeCoordinates(nodes[c]);
            if (p == nullptr) return;  // an element the database cannot place
            for (int k = 0; k < 3; ++k) {
                box[k] = std::min(box[k], p[k] - m_tolerance);
                box[3 + k] = std::max(box[3 + k], p[k] + m_tolerance);
            }
        }
        // The two lists grow together, so the position of a box is also the index of its element;
        // the cells store that index.
        m_elements.push_back({meshset, shape, id});
        boxes.push_back(box);
    };
    const std::vector<HostMeshDatabase::Meshset>& meshsets = database.Meshsets();
    for (std::size_t m = 0; m < meshsets.size(); ++m) {
        const HostMeshDatabase::Meshset& record = meshsets[m];
        for (int shape = 0; shape < kShapeCount; ++shape) {
            for (unsigned int i = 0; i < record.count[shape]; ++i) {
                const unsigned int id = record.firstId[shape] + i;
                const unsigned int* nodes = database.ElementCorners(shape, id);
                if (nodes != nullptr) {
                    add(static_cast<int>(m), shape, id, nodes, kShapes[shape].cornerCount);
                }
            }
        }
        // Segment numbers count the pairs from 1: the pair at s = 4 becomes number 3, and Locate
        // returns to it with 2 * (3 - 1). An unpaired last handle is passed over.
        for (std::size_t s = 0; s + 1 < record.lines.size(); s += 2) {
            add(static_cast<int>(m), -1, static_cast<unsigned int>(s / 2 + 1), &record.lines[s], 2);
        }
    }

    // A uniform grid of about one cell per element, at most kMaxCellsPerAxis a side; each
    // cell lists the elements whose boxes reach into it, in the order above.
    const double count = std::max<double>(1.0, double(m_elements.size()));
    double extent[3], volume = 1.0;
    for (int k = 0; k < 3; ++k) {
        // A flat model has no extent along one axis; the lower bound of a thousandth of the
        // diagonal keeps its volume and cell size above 0.
        extent[k] = std::max(hi[k] - m_lo[k], diagonal * 1e-3 + 1e-300);
        volume *= extent[k];
    }
    // The edge of a cube with one element's share of the volume. Extents of 10, 10 and 1 with 800
    // elements give 100 / 800 = 0.125, hence a side of 0.5 and 20 x 20 x 2 cells.
    const double side = std::cbrt(volume / count);
    for (int k = 0; k < 3; ++k) {
        m_cells[k] = static_cast<int>(
            std::clamp(std::ceil(extent[k] / side), 1.0, double(kMaxCellsPerAxis)));
        m_cellSize[k] = extent[k] / m_cells[k];
    }
    const std::size_t cells = std::size_t(m_cells[0]) * m_cells[1] * m_cells[2];
    m_cellStart.assign(cells + 1, 0);
    // The first pass counts the entries of cell c in slot c + 1; the second turns the counts into
    // offsets and writes the entries. Counts of 2, 0 and 3 become the starts 0, 2, 2, 5, where
    // equal neighbours mean an empty cell.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::uint32_t> fill;
        if (pass == 1) {
            for (std::size_t c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];
            m_cellElements.resize(m_cellStart[cells]);
            // A separate write position per cell, so that m_cellStart itself stays unchanged while
            // the cells fill.
            fill.assign(m_cellStart.begin(), m_cellStart.end() - 1);
        }
        for (std::size_t e = 0; e < boxes.size(); ++e) {
            int from[3], to[3];
            for (int k = 0; k < 3; ++k) {
                from[k] = CellOf(boxes[e][k], k);
                to[k] = CellOf(boxes[e][3 + k], k);
            }
            for (int z = from[2]; z <= to[2]; ++z) {
                for (int y = from[1]; y <= to[1]; ++y) {
                    for (int x = from[0]; x <= to[0]; ++x) {
                        // x runs fastest, then y, then z; Locate must compute its cell index in
                        // the same order.
                        const std::size_t c = (std::size_t(z) * m_cells[1] + y) * m_cells[0] + x;
                        if (pass == 0) {
                            ++m_cellStart[c + 1];
                        } else {
                            m_cellElements[fill[c]++] = static_cast<std::uint32_t>(e);
                        }
                    }
                }
            }
        }
    }
}

// With m_lo = 0, cells of 0.5 and 20 cells, 3.2 falls in cell 6, while 10.0 gives 20 and is
// clamped to 19. The clamp also puts the parts of widened boxes that stick out of the grid into
// its border cells.
int PointLocator::CellOf(double coordinate, int axis) const {
    const double at = std::floor((coordinate - m_lo[axis]) / m_cellSize[axis]);
    return static_cast<int>(std::clamp(at, 0.0, double(m_cells[axis] - 1)));
}

// One cell is enough because each box was entered, already widened by the tolerance, in all the
// cells it reaches.
std::vector<PointHolder> PointLocator::Locate(const double point[3]) const {
    std::vector<PointHolder> volumes, faces, lines;
    if (m_elements.empty()) return volumes;
    for (int k = 0; k < 3; ++k) {
        const double hi = m_lo[k] + m_cellSize[k] * m_cells[k];
        // The positive test under a negation also turns away NaN coordinates.
        if (!(point[k] >= m_lo[k] - m_tolerance && point[k] <= hi + m_tolerance)) return volumes;
    }
    const std::size_t cell =
        (std::size_t(CellOf(point[2], 2)) * m_cells[1] + CellOf(point[1], 1)) * m_cells[0] +
        CellOf(point[0], 0);
    const std::vector<HostMeshDatabase::Meshset>& meshsets = m_database.Meshsets();
    for (std::uint32_t i = m_cellStart[cell]; i < m_cellStart[cell + 1]; ++i) {
        const ElementRef& ref = m_elements[m_cellElements[i]];
        if (ref.shape < 0) {
            const std::vector<unsigned int>& segments = meshsets[ref.meshset].lines;
            const unsigned int* ends = &segments[2 * (ref.id - 1)];
            const double* a = m_database.NodeCoordinates(ends[0]);
            const double* b = m_database.NodeCoordinates(ends[1]);
            double t = 0.0;
            if (a == nullptr || b == nullptr || !OnSegment(point, a, b, m_tolerance, t)) continue;
            // The holder's shape keeps its default of -1, which marks a line segment.
            PointHolder holder;
            holder.meshset = ref.meshset;
            holder.element = ref.id;
            holder.count = 2;
            holder.nodes[0] = ends[0];
            holder.nodes[1] = ends[1];
            holder.weights[0] = 1.0 - t;
            holder.weights[1] = t;
            lines.push_back(holder);
            continue;
        }
        const unsigned int* nodes = m_database.ElementCorners(ref.shape, ref.id);
        if (nodes == nullptr) continue;
        switch (ref.shape) {
            case kShapeTri:
                AddPieces(m_database, point, ref.meshset, ref.shape, ref.id, nodes, kTriFaces,
                          m_tolerance, faces);
                break;
            case kShapeQuad:
                AddPieces(m_database, point, ref.meshset, ref.shape, ref.id, nodes, kQuadFaces,
                          m_tolerance, faces);
                break;
            case kShapeTet:
                AddPieces(m_database, point, ref.meshset, ref.shape, ref.id, nodes, kTetTets,
                          m_tolerance, volumes);
                break;
            case kShapePyramid:
                AddPieces(m_database, point, ref.meshset, ref.shape, ref.id, nodes, kPyramidTets,
                          m_tolerance, volumes);
                break;
            case kShapePrism:
                AddPieces(m_database, point, ref.meshset, ref.shape, ref.id, nodes, kPrismTets,
                          m_tolerance, volumes);
                break;
            case kShapeHex:
                AddPieces(m_database, point, ref.meshset, ref.shape, ref.id, nodes, kHexTets,
                          m_tolerance, volumes);
                break;
            default:
                break;
        }
    }
    // This order sets the preference in SampleValue, which takes the first holder with a full set
    // of values.
    volumes.insert(volumes.end(), faces.begin(), faces.end());
    volumes.insert(volumes.end(), lines.begin(), lines.end());
    return volumes;
}

// Weights of 0.25 and 0.75 on corner values 10 and 20 give 2.5 + 15 = 17.5.
SampledValue SampleValue(const std::vector<PointHolder>& holders,
                         const std::vector<double>& values) {
    SampledValue sample;
    for (const PointHolder& holder : holders) {
        double value = 0.0;
        bool valued = true;
        for (int c = 0; c < holder.count && valued; ++c) {
            const unsigned int node = holder.nodes[c];
            // A handle of 0 or one past the end of the values reads as NaN instead of indexing
            // outside the array.
            const double v = node != 0 && node <= values.size() ? values[node - 1] : std::nan("");
            valued = IsShowableValue(v);
            value += holder.weights[c] * v;
        }
        if (valued) return {SampleState::Value, value};
        // The loop goes on, since a later holder may still have all its values; this state stands
        // only if none does.
        sample.state = SampleState::NoValue;
    }
    return sample;
}

}  // namespace corvane_view
