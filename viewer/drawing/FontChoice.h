// Which font file the picture's text is set in: the one the user gives, else the one fontconfig
// chooses for DejaVu Sans (or the nearest font it knows), else DejaVu Sans where Debian's
// fonts-dejavu-core installs it.
#ifndef CORVANE_VIEW_FONT_CHOICE_H
#define CORVANE_VIEW_FONT_CHOICE_H

#include <string>

namespace corvane_view {

// The family asked of fontconfig, and its file when fontconfig answers nothing.
constexpr const char* kDefaultFontFamily = "DejaVu Sans";
constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// requested when it is not empty (--font); else the default font's file.
std::string ChooseFontFile(const std::string& requested);

}  // namespace corvane_view

#endif
