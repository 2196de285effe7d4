// The marks of point items (melt entrances, sensors and the other node meshsets): one shape per
// item type, filled and outlined so that it stands out on any background and band colour, at a
// constant size on screen, and never coloured like a value. The painter draws them over the
// part; the picture's key shows each shape drawn with its item type's name.
#ifndef CORVANE_VIEW_POINT_GLYPHS_H
#define CORVANE_VIEW_POINT_GLYPHS_H

#include "base/Image.h"
#include "base/Rgb.h"

#include <glm/vec2.hpp>

#include <vector>

namespace corvane_view {

enum class GlyphShape { TriangleDown, Circle, Diamond, Square, TriangleUp, Hexagon };

// The shape of an item type's points: the entrance points down (melt goes in), sensors are
// circles; item types without a shape of their own are squares.
GlyphShape GlyphShapeOf(int itemTypeCode);
// The outline of a shape around its centre, radius 1, counter-clockwise, y up.
std::vector<glm::dvec2> GlyphOutline(GlyphShape shape);

// The radius of the outline around a shape of the radius, so that it is width wide across the
// shape's edges (not only at its corners).
double GlyphRimRadius(const std::vector<glm::dvec2>& outline, double radius, double width);

// Sizes in output pixels: the radius of the fill and the outline's width around it.
constexpr double kGlyphRadius = 7.0;
constexpr double kGlyphOutline = 2.0;
// The fill while a result is shown (white is no band of the colour map) and the outline.
constexpr Rgb kGlyphFillOverResult{{255, 255, 255}};
constexpr Rgb kGlyphOutlineColor{{20, 22, 28}};

// Draws a glyph into a picture centred at (x, y), with the outline, for the key.
void DrawGlyph(Image& image, GlyphShape shape, double x, double y, double radius, const Rgb& fill);

}  // namespace corvane_view

#endif
