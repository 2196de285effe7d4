// The names the command line, the window's panel, the script's "set" and the report give the
// colour scale's settings.
#ifndef CORVANE_VIEW_COLOR_SCALE_NAMES_H
#define CORVANE_VIEW_COLOR_SCALE_NAMES_H

#include "base/ColorScale.h"
#include "base/SettingNames.h"

namespace corvane_view {

inline constexpr NamedValue<ColorMapKind> kColorMapNames[] = {{"rainbow", ColorMapKind::Rainbow},
                                                              {"viridis", ColorMapKind::Viridis},
                                                              {"grey", ColorMapKind::Grey}};
inline constexpr NamedValue<bool> kMapDirectionNames[] = {{"normal", false}, {"reversed", true}};
inline constexpr NamedValue<bool> kScaleStyleNames[] = {{"banded", false}, {"continuous", true}};
inline constexpr NamedValue<bool> kScaleSpacingNames[] = {{"linear", false}, {"log", true}};

}  // namespace corvane_view

#endif
