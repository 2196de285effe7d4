/*
 * Builds the one-dimensional texture that result faces are coloured from, and switches the alpha
 * test that cuts it during the animation. UploadFrameColorMap writes alpha 0 above the cut, and
 * BeginFillingFront makes OpenGL drop the fragments that get it, so the cut shows only when both
 * are used. EndFillingFront needs no context, because disabling a test that is already off does
 * nothing.
 */
#include "drawing/FillingFront.h"

#include "drawing/GlHeaders.h"

#include <vector>

namespace corvane_view {
namespace {

constexpr int kFrontResolution = 1024;  // texels of the cut map: the front's step is 1/1024

}  // namespace

unsigned int UploadFrameColorMap(unsigned int texture, const DrawContext& context) {
    const ColorMap& map = context.colorMap;
    std::vector<unsigned char> texels;
    if (context.animating) {
        const double cut =
            ColorMap::Position(context.animationTime, context.rangeMin, context.rangeMax);
        for (int i = 0; i < kFrontResolution; ++i) {
            // The centre of the texel: with the cut at 0.5, texel 511 (0.4995) is kept and texel
            // 512 (0.5005) is cut.
            const double position = (i + 0.5) / kFrontResolution;
            const Rgb& c = map.At(position);
            // At the end of the range every texel is kept; a single-value range has its Position
            // at 0.5, which alone would still cut the upper half.
            const bool reached = context.animationTime >= context.rangeMax || position <= cut;
            texels.insert(texels.end(),
                          {c[0], c[1], c[2], static_cast<unsigned char>(reached ? 255 : 0)});
        }
    } else {
        for (int b = 0; b < map.Bands(); ++b) {
            const Rgb& c = map.Band(b);
            texels.insert(texels.end(), {c[0], c[1], c[2], 255});
        }
    }
    GLuint name = texture;
    if (name == 0) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_1D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, static_cast<GLsizei>(texels.size() / 4), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texels.data());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_1D, 0);
    return name;
}

void BeginFillingFront(const DrawContext& context) {
    if (!context.animating) return;
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
}

void EndFillingFront() { glDisable(GL_ALPHA_TEST); }

}  // namespace corvane_view
