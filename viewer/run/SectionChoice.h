// The slicing and iso-surface tools as the user writes them (the command line, the script),
// checked against the scene: whether it allows the tool for the result, and what the text asks.
#ifndef CORVANE_VIEW_SECTION_CHOICE_H
#define CORVANE_VIEW_SECTION_CHOICE_H

#include "drawing/SectionPlane.h"
#include "run/ViewerSession.h"

#include <string>
#include <vector>

namespace corvane_view {

// The planes of slicing texts (SlicePlanes.h), each appended. False, and why in problem, when
// the scene does not allow slicing or a text is none.
bool ChooseSlicePlanes(ViewerSession& session, const std::vector<std::string>& texts,
                       std::vector<SectionPlane>& planes, std::string& problem);

// The iso values of "V1,V2,..." or, when count is above 0, count values spread over the colour
// range. Values outside the result's range get a sentence each in warnings. False, and why in
// problem, when the scene does not allow iso-surfaces, there is no range or the text is none.
bool ChooseIsoValues(ViewerSession& session, const std::string& text, int count,
                     std::vector<double>& values, std::vector<std::string>& warnings,
                     std::string& problem);

}  // namespace corvane_view

#endif
