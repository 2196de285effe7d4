// The viewer's use of the gmsh library: one session initialised without the user's gmsh
// configuration files and without terminal output, and the translation of gmsh's exceptions and
// logged errors into ViewerError with the file named.
#ifndef CORVANE_VIEW_GMSH_SESSION_H
#define CORVANE_VIEW_GMSH_SESSION_H

#include "base/ViewerError.h"

#include <cstddef>
#include <exception>
#include <string>

namespace corvane_view {

class GmshSession {
public:
    GmshSession();
    ~GmshSession();
    GmshSession(const GmshSession&) = delete;
    GmshSession& operator=(const GmshSession&) = delete;

    // Runs a gmsh call. Whatever gmsh throws, and a call after which gmsh logged an error,
    // becomes a ViewerError(kExitInput) that starts with what, e.g. "cannot read model.msh".
    // Calls must not nest: each one looks at what gmsh logged while it ran.
    template <class Call>
    void Run(const std::string& what, Call call) {
        const std::size_t mark = LogSize();
        try {
            call();
        } catch (const ViewerError&) {
            throw;  // already says what went wrong
        } catch (const std::string& message) {
            Fail(what, message, mark);
        } catch (const std::exception& error) {
            Fail(what, error.what(), mark);
        } catch (...) {
            Fail(what, "", mark);
        }
        const std::string error = LoggedErrorSince(mark);
        if (!error.empty()) Fail(what, error, mark);
    }

    // Runs a gmsh call whose failure is an answer, not an error: false when it failed.
    template <class Call>
    bool Try(Call call) {
        const std::size_t mark = LogSize();
        try {
            call();
        } catch (...) {
            return false;
        }
        return LoggedErrorSince(mark).empty();
    }

private:
    std::size_t LogSize();
    // The last error gmsh logged after the first mark messages; empty when there is none.
    std::string LoggedErrorSince(std::size_t mark);
    [[noreturn]] void Fail(const std::string& what, const std::string& message, std::size_t mark);
};

}  // namespace corvane_view

#endif
