#include "input/GmshSession.h"

#include "base/ViewerError.h"

#include <gmsh.h>

#include <vector>

namespace corvane_view {

GmshSession::GmshSession() {
    // No command-line arguments and no configuration files: the picture must not depend on
    // the user's gmshrc. Messages are collected by the logger instead of printed.
    gmsh::initialize(0, nullptr, false);
    gmsh::option::setNumber("General.Terminal", 0);
    gmsh::option::setNumber("General.Verbosity", 2);
    gmsh::logger::start();
}

GmshSession::~GmshSession() {
    try {
        gmsh::logger::stop();
        gmsh::finalize();
    } catch (...) {
        // Nothing sensible is left to do with an error while shutting gmsh down.
    }
}

std::size_t GmshSession::LogSize() {
    std::vector<std::string> log;
    try {
        gmsh::logger::get(log);
    } catch (...) {
        return 0;
    }
    return log.size();
}

std::string GmshSession::LoggedErrorSince(std::size_t mark) {
    std::vector<std::string> log;
    try {
        gmsh::logger::get(log);
    } catch (...) {
        return std::string();
    }
    for (std::size_t i = log.size(); i > mark; --i) {
        const std::string& line = log[i - 1];
        if (line.compare(0, 6, "Error:") == 0) {
            std::string text = line.substr(6);
            while (!text.empty() && text[0] == ' ') text.erase(0, 1);
            return text;
        }
    }
    return std::string();
}

void GmshSession::Fail(const std::string& what, const std::string& message, std::size_t mark) {
    std::string text = message;
    if (text.empty()) text = LoggedErrorSince(mark);
    if (text.empty()) text = "gmsh reported an error";
    // gmsh's parser names the file itself ("'part.geo', line 3: syntax error"): when what ends
    // with the same quoted name, the name is said once.
    const std::size_t open = what.size() >= 2 && what.back() == '\''
                                 ? what.rfind('\'', what.size() - 2)
                                 : std::string::npos;
    if (open != std::string::npos) {
        const std::string quoted = what.substr(open);
        if (text.compare(0, quoted.size(), quoted) == 0) {
            throw ViewerError(kExitInput, what + text.substr(quoted.size()));
        }
    }
    throw ViewerError(kExitInput, what + ": " + text);
}

}  // namespace corvane_view
