/*
 * Cuts the scene with the section plane and draws a whole frame in a fixed order.
 * BuildSceneSection fills one cap per scene entry, and the drawing code pairs caps with meshsets
 * again by walk index alone, so it must run before a frame is drawn. DrawSceneContent then draws
 * the slices and iso-surfaces, the scene under the clip plane, the caps that close the cut, the
 * arrows and the outline, and at the end the overlay batches held in the context.
 */
#include "scene/SceneSection.h"

#include "drawing/ColorMap.h"
#include "drawing/FillingFront.h"
#include "drawing/GlHeaders.h"
#include "drawing/MeshsetPainter.h"
#include "drawing/TubeSectionCap.h"
#include "host/HostMeshDatabase.h"
#include "scene/SceneArrows.h"
#include "scene/SectionTools.h"
#include "scene/ViewerScene.h"

#include <cmath>

namespace corvane_view {

void BuildSceneSection(ViewerScene& scene, const DrawContext& context, SceneSection& section) {
    const std::vector<ViewerScene::Entry> entries = scene.Entries();
    // Resetting before the active test drops the caps of an earlier plane; hidden meshsets keep
    // the empty cap set here.
    section.caps.assign(entries.size(), SectionCap{});
    // Runs before the active test because slices and iso-surfaces do not depend on the clipping
    // plane; after the return they would be missing whenever clipping is off.
    BuildSectionTools(scene, context, section);
    if (!section.active) return;
    const HostMeshDatabase* database = context.database;
    const NodeLookup nodes = [database](unsigned int node) {
        return database->NodeCoordinates(node);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CorvaneDrawIt::CCorvaneMeshsetBasic& meshset = *entries[i].meshset;
        if (!meshset.GetVisibility()) continue;
        ShapeLists lists{};
        for (int shape = 0; shape < kShapeCount; ++shape) {
            lists[shape] = meshset.GetConnectivityPtr(kShapes[shape].entityType);
        }
        section.caps[i] = BuildSectionCap(lists, nodes, meshset.GetResultValuePtr(), section.plane);
        // Tubes are cut apart from the element lists but share the meshset's cap, so this comes
        // second: the assignment above would overwrite their triangles.
        AppendTubeSectionCap(entries[i].ops->drawData(entries[i].meshset).tubes, nodes,
                             meshset.GetResultValuePtr(), section.plane, section.caps[i]);
    }
}

void EnableSectionClip(const SceneSection& section) {
    if (!section.active) return;
    // OpenGL keeps the side where the equation is positive: the side away from the normal.
    const GLdouble equation[4] = {-section.plane.normal[0], -section.plane.normal[1],
                                  -section.plane.normal[2], section.plane.offset};
    // With normal (0, 0, 1) and offset 5 the equation is (0, 0, -1, 5): z = 3 gives 2 and stays, z
    // = 7 gives -2 and is cut away. OpenGL transforms the equation by the modelview matrix current
    // at this call, not at drawing time.
    glClipPlane(GL_CLIP_PLANE0, equation);
    glEnable(GL_CLIP_PLANE0);
}

void DisableSectionClip() { glDisable(GL_CLIP_PLANE0); }

void DrawSectionCaps(ViewerScene& scene, const DrawContext& context, const SceneSection& section,
                     DrawBackend& backend) {
    if (!section.active) return;
    const std::vector<ViewerScene::Entry> entries = scene.Entries();
    float normal[3];
    for (int k = 0; k < 3; ++k) normal[k] = static_cast<float>(section.plane.normal[k]);
    const Rgb noValue = context.colorMap.NoValueColor();
    const unsigned char white[3] = {255, 255, 255};  // modulated by the colour-map texture
    for (std::size_t i = 0; i < entries.size() && i < section.caps.size(); ++i) {
        const SectionCap& cap = section.caps[i];
        if (cap.TriangleCount() == 0) continue;
        CorvaneDrawIt::CCorvaneMeshsetBasic& meshset = *entries[i].meshset;
        const bool result = ShowsResult(meshset, context);
        // Without the result, the cut takes the colour of the meshset's faces: never a band's.
        unsigned char model[3];
        ModelColor(meshset, context, result, model);
        // Unlit, so that the cut shows the result's colours as the legend does.
        DrawBatch faces, unvalued;
        faces.lit = false;
        unvalued.lit = false;
        faces.textured = result;
        for (std::size_t t = 0; t < cap.TriangleCount(); ++t) {
            bool showable = true;
            for (int c = 0; c < 3; ++c)
                showable = showable && IsShowableValue(cap.values[3 * t + c]);
            // One corner without a showable value moves the whole triangle to the
            // untextured-colour batch, since a texture coordinate interpolated from that corner
            // would show a false result. Without a result, corner values do not matter and
            // everything goes to faces.
            DrawBatch& target = result && !showable ? unvalued : faces;
            const unsigned char* rgb = !result ? model : showable ? white : noValue.data();
            for (int c = 0; c < 3; ++c) {
                BatchVertex v{};
                for (int k = 0; k < 3; ++k) {
                    v.position[k] = static_cast<float>(cap.positions[9 * t + 3 * c + k]);
                    v.normal[k] = normal[k];
                    v.color[k] = rgb[k];
                }
                v.color[3] = 255;
                v.texCoord = result ? context.colorMap.TexCoord(cap.values[3 * t + c],
                                                                context.rangeMin, context.rangeMax)
                                    : 0.0f;
                target.vertices.push_back(v);
            }
        }
        backend.Draw(faces);
        backend.Draw(unvalued);
    }
}

void DrawSceneContent(ViewerScene& scene, const DrawContext& context, const SceneSection& section,
                      bool gpu) {
    context.overlays.clear();
    BeginFillingFront(context);
    DrawBackend* tools = gpu ? context.gpu : context.immediate;
    // Drawn before the clip plane is enabled, so slices and iso-surfaces stay whole on both sides
    // of it.
    if (tools != nullptr) DrawSectionTools(scene, context, section, *tools);
    EnableSectionClip(section);
    scene.DrawAll(gpu);
    // Off again before the caps, which lie in the plane itself: there the clip equation is about
    // zero, and rounding would decide which parts of them survive.
    DisableSectionClip();
    DrawBackend* backend = gpu ? context.gpu : context.immediate;
    if (backend != nullptr) DrawSectionCaps(scene, context, section, *backend);
    if (backend != nullptr) DrawSceneArrows(scene, context, *backend);
    if (backend != nullptr) DrawUndeformedOutline(scene, context, *backend);
    EndFillingFront();
    // The markers last, over the part they lie on.
    if (backend != nullptr) {
        for (const DrawBatch& batch : context.overlays) backend->Draw(batch);
    }
    context.overlays.clear();
}

}  // namespace corvane_view
