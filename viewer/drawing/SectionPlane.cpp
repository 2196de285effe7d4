/*
 * Reads a section plane from text in either of two spellings and stores both as a unit normal and
 * an offset along it. ParseSectionPlane tries the axis form first, then point and normal; on
 * failure it fills problem and leaves plane untouched.
 */
#include "drawing/SectionPlane.h"

#include "drawing/Camera.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace corvane_view {
namespace {

bool ParseNumber(const std::string& text, double& value) {
    // strtod sets errno on a range error but does not clear it on success. Empty text needs its
    // own test below, because there end already points at the terminator, as after a full parse.
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && errno != ERANGE && std::isfinite(value);
}

bool ParseTriple(const std::string& text, double out[3]) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
    if (parts.size() != 3) return false;
    for (int k = 0; k < 3; ++k) {
        if (!ParseNumber(parts[k], out[k])) return false;
    }
    return true;
}

}  // namespace

bool ParseSectionPlane(const std::string& text, const BoundingBox& box, SectionPlane& plane,
                       std::string& problem) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        problem = "'" + text + "' is no plane; write AXIS:POSITION or X,Y,Z:NX,NY,NZ";
        return false;
    }
    const std::string left = text.substr(0, colon), right = text.substr(colon + 1);
    static const char kAxes[] = "xyz";
    if (left.size() == 1 && std::string(kAxes).find(std::tolower(left[0])) != std::string::npos) {
        const int axis = static_cast<int>(std::string(kAxes).find(std::tolower(left[0])));
        const bool percent = !right.empty() && right.back() == '%';
        double position = 0.0;
        if (!ParseNumber(percent ? right.substr(0, right.size() - 1) : right, position)) {
            problem = "'" + right + "' is not a position";
            return false;
        }
        if (percent) {
            // Percentages run along the box and are not clamped: 25% between 10 and 50 gives 20,
            // and 150% gives 70, outside it.
            position = box.min[axis] + position / 100.0 * (box.max[axis] - box.min[axis]);
        }
        plane = SectionPlane{};
        for (int k = 0; k < 3; ++k) plane.normal[k] = k == axis ? 1.0 : 0.0;
        plane.offset = position;
        return true;
    }
    double point[3], normal[3];
    if (!ParseTriple(left, point) || !ParseTriple(right, normal)) {
        problem = "'" + text + "' is no plane; write AXIS:POSITION or X,Y,Z:NX,NY,NZ";
        return false;
    }
    const double length =
        std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (!(length > 1e-12)) {
        problem = "the plane's normal has no length";
        return false;
    }
    // The offset is the point's projection on the unit normal: 0,0,5:0,0,2 gives normal (0, 0, 1)
    // and offset 5.
    plane.offset = 0.0;
    for (int k = 0; k < 3; ++k) {
        plane.normal[k] = normal[k] / length;
        plane.offset += plane.normal[k] * point[k];
    }
    return true;
}

int SectionAxis(const SectionPlane& plane) {
    for (int axis = 0; axis < 3; ++axis) {
        // The exact comparison works for the axis form, which stores 1.0 itself. A component of -1
        // reports the same axis, so the direction is lost.
        if (std::fabs(plane.normal[axis]) == 1.0) return axis;
    }
    return -1;
}

}  // namespace corvane_view
