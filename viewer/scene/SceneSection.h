// The section tool's state for a frame: whether a plane cuts the model, the plane, and the cut
// face of every meshset (in the scene's walk order), rebuilt when the plane or the visibility
// changes.
#ifndef CORVANE_VIEW_SCENE_SECTION_H
#define CORVANE_VIEW_SCENE_SECTION_H

#include "drawing/IsoSurface.h"
#include "drawing/SectionCap.h"
#include "drawing/SectionPlane.h"

#include <vector>

namespace corvane_view {

class ViewerScene;
struct DrawContext;
class DrawBackend;

struct SceneSection {
    bool active = false;
    SectionPlane plane;
    std::vector<SectionCap> caps;  // one per meshset, in the order of ViewerScene::Entries
    // Slicing: the planes, and per meshset the faces they cut through its volume elements.
    std::vector<SectionPlane> slices;
    std::vector<SectionCap> sliceFaces;
    // Iso-surfaces: the values, and per meshset the surfaces and the iso-lines of its shells.
    std::vector<double> isoValues;
    std::vector<IsoGeometry> isoFaces;
};

// Cuts every visible meshset with the plane (hidden ones get an empty cap), and builds the
// slices and iso-surfaces of the meshsets the scene allows them for.
void BuildSceneSection(ViewerScene& scene, const DrawContext& context, SceneSection& section);

// Turns the plane on as OpenGL's first clip plane; the model matrix must be loaded.
void EnableSectionClip(const SceneSection& section);
void DisableSectionClip();

// Draws the caps: the result through the colour map for meshsets that show it, the model
// colour otherwise.
void DrawSectionCaps(ViewerScene& scene, const DrawContext& context, const SceneSection& section,
                     DrawBackend& backend);

// Draws the scene through one path as a frame shows it: cut by the section (with its caps) and
// cut at the melt front while the filling animation runs.
void DrawSceneContent(ViewerScene& scene, const DrawContext& context, const SceneSection& section,
                      bool gpu);

}  // namespace corvane_view

#endif
