/*
 * Turns an item type code into a marker outline and rasterises such markers into an image. A code
 * is looked up in a table to give a shape, and the shape becomes a regular polygon of radius 1.
 * DrawGlyph scales that polygon twice, for rim and fill, and blends both into the picture by pixel
 * coverage. The scene painter uses the same outlines and rim radius to build triangles instead, so
 * a change to a shape here shows in both.
 */
#include "drawing/PointGlyphs.h"

#include <CorvaneDrawIt/ItemTypes.h>

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

using namespace CorvaneDrawIt;

struct GlyphRow {
    int itemTypeCode;
    GlyphShape shape;
};

// The first matching row wins. Two item types share Diamond, so a shape alone does not identify
// its type.
constexpr GlyphRow kGlyphs[] = {
    {CCorvaneMeltEntrance::kItemTypeCode, GlyphShape::TriangleDown},
    {CCorvaneSensorNode::kItemTypeCode, GlyphShape::Circle},
    {CCorvaneMeasureNode::kItemTypeCode, GlyphShape::Diamond},
    {CCorvaneGasInlet::kItemTypeCode, GlyphShape::TriangleUp},
    {CCorvaneValveGate::kItemTypeCode, GlyphShape::Hexagon},
    {CCorvaneAirTrap::kItemTypeCode, GlyphShape::Diamond},
};

std::vector<glm::dvec2> Regular(int corners, double startDegrees) {
    std::vector<glm::dvec2> outline;
    for (int i = 0; i < corners; ++i) {
        const double a = (startDegrees + 360.0 * i / corners) * M_PI / 180.0;
        outline.push_back({std::cos(a), std::sin(a)});
    }
    return outline;
}

bool Inside(const std::vector<glm::dvec2>& polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::dvec2 &a = polygon[i], &b = polygon[j];
        // Counts crossings of a ray towards larger x. The strict comparison on both ends counts a
        // corner lying at y once, and skips horizontal edges, so b.y - a.y is never zero here.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Fills the polygon (radius 1 outline) scaled to radius around (cx, cy), image y down, with
// 4 x 4 samples a pixel for smooth edges.
void FillPolygon(Image& image, const std::vector<glm::dvec2>& unit, double cx, double cy,
                 double radius, const Rgb& color) {
    std::vector<glm::dvec2> polygon;
    for (const glm::dvec2& p : unit) polygon.push_back({cx + radius * p.x, cy - radius * p.y});
    const int x0 = std::max(0, int(std::floor(cx - radius))), x1 = int(std::ceil(cx + radius));
    const int y0 = std::max(0, int(std::floor(cy - radius))), y1 = int(std::ceil(cy + radius));
    for (int y = y0; y <= y1 && y < image.height; ++y) {
        for (int x = x0; x <= x1 && x < image.width; ++x) {
            int hits = 0;
            for (int s = 0; s < 16; ++s) {
                // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in each direction.
                hits += Inside(polygon, x + (s % 4 + 0.5) / 4.0, y + (s / 4 + 0.5) / 4.0);
            }
            // Coverage becomes alpha: 16 hits give 255, 8 give 127.
            if (hits != 0) image.Blend(x, y, color.data(), hits * 255 / 16);
        }
    }
}

}  // namespace

double GlyphRimRadius(const std::vector<glm::dvec2>& outline, double radius, double width) {
    // An edge's distance from the centre is the corner radius times cos(pi / n), so the corners
    // must move out further than width. For a triangle, radius 7 and width 2 give 7 + 2 / 0.5 =
    // 11.
    return radius + width / std::cos(M_PI / static_cast<double>(outline.size()));
}

GlyphShape GlyphShapeOf(int itemTypeCode) {
    for (const GlyphRow& row : kGlyphs) {
        if (row.itemTypeCode == itemTypeCode) return row.shape;
    }
    return GlyphShape::Square;
}

std::vector<glm::dvec2> GlyphOutline(GlyphShape shape) {
    switch (shape) {
        case GlyphShape::TriangleDown:
            return Regular(3, -90.0);
        case GlyphShape::TriangleUp:
            return Regular(3, 90.0);
        case GlyphShape::Circle:
            return Regular(16, 0.0);
        case GlyphShape::Diamond:
            return Regular(4, 0.0);
        case GlyphShape::Square:
            return Regular(4, 45.0);
        case GlyphShape::Hexagon:
            return Regular(6, 0.0);
    }
    return Regular(4, 45.0);
}

void DrawGlyph(Image& image, GlyphShape shape, double x, double y, double radius, const Rgb& fill) {
    const std::vector<glm::dvec2> outline = GlyphOutline(shape);
    // The rim goes first because the fill is painted over its middle. Its width scales with the
    // radius: 14 gives 4.
    FillPolygon(image, outline, x, y,
                GlyphRimRadius(outline, radius, kGlyphOutline * radius / kGlyphRadius),
                kGlyphOutlineColor);
    FillPolygon(image, outline, x, y, radius, fill);
}

}  // namespace corvane_view
