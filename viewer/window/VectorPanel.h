// The result panel's controls of a vector or tensor view: the component shown (through the
// scene's vector component) and the arrows.
#ifndef CORVANE_VIEW_VECTOR_PANEL_H
#define CORVANE_VIEW_VECTOR_PANEL_H

#include "base/ViewerOptions.h"
#include "input/ResultChoice.h"

namespace corvane_view {

// Edits the options for the result shown; true when one changed. Nothing for a scalar result.
bool VectorControls(const ResultChoice& result, ViewerOptions& edit);

}  // namespace corvane_view

#endif
