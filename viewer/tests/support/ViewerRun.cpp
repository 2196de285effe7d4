#include "support/ViewerRun.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>

namespace corvane_view_test {
namespace {

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace

std::string ModelPath(const std::string& name) {
    return std::string(CORVANE_VIEW_MODELS_DIR) + "/" + name;
}
std::string OutputPath(const std::string& name) {
    return std::string(CORVANE_VIEW_OUTPUT_DIR) + "/" + name;
}

RunResult RunViewer(const std::vector<std::string>& arguments, const std::string& directory) {
    std::string command = "cd " + Quote(directory.empty() ? CORVANE_VIEW_OUTPUT_DIR : directory) +
                          " && " + Quote(CORVANE_VIEW_EXECUTABLE);
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    command += " 2>&1 </dev/null";
    RunResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), count);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace corvane_view_test
