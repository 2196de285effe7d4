/*
 * Turns a line of UTF-8 text into pen movements and, when an image is given, blended glyph pixels.
 * The constructor opens the FreeType library and then a face; if either step fails, m_face stays
 * null, a message is kept, and later calls measure 0 and draw nothing. Measuring and drawing share
 * one walk over the glyphs, so a measured width matches the line drawn at the same height.
 */
#include "drawing/TextRenderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace corvane_view {
namespace {

// The code points of a UTF-8 string; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        FcChar32 code = 0;
        const int length = FcUtf8ToUcs4(bytes + i, &code, static_cast<int>(text.size() - i));
        out.push_back(length > 0 ? static_cast<char32_t>(code) : U'\ufffd');
        // A malformed byte advances by one, so decoding resumes at the next byte and the loop
        // always ends.
        i += length > 0 ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

}  // namespace

void TextRenderer::LibraryCloser::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}
void TextRenderer::FaceCloser::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

TextRenderer::TextRenderer(const std::string& fontPath) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        m_problem = "FreeType could not be initialised";
        return;
    }
    // Owned before the face is opened, so the library is released even when the font fails to
    // open.
    m_library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        m_problem = "cannot open the font '" + fontPath + "'";
        return;
    }
    m_face.reset(face);
}

int TextRenderer::Measure(const std::string& text, int pixelHeight) {
    const unsigned char none[3] = {0, 0, 0};
    return Layout(nullptr, text, 0, 0, pixelHeight, none);
}

void TextRenderer::Draw(Image& image, const std::string& text, int x, int baseline, int pixelHeight,
                        const unsigned char rgb[3]) {
    Layout(&image, text, x, baseline, pixelHeight, rgb);
}

int TextRenderer::Layout(Image* image, const std::string& text, int x, int baseline,
                         int pixelHeight, const unsigned char rgb[3]) {
    if (m_face == nullptr) return 0;
    FT_Face face = m_face.get();
    // A width of 0 tells FreeType to use the height for both. The size stays set on the shared
    // face, so each call sets its own.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight)) != 0) return 0;
    const bool kerning = FT_HAS_KERNING(face);
    FT_UInt previous = 0;
    int penX = x;
    for (char32_t code : DecodeUtf8(text)) {
        const FT_UInt glyph = FT_Get_Char_Index(face, code);
        // Glyph 0 is the font's missing-glyph shape and takes no part in kerning; previous is also
        // 0 at the start of the line.
        if (kerning && previous != 0 && glyph != 0) {
            FT_Vector delta;
            if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &delta) == 0) {
                penX += static_cast<int>(delta.x >> 6);
            }
        }
        // A glyph that fails to load neither moves the pen nor replaces previous.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        if (image != nullptr) {
            const FT_Bitmap& bitmap = slot->bitmap;
            for (unsigned int row = 0; row < bitmap.rows; ++row) {
                for (unsigned int col = 0; col < bitmap.width; ++col) {
                    const int coverage = bitmap.buffer[row * bitmap.pitch + col];
                    // bitmap_top counts upward from the baseline while rows count downward: with
                    // baseline 100 and top 12, row 0 lands on y 88.
                    image->Blend(penX + slot->bitmap_left + static_cast<int>(col),
                                 baseline - slot->bitmap_top + static_cast<int>(row), rgb,
                                 coverage);
                }
            }
        }
        // Advances are in 64ths of a pixel, so 640 moves the pen by 10.
        penX += static_cast<int>(slot->advance.x >> 6);
        previous = glyph;
    }
    return penX - x;
}

}  // namespace corvane_view
