#include "drawing/Camera.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

// z is up; the front view looks along +y.
constexpr ViewPreset kViewPresets[] = {
    {"iso", {1.0, -1.0, 0.9}, {0.0, 0.0, 1.0}},     {"iso-back", {-1.0, 1.0, 0.9}, {0.0, 0.0, 1.0}},
    {"front", {0.0, -1.0, 0.0}, {0.0, 0.0, 1.0}},   {"back", {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}},
    {"left", {-1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},    {"right", {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},
    {"side", {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},     {"top", {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0}},
    {"bottom", {0.0, 0.0, -1.0}, {0.0, -1.0, 0.0}},
};

struct V3 {
    double x, y, z;
};
V3 Normalized(V3 a) {
    const double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return l > 0.0 ? V3{a.x / l, a.y / l, a.z / l} : V3{0.0, 0.0, 1.0};
}
V3 Cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

const ViewPreset* ViewPresetsBegin() { return kViewPresets; }
const ViewPreset* ViewPresetsEnd() {
    return kViewPresets + sizeof(kViewPresets) / sizeof(kViewPresets[0]);
}

const ViewPreset* FindViewPreset(const std::string& name) {
    for (const ViewPreset* p = ViewPresetsBegin(); p != ViewPresetsEnd(); ++p) {
        if (name == p->name) return p;
    }
    return nullptr;
}

std::string ViewPresetNameList() {
    std::string list;
    for (const ViewPreset* p = ViewPresetsBegin(); p != ViewPresetsEnd(); ++p) {
        if (!list.empty()) list += ", ";
        list += p->name;
    }
    return list;
}

CameraMatrices FitCamera(const ViewPreset& view, const BoundingBox& box,
                         const std::vector<const double*>& points, double aspect, double margin) {
    const V3 w = Normalized({view.toCamera[0], view.toCamera[1], view.toCamera[2]});
    const V3 u = Normalized(Cross({view.up[0], view.up[1], view.up[2]}, w));
    const V3 v = Cross(w, u);

    // Extents in camera axes: the box's corners, then the points across the view.
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    auto take = [&](const V3& p, int firstAxis) {
        const double c[3] = {Dot(p, u), Dot(p, v), Dot(p, w)};
        for (int k = firstAxis; k < 3; ++k) {
            lo[k] = std::min(lo[k], c[k]);
            hi[k] = std::max(hi[k], c[k]);
        }
    };
    for (int corner = 0; corner < 8; ++corner) {
        take({(corner & 1) ? box.max[0] : box.min[0], (corner & 2) ? box.max[1] : box.min[1],
              (corner & 4) ? box.max[2] : box.min[2]},
             points.empty() ? 0 : 2);
    }
    for (const double* p : points) {
        if (p != nullptr && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2])) {
            take({p[0], p[1], p[2]}, 0);
        }
    }
    if (hi[0] < lo[0]) {  // no finite point: frame the box
        for (int corner = 0; corner < 8; ++corner) {
            take({(corner & 1) ? box.max[0] : box.min[0], (corner & 2) ? box.max[1] : box.min[1],
                  (corner & 4) ? box.max[2] : box.min[2]},
                 0);
        }
    }
    double width = std::max(hi[0] - lo[0], 1e-9);
    double height = std::max(hi[1] - lo[1], 1e-9);
    if (width / height > aspect) {
        height = width / aspect;
    } else {
        width = height * aspect;
    }
    width *= 1.0 + 2.0 * margin;
    height *= 1.0 + 2.0 * margin;
    const double depth = std::max(hi[2] - lo[2], 1e-9);
    const double pad = 0.1 * depth + 0.01 * std::max(width, height);

    // Eye: in front of the box along w, centred on the box's projection.
    const double eu = 0.5 * (lo[0] + hi[0]), ev = 0.5 * (lo[1] + hi[1]), ew = hi[2] + pad;
    CameraMatrices m;
    const double eye[3] = {eu, ev, ew};
    std::fill(m.modelView, m.modelView + 16, 0.0);
    for (int row = 0; row < 3; ++row) {
        m.modelView[0 + row] = row == 0 ? u.x : row == 1 ? v.x : w.x;
        m.modelView[4 + row] = row == 0 ? u.y : row == 1 ? v.y : w.y;
        m.modelView[8 + row] = row == 0 ? u.z : row == 1 ? v.z : w.z;
        m.modelView[12 + row] = -eye[row];
    }
    m.modelView[15] = 1.0;

    const double l = -0.5 * width, r = 0.5 * width, b = -0.5 * height, t = 0.5 * height;
    const double n = 0.5 * pad, f = depth + 2.0 * pad;
    std::fill(m.projection, m.projection + 16, 0.0);
    m.projection[0] = 2.0 / (r - l);
    m.projection[5] = 2.0 / (t - b);
    m.projection[10] = -2.0 / (f - n);
    m.projection[12] = -(r + l) / (r - l);
    m.projection[13] = -(t + b) / (t - b);
    m.projection[14] = -(f + n) / (f - n);
    m.projection[15] = 1.0;

    m.viewDirection[0] = -w.x;
    m.viewDirection[1] = -w.y;
    m.viewDirection[2] = -w.z;
    return m;
}

}  // namespace corvane_view
