// Options that contradict each other, and options that do nothing in the combination given.
#ifndef CORVANE_VIEW_OPTION_COMBINATIONS_H
#define CORVANE_VIEW_OPTION_COMBINATIONS_H

#include "base/ViewerOptions.h"

#include <set>
#include <string>

namespace corvane_view {

// given holds the long names of the options on the command line ("--step"). Throws
// ViewerError(kExitUsage) for result options that contradict each other; adds one warning to
// options.warnings for each option that has no effect with the others.
void CheckCombinations(const std::set<std::string>& given, ViewerOptions& options);

}  // namespace corvane_view

#endif
