// One draw call's worth of vertices and the state it is drawn with. The painter builds batches
// from a meshset's surface; the immediate-mode and the vertex-buffer backends draw the same
// batch, so that the two paths differ only in how the vertices reach OpenGL.
#ifndef CORVANE_VIEW_DRAW_BATCH_H
#define CORVANE_VIEW_DRAW_BATCH_H

#include <vector>

namespace corvane_view {

enum class BatchMode { Triangles, Lines, Points };

struct BatchVertex {
    float position[3];
    float normal[3];
    unsigned char color[4];
    float texCoord;  // position in the colour map, 0 to 1, for textured batches
};

struct DrawBatch {
    BatchMode mode = BatchMode::Triangles;
    bool lit = true;        // lighting on (faces) or off (lines, points)
    bool textured = false;  // coloured by the colour-map texture instead of the vertex colour
    bool blended = false;   // alpha blending, no depth writes (transparent faces)
    // How far faces are pushed back (glPolygonOffset factor and units), so that edges drawn on
    // them stay visible; 0 for none.
    float faceOffset = 0.0f;
    float size = 1.0f;     // line width or point size in pixels
    bool overlay = false;  // drawn over everything before it, without the depth test (markers)
    std::vector<BatchVertex> vertices;
};

// Draws batches: one implementation per drawing path.
class DrawBackend {
public:
    virtual void Draw(const DrawBatch& batch) = 0;

protected:
    ~DrawBackend() {}
};

}  // namespace corvane_view

#endif
