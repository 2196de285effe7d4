/*
 * Cuts mesh elements at given values of a node field and collects the triangles and line segments
 * where the field takes them. BuildIsoSurface gathers the corners of an element, then hands shell
 * triangles to CutTriangle and tetrahedra to CutTetrahedron, after dividing the other volume
 * shapes around their centre. Both cutters sort corners into inside and outside and place points
 * with EdgePoint. Results are appended to one IsoGeometry passed down by reference, so its arrays
 * must grow in step. Two separate helpers supply the iso values, evenly spaced or parsed from
 * text.
 */
#include "drawing/IsoSurface.h"

#include "drawing/NodeValue.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace corvane_view {
namespace {

// A corner of the decomposition: a node of the element, or its centre (handle 0).
struct Corner {
    // Serves as an ordering key: EdgePoint orders the ends of an edge by it and SplitQuad picks
    // the diagonal by it.
    unsigned int handle;
    double p[3];
    double value;
};

// The faces of each volume shape by corner index, in MOAB's (and gmsh's) corner order; a
// triangle repeats its last corner. Tetrahedra are used as they are.
struct FaceList {
    // Zero for the shapes that BuildIsoSurface handles without this table.
    int count;
    int corner[6][4];
};
// Indexed by shape number, so the rows must stay in the order of the shape constants; the
// assertion below checks only how many there are.
constexpr FaceList kShapeFaces[] = {
    /* Tri     */ {0, {}},
    /* Quad    */ {0, {}},
    /* Tet     */ {0, {}},
    /* Pyramid */ {5, {{0, 1, 2, 3}, {0, 1, 4, 4}, {1, 2, 4, 4}, {2, 3, 4, 4}, {3, 0, 4, 4}}},
    /* Prism   */ {5, {{0, 1, 2, 2}, {3, 4, 5, 5}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}}},
    /* Hex     */
    {6, {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}},
};
static_assert(sizeof(kShapeFaces) / sizeof(kShapeFaces[0]) == kShapeCount, "one row per shape");

// The point on the edge where the field takes the value. The ends are taken in the order of
// their handles, so that the elements sharing the edge compute the very same point.
void EdgePoint(const Corner& first, const Corner& second, double iso, double out[3]) {
    // The two values must differ. The cutters ensure this by passing one corner at or above iso
    // and one below it, which also keeps t between 0 and 1. With a.value 2, b.value 6 and iso 3, t
    // is 0.25. Without the swap, a neighbour walking the edge the other way could round
    // differently and leave a crack.
    const bool swap = second.handle < first.handle;
    const Corner& a = swap ? second : first;
    const Corner& b = swap ? first : second;
    const double t = (iso - a.value) / (b.value - a.value);
    for (int k = 0; k < 3; ++k) out[k] = a.p[k] + t * (b.p[k] - a.p[k]);
}

// The quadrangle's two triangles, split along the diagonal from its smallest handle.
void SplitQuad(const Corner* const q[4], const Corner* out[2][3]) {
    // Handles 7, 3, 9, 5 give smallest = 1 and the triangles 3, 9, 5 and 3, 5, 7. Both keep the
    // turning direction of the quadrangle.
    int smallest = 0;
    for (int c = 1; c < 4; ++c) {
        if (q[c]->handle < q[smallest]->handle) smallest = c;
    }
    const int s = smallest;
    const Corner* a = q[s];
    const Corner* b = q[(s + 1) % 4];
    const Corner* c = q[(s + 2) % 4];
    const Corner* d = q[(s + 3) % 4];
    out[0][0] = a, out[0][1] = b, out[0][2] = c;
    out[1][0] = a, out[1][1] = c, out[1][2] = d;
}

void Subtract(const double* a, const double* b, double* out) {
    for (int k = 0; k < 3; ++k) out[k] = a[k] - b[k];
}

// The output must not be one of the inputs, because out[0] is written before a[0] and b[0] are
// read for the other components.
void Cross(const double* a, const double* b, double* out) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// The unit gradient of the field that is linear on the tetrahedron; false when it has none.
bool Gradient(const Corner* const t[4], double out[3]) {
    double e[3][3];
    for (int i = 0; i < 3; ++i) Subtract(t[i + 1]->p, t[0]->p, e[i]);
    double c12[3], c20[3], c01[3];
    Cross(e[1], e[2], c12);
    Cross(e[2], e[0], c20);
    Cross(e[0], e[1], c01);
    // Six times the signed volume. Dividing by it below cancels the sign of the cross products, so
    // the gradient points towards higher values whichever way the corners are ordered.
    const double volume6 = e[0][0] * c12[0] + e[0][1] * c12[1] + e[0][2] * c12[2];
    if (volume6 == 0.0) return false;
    const double dv[3] = {t[1]->value - t[0]->value, t[2]->value - t[0]->value,
                          t[3]->value - t[0]->value};
    double length = 0.0;
    for (int k = 0; k < 3; ++k) {
        // Each cross product is perpendicular to two of the edges, so each value difference acts
        // along its own edge alone. For edges along x, y and z of length 1 the gradient is simply
        // dv: differences 3, 0, 4 have length 5 and give 0.6, 0, 0.8.
        out[k] = (dv[0] * c12[k] + dv[1] * c20[k] + dv[2] * c01[k]) / volume6;
        length += out[k] * out[k];
    }
    length = std::sqrt(length);
    // Written as a negation so that a NaN length is refused too.
    if (!(length > 0.0)) return false;
    for (int k = 0; k < 3; ++k) out[k] /= length;
    return true;
}

// Adds the triangle unless it has collapsed (the surface touching a corner whose value is the
// iso value), which would only add edges to nothing.
void AddTriangle(const double a[3], const double b[3], const double c[3], const double normal[3],
                 double iso, IsoGeometry& out) {
    double ab[3], ac[3], n[3];
    Subtract(b, a, ab);
    Subtract(c, a, ac);
    Cross(ab, ac, n);
    // The cross product serves only this test; the stored normal is the gradient, and the order of
    // a, b, c is not matched to it.
    if (n[0] == 0.0 && n[1] == 0.0 && n[2] == 0.0) return;
    for (const double* p : {a, b, c}) out.positions.insert(out.positions.end(), p, p + 3);
    out.normals.insert(out.normals.end(), normal, normal + 3);
    out.values.push_back(iso);
}

// Marching tetrahedra: a corner is inside when its value is at least the iso value.
void CutTetrahedron(const Corner* const t[4], const std::vector<double>& isoValues,
                    IsoGeometry& out) {
    double low = t[0]->value, high = t[0]->value;
    for (int c = 1; c < 4; ++c) {
        low = std::min(low, t[c]->value);
        high = std::max(high, t[c]->value);
    }
    double normal[3] = {0.0, 0.0, 1.0};
    // Computed at the first iso value that cuts the tetrahedron and reused for the rest, since a
    // linear field has one gradient throughout.
    bool gradient = false;
    for (double iso : isoValues) {
        if (iso < low || iso > high || low == high) continue;
        const Corner* inside[4];
        const Corner* outside[4];
        int in = 0, outCount = 0;
        for (int c = 0; c < 4; ++c) {
            if (t[c]->value >= iso) {
                inside[in++] = t[c];
            } else {
                outside[outCount++] = t[c];
            }
        }
        // With iso equal to the lowest value all four corners count as inside and nothing is
        // drawn. A face lying wholly at the iso value therefore comes from the tetrahedron on its
        // lower side, not a second time from one on its higher side.
        if (in == 0 || in == 4) continue;
        if (!gradient) gradient = Gradient(t, normal);
        if (!gradient) return;  // a flat tetrahedron holds no surface
        if (in == 1 || in == 3) {
            // One corner stands apart from three, so the surface crosses the three edges that
            // leave it.
            const Corner* lone = in == 1 ? inside[0] : outside[0];
            const Corner* const* others = in == 1 ? outside : inside;
            double p[3][3];
            for (int i = 0; i < 3; ++i) EdgePoint(*lone, *others[i], iso, p[i]);
            AddTriangle(p[0], p[1], p[2], normal, iso, out);
        } else {
            double p[4][3];
            // Successive points share a corner, and so lie on a common face. This order walks
            // round the four-sided cut; exchanging two neighbouring points would make its outline
            // cross itself.
            EdgePoint(*inside[0], *outside[0], iso, p[0]);
            EdgePoint(*inside[0], *outside[1], iso, p[1]);
            EdgePoint(*inside[1], *outside[1], iso, p[2]);
            EdgePoint(*inside[1], *outside[0], iso, p[3]);
            AddTriangle(p[0], p[1], p[2], normal, iso, out);
            AddTriangle(p[0], p[2], p[3], normal, iso, out);
        }
    }
}

// Marching triangles: the iso-line segments on a shell triangle.
void CutTriangle(const Corner* const t[3], const std::vector<double>& isoValues, IsoGeometry& out) {
    for (double iso : isoValues) {
        const Corner* inside[3];
        const Corner* outside[3];
        int in = 0, outCount = 0;
        for (int c = 0; c < 3; ++c) {
            if (t[c]->value >= iso) {
                inside[in++] = t[c];
            } else {
                outside[outCount++] = t[c];
            }
        }
        if (in == 0 || in == 3) continue;
        // One corner differs from the other two, and the segment joins the crossings on its two
        // edges.
        const Corner* lone = in == 1 ? inside[0] : outside[0];
        const Corner* const* others = in == 1 ? outside : inside;
        double p[2][3];
        for (int i = 0; i < 2; ++i) EdgePoint(*lone, *others[i], iso, p[i]);
        for (const double* q : {p[0], p[1]}) {
            out.linePositions.insert(out.linePositions.end(), q, q + 3);
        }
        out.lineValues.push_back(iso);
    }
}

}  // namespace

IsoGeometry BuildIsoSurface(const ShapeLists& lists, const NodeLookup& nodes,
                            const std::vector<double>* values,
                            const std::vector<double>& isoValues) {
    IsoGeometry out;
    if (values == nullptr || isoValues.empty()) return out;
    // Room for eight nodes and the centre, which sits just after the nodes at index count; a shape
    // with more corners would overrun it.
    Corner corners[9];
    for (int shape = 0; shape < kShapeCount; ++shape) {
        if (lists[shape] == nullptr) continue;
        const int count = kShapes[shape].cornerCount;
        for (const unsigned int* element : *lists[shape]) {
            if (element == nullptr) continue;
            bool known = true;
            Corner& centre = corners[count];
            // Reset for each element, because the slot still holds the sums of an earlier element
            // or a node of a larger shape.
            centre = Corner{0, {0.0, 0.0, 0.0}, 0.0};
            for (int c = 0; c < count && known; ++c) {
                const double* p = nodes(element[c]);
                const double value = NodeValue(values, element[c]);
                known = p != nullptr && std::isfinite(value);
                if (!known) break;
                corners[c].handle = element[c];
                std::copy(p, p + 3, corners[c].p);
                corners[c].value = value;
                // Builds the mean of the corners step by step: pyramid values 0, 0, 0, 0, 5 give a
                // centre value of 1.
                for (int k = 0; k < 3; ++k) centre.p[k] += p[k] / count;
                centre.value += value / count;
            }
            // Checked before any cutting, so a rejected element leaves no partial geometry.
            if (!known) continue;
            if (shape == kShapeTri) {
                const Corner* t[3] = {&corners[0], &corners[1], &corners[2]};
                CutTriangle(t, isoValues, out);
            } else if (shape == kShapeQuad) {
                const Corner* q[4] = {&corners[0], &corners[1], &corners[2], &corners[3]};
                const Corner* halves[2][3];
                SplitQuad(q, halves);
                for (const auto& half : halves) CutTriangle(half, isoValues, out);
            } else if (shape == kShapeTet) {
                const Corner* t[4] = {&corners[0], &corners[1], &corners[2], &corners[3]};
                CutTetrahedron(t, isoValues, out);
            } else {
                // Every face triangle with the centre: faces shared with a neighbour are split
                // as the neighbour splits them.
                const FaceList& faces = kShapeFaces[shape];
                // A pyramid yields 6 tetrahedra, a prism 8 and a hexahedron 12.
                for (int f = 0; f < faces.count; ++f) {
                    const int* fc = faces.corner[f];
                    const Corner* triangles[2][3];
                    int triangleCount = 1;
                    // A repeated last corner marks a triangular face, which needs no split.
                    if (fc[2] == fc[3]) {
                        triangles[0][0] = &corners[fc[0]];
                        triangles[0][1] = &corners[fc[1]];
                        triangles[0][2] = &corners[fc[2]];
                    } else {
                        const Corner* q[4] = {&corners[fc[0]], &corners[fc[1]], &corners[fc[2]],
                                              &corners[fc[3]]};
                        SplitQuad(q, triangles);
                        triangleCount = 2;
                    }
                    for (int i = 0; i < triangleCount; ++i) {
                        const Corner* t[4] = {triangles[i][0], triangles[i][1], triangles[i][2],
                                              &centre};
                        CutTetrahedron(t, isoValues, out);
                    }
                }
            }
        }
    }
    return out;
}

std::vector<double> EvenIsoValues(int count, double min, double max) {
    std::vector<double> values;
    // Four values on 0 to 10 give 2, 4, 6, 8; a count of zero or less gives none.
    for (int i = 0; i < count; ++i) values.push_back(min + (i + 1) * (max - min) / (count + 1));
    return values;
}

bool ParseIsoValues(const std::string& text, std::vector<double>& values, std::string& problem) {
    // After a failure, values still holds the numbers read before the bad part.
    values.clear();
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) {
        // strtod sets errno on a range error but does not clear it, so an older error would
        // otherwise be blamed on this part.
        errno = 0;
        char* end = nullptr;
        const double value = std::strtod(part.c_str(), &end);
        // An empty part, as in "1,,2", needs its own test, since strtod stops at once on the
        // terminator and end looks correct. The finite test refuses "inf" and "nan", which strtod
        // accepts.
        if (part.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
            problem = "'" + part + "' is not a value; write V1,V2,...";
            return false;
        }
        values.push_back(value);
    }
    // getline gives no empty part after a final comma, so "1,2," is caught here. Testing values
    // first keeps back() from being called on empty text.
    if (values.empty() || text.back() == ',') {
        problem = "'" + text + "' holds no values; write V1,V2,...";
        return false;
    }
    return true;
}

}  // namespace corvane_view
