/*
 * Builds the frame's colour-map texture on the CPU, uploads it, and switches the alpha test that
 * hides its cut texels. The upload runs with the context's range and time already set; faces are
 * then drawn between BeginFillingFront and EndFillingFront.
 */
#include "drawing/FillingFront.h"

#include "drawing/GlHeaders.h"

#include <vector>

namespace corvane_view {
unsigned int UploadFrameColorMap(unsigned int texture, const DrawContext& context) {
    const ColorMap& map = context.colorMap;
    // Under the animation a texel shows only where the melt has reached: the under-range texel
    // always, the body up to the front, the over-range texel once the time passes the range.
    const double cut = map.Position(context.animationTime, context.rangeMin, context.rangeMax);
    // Position clamps to 1, so the cut alone cannot tell when the time has passed the range; this
    // flag also decides the over-range texel.
    const bool all = !context.animating || context.animationTime >= context.rangeMax;
    std::vector<unsigned char> texels;
    auto add = [&texels](const Rgb& c, bool reached) {
        texels.insert(texels.end(),
                      {c[0], c[1], c[2], static_cast<unsigned char>(reached ? 255 : 0)});
    };
    add(map.Under(), true);
    for (int i = 0; i < map.BodyTexels(); ++i) {
        // A texel shows once the front reaches its centre: with 4 body texels and a cut of 0.5,
        // the centres 0.125 and 0.375 show, 0.625 and 0.875 do not.
        add(map.BodyTexel(i), all || (i + 0.5) / map.BodyTexels() <= cut);
    }
    add(map.Over(), all);
    GLuint name = texture;
    if (name == 0) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_1D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Coordinates at the ends stay on the under- and over-range texels instead of wrapping to the
    // opposite one.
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
    // Fragments with alpha 0 are discarded before the depth write, so the cut part of a face does
    // not hide what lies behind it.
    glAlphaFunc(GL_GREATER, 0.0f);
}

void EndFillingFront() { glDisable(GL_ALPHA_TEST); }

}  // namespace corvane_view
