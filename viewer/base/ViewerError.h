// The one exception type of the viewer: a message for the user and the exit code it ends with.
// Everything the viewer cannot go on with (a bad option, an unreadable file, an unknown group
// name, a result that does not fit the mesh) is thrown as this and reported by main.
#ifndef CORVANE_VIEW_VIEWER_ERROR_H
#define CORVANE_VIEW_VIEWER_ERROR_H

#include <stdexcept>
#include <string>

namespace corvane_view {

// Exit codes of corvane-view.
enum ExitCode : int {
    kExitSuccess = 0,
    kExitUsage = 1,
    kExitInput = 2,
    kExitRender = 3,
    kExitFailure = 4,
    kExitScript = 5
};

// What each exit code means, as --help and the documentation say it.
struct ExitCodeMeaning {
    ExitCode code;
    const char* meaning;
};

constexpr ExitCodeMeaning kExitCodeMeanings[] = {
    {kExitSuccess, "success"},
    {kExitUsage, "a bad option: unknown, without its value, or out of range"},
    {kExitInput,
     "a bad input: a missing or unreadable file, a file gmsh cannot read or mesh, an unknown "
     "group name, a result that does not fit the mesh"},
    {kExitRender, "no offscreen context, or the picture could not be written"},
    {kExitFailure, "anything unexpected (out of memory, for example)"},
    {kExitScript,
     "a --script command that cannot run or does not parse: FILE:LINE names it, and the rest of "
     "the script is not run"},
};
static_assert(sizeof(kExitCodeMeanings) / sizeof(kExitCodeMeanings[0]) == kExitScript + 1,
              "one meaning per exit code");

class ViewerError : public std::runtime_error {
public:
    ViewerError(ExitCode code, const std::string& message)
        : std::runtime_error(message), m_code(code) {}
    ExitCode Code() const { return m_code; }

private:
    ExitCode m_code;
};

}  // namespace corvane_view

#endif
