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
    kExitUsage = 1,   // an unknown option, a missing or out-of-range option value
    kExitInput = 2,   // a missing or unreadable file, a model or result the viewer cannot use
    kExitRender = 3,  // no offscreen context, or the picture could not be written
    kExitFailure = 4  // anything unexpected (out of memory, for example)
};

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
