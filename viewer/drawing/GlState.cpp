/*
 * Sets the fixed-function OpenGL state for a frame and for each batch in it. BeginFrame clears,
 * then fixes the light and loads the camera; ApplyBatchState sets both the on and the off side of
 * its switches, so batches can follow one another in any order without inheriting state.
 * ResetBatchState then turns the switches back to a plain, unlit state.
 */
#include "drawing/GlState.h"

#include "drawing/GlHeaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace corvane_view {
namespace {

// A head light from the upper left of the viewer, in eye space.
constexpr GLfloat kLightDirection[4] = {-0.35f, 0.45f, 1.0f, 0.0f};
// Soft: a face turned away from the light keeps 62 % of its colour, so that lit colours stay
// close to the legend's (a stronger light turns a yellow band olive on the side faces).
constexpr GLfloat kLightAmbient[4] = {0.62f, 0.62f, 0.62f, 1.0f};
// Added to the ambient 0.62, a face square to the light reaches 1.02, which clamps to its full
// colour.
constexpr GLfloat kLightDiffuse[4] = {0.40f, 0.40f, 0.40f, 1.0f};
constexpr GLfloat kLightSpecular[4] = {0.08f, 0.08f, 0.08f, 1.0f};
constexpr GLfloat kMaterialSpecular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr GLfloat kMaterialShininess = 32.0f;
// Zero replaces OpenGL's default global ambient of 0.2, which would add to the light's own 0.62.
constexpr GLfloat kSceneAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void BeginFrame(const FrameSetup& setup) {
    glViewport(0, 0, setup.frameWidth, setup.frameHeight);
    // glClear respects the scissor box, so a leftover one would leave part of the frame uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(setup.background[0] / 255.0f, setup.background[1] / 255.0f,
                 setup.background[2] / 255.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(setup.viewportX, setup.viewportY, setup.viewportWidth, setup.viewportHeight);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_NORMALIZE);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();  // the light is fixed to the viewer
    // OpenGL transforms the position by the model-view matrix current at this call, so this must
    // come before the camera's matrix is loaded. The w of 0 makes it a direction.
    glLightfv(GL_LIGHT0, GL_POSITION, kLightDirection);
    glLightfv(GL_LIGHT0, GL_AMBIENT, kLightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kLightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, kLightSpecular);
    glEnable(GL_LIGHT0);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kSceneAmbient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);  // shells are seen from both sides
    // The highlight is added after texturing, so the colour map does not tint it.
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kMaterialSpecular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, kMaterialShininess);

    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(glm::value_ptr(setup.camera.projection));
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(glm::value_ptr(setup.camera.modelView));
}

void ApplyBatchState(const DrawBatch& batch, unsigned int colorMapTexture) {
    if (batch.lit) {
        glEnable(GL_LIGHTING);
        // Makes the vertex colour the ambient and diffuse material; without it lighting would
        // ignore the batch's colours.
        glEnable(GL_COLOR_MATERIAL);
    } else {
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
    }
    if (batch.textured) {
        glEnable(GL_TEXTURE_1D);
        glBindTexture(GL_TEXTURE_1D, colorMapTexture);
    } else {
        glDisable(GL_TEXTURE_1D);
    }
    if (batch.blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    if (batch.faceOffset != 0.0f) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // A positive offset moves faces away from the viewer; the factor part grows with the
        // face's slope, where depth changes fastest across a pixel.
        glPolygonOffset(batch.faceOffset, batch.faceOffset);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    if (batch.overlay) {
        // With the depth test off, OpenGL writes no depth either, whatever the depth mask says.
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
    }
    // Both are set without asking the mode, since only the matching one has an effect; a size of 0
    // or less is an OpenGL error.
    glLineWidth(batch.size);
    glPointSize(batch.size);
}

unsigned int GlModeOf(BatchMode mode) {
    switch (mode) {
        case BatchMode::Triangles:
            return GL_TRIANGLES;
        case BatchMode::Lines:
            return GL_LINES;
        case BatchMode::Points:
            return GL_POINTS;
    }
    return GL_POINTS;
}

void ResetBatchState() {
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_TEXTURE_1D);
    glBindTexture(GL_TEXTURE_1D, 0);
    glDisable(GL_BLEND);
    // glClear writes depth only while this mask is on, so a blended last batch must not leave it
    // off for the next BeginFrame.
    glDepthMask(GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace corvane_view
