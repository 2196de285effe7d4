// How the script's "set OPTION [VALUE]" edits the command line the window's settings are read
// from, so that a later setting wins over an earlier one: a result source replaces the earlier
// one, "show"/"hide" take their item types out of the other list, a switch takes "on" or "off",
// and "default" takes an option back to its default. Options that cannot change in a running
// window are refused with the reason.
#ifndef CORVANE_VIEW_SCRIPT_SETTING_H
#define CORVANE_VIEW_SCRIPT_SETTING_H

#include <string>
#include <vector>

namespace corvane_view {

// Why --name cannot change in a running window; null when it can.
const char* NotLiveReason(const std::string& name);
// The options that cannot change live, "--a, --b, ...", for messages and documentation.
std::string NotLiveOptionList();

// The command line with "--name values" applied over it. Throws ViewerError(kExitUsage) for an
// unknown option, one that cannot change live, or a switch given a value other than on or off.
std::vector<std::string> WithSetting(const std::vector<std::string>& commandLine,
                                     const std::string& name,
                                     const std::vector<std::string>& values);

}  // namespace corvane_view

#endif
