// Slicing and iso-surfaces: the faces the slice planes cut through the volume elements and the
// iso-surfaces inside them (with the iso-lines on shells), built per meshset and drawn before
// the rest of the scene, which the section tool shows as its outline or transparent.
#ifndef CORVANE_VIEW_SECTION_TOOLS_H
#define CORVANE_VIEW_SECTION_TOOLS_H

#include "scene/SceneSection.h"

namespace corvane_view {

// Whether the meshset's slices and iso-surfaces show its result: it holds a valid result, the
// scene found a range, and its support table grants the entry (FunctionSlicing or
// FunctionIsoSurface).
bool ToolShowsResult(const CorvaneDrawIt::CCorvaneMeshsetBasic& meshset, const DrawContext& context,
                     CorvaneDrawIt::eFunctionSupportTable entry);

// Builds section.sliceFaces and section.isoFaces, one per meshset in walk order: slices of every
// visible meshset, iso-surfaces of the visible ones whose result they show.
void BuildSectionTools(ViewerScene& scene, const DrawContext& context, SceneSection& section);

// Slice faces unlit through the colour map (the no-value grey where a corner has no value; the
// neutral or model colour for meshsets without the result), iso-surfaces lit as the lighting
// says, each in its value's colour, and the iso-lines.
void DrawSectionTools(ViewerScene& scene, const DrawContext& context, const SceneSection& section,
                      DrawBackend& backend);

}  // namespace corvane_view

#endif
