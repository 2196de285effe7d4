// An opaque colour, one byte a channel: model colours, the background, the colour map's bands.
#ifndef CORVANE_VIEW_RGB_H
#define CORVANE_VIEW_RGB_H

#include <array>

namespace corvane_view {

using Rgb = std::array<unsigned char, 3>;

}  // namespace corvane_view

#endif
