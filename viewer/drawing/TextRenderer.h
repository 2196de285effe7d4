// Text on the picture, rasterised by FreeType from a TrueType font (DejaVu Sans by default) and
// blended onto the image with the glyphs' coverage.
#ifndef CORVANE_VIEW_TEXT_RENDERER_H
#define CORVANE_VIEW_TEXT_RENDERER_H

#include "output/Image.h"

#include <string>

namespace corvane_view {

// The font of Debian's fonts-dejavu-core package.
constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextRenderer {
public:
    // Opens the font; Ready() tells whether it could.
    explicit TextRenderer(const std::string& fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool Ready() const { return m_face != nullptr; }
    // Why the font could not be opened.
    const std::string& Problem() const { return m_problem; }

    // Width in pixels of a line of text at a pixel height.
    int Measure(const std::string& text, int pixelHeight);
    // Draws a line of UTF-8 text with its baseline at y, starting at x.
    void Draw(Image& image, const std::string& text, int x, int baseline, int pixelHeight,
              const unsigned char rgb[3]);

private:
    // Walks the glyphs of a line; draws them when image is not null. Returns the advance.
    int Layout(Image* image, const std::string& text, int x, int baseline, int pixelHeight,
               const unsigned char rgb[3]);

    void* m_library = nullptr;  // FT_Library
    void* m_face = nullptr;     // FT_Face
    std::string m_problem;
};

}  // namespace corvane_view

#endif
