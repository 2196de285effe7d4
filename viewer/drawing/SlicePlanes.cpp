/*
 * Sorts the text into one of three forms by its first characters and appends the planes it gives.
 * A free plane and each position of a list go through ParseSectionPlane, which also words their
 * problems; only the # form computes its planes here. A list is appended as it is read, so planes
 * before a bad position stay in the vector when the result is false.
 */
#include "drawing/SlicePlanes.h"

#include "drawing/Camera.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace corvane_view {

bool ParseSlicePlanes(const std::string& text, const BoundingBox& box,
                      std::vector<SectionPlane>& planes, std::string& problem) {
    const std::string kForms = "; write AXIS:POS[,POS...], AXIS:#COUNT or X,Y,Z:NX,NY,NZ";
    const std::size_t colon = text.find(':');
    const bool axisForm = colon == 1 && std::string("xyzXYZ").find(text[0]) != std::string::npos;
    if (!axisForm) {  // one free plane, or a mistake ParseSectionPlane names
        SectionPlane plane;
        if (!ParseSectionPlane(text, box, plane, problem)) {
            if (colon == std::string::npos) problem = "'" + text + "' is no slicing" + kForms;
            return false;
        }
        planes.push_back(plane);
        return true;
    }
    const std::string axis = text.substr(0, 1), right = text.substr(2);
    if (!right.empty() && right[0] == '#') {
        const std::string digits = right.substr(1);
        char* end = nullptr;
        const long count = std::strtol(digits.c_str(), &end, 10);
        // Text after the number leaves end short of the terminator, and a number too big for long
        // comes back as its largest value, above the limit.
        if (digits.empty() || *end != '\0' || count < 1 || count > kMaxSlicePlanes) {
            problem = "'" + right + "' is no plane count; write #1 to #" +
                      std::to_string(kMaxSlicePlanes);
            return false;
        }
        const int a = static_cast<int>(std::string("xyz").find(std::tolower(text[0])));
        for (long i = 0; i < count; ++i) {
            SectionPlane plane;
            for (int k = 0; k < 3; ++k) plane.normal[k] = k == a ? 1.0 : 0.0;
            // Dividing by count + 1 keeps the planes off the box's faces: #4 on a box from 0 to 10
            // gives 2, 4, 6 and 8.
            plane.offset =
                box.min[a] + double(i + 1) / double(count + 1) * (box.max[a] - box.min[a]);
            planes.push_back(plane);
        }
        return true;
    }
    std::stringstream stream(right);
    int given = 0;
    for (std::string position; std::getline(stream, position, ',');) {
        SectionPlane plane;
        if (!ParseSectionPlane(axis + ":" + position, box, plane, problem)) return false;
        if (++given > kMaxSlicePlanes) {
            problem = "more than " + std::to_string(kMaxSlicePlanes) + " planes";
            return false;
        }
        planes.push_back(plane);
    }
    // getline yields no empty last piece, so the comma ending "10," is looked for here; given == 0
    // comes first because back() needs a non-empty string.
    if (given == 0 || right.back() == ',') {
        problem = "'" + text + "' names no position" + kForms;
        return false;
    }
    return true;
}

}  // namespace corvane_view
