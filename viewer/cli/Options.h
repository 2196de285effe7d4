// The command line of corvane-view. Each option is declared once, with its default, the values
// it takes and its help; the parser and --help both read those declarations.
#ifndef CORVANE_VIEW_OPTIONS_H
#define CORVANE_VIEW_OPTIONS_H

#include "base/ViewerOptions.h"

#include <string>

namespace corvane_view {

// Parses argv. Throws ViewerError(kExitUsage) naming the option for an unknown option, a missing
// value or a value out of range, a second model file, and options that contradict each other
// (--no-result with another result, an item type both shown and hidden); options that do nothing
// together go to warnings. --help sets help and ends parsing.
ViewerOptions ParseOptions(int argc, const char* const* argv);

// Whether --name is an option of the command line, and whether it is a switch (takes no value).
bool IsOption(const std::string& name);
bool IsSwitchOption(const std::string& name);

// The usage text with every option.
std::string HelpText();

}  // namespace corvane_view

#endif
