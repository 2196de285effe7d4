// Text on the picture, rasterised by FreeType from a TrueType font and blended onto the image
// with the glyphs' coverage.
#ifndef CORVANE_VIEW_TEXT_RENDERER_H
#define CORVANE_VIEW_TEXT_RENDERER_H

#include "base/Image.h"

#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace corvane_view {

class TextRenderer {
public:
    // Opens the font; Ready() tells whether it could.
    explicit TextRenderer(const std::string& fontPath);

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

    struct LibraryCloser {
        void operator()(FT_LibraryRec_* library) const;
    };
    struct FaceCloser {
        void operator()(FT_FaceRec_* face) const;
    };
    // The face goes before the library that made it.
    std::unique_ptr<FT_LibraryRec_, LibraryCloser> m_library;
    std::unique_ptr<FT_FaceRec_, FaceCloser> m_face;
    std::string m_problem;
};

}  // namespace corvane_view

#endif
