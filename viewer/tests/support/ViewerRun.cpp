#include "support/ViewerRun.h"

#include "output/PngFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>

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

RunResult RunViewer(const std::vector<std::string>& arguments, const std::string& directory) {
    return RunCommand("", arguments, directory);
}

bool HasVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

bool HasXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

namespace {

// xvfb-run with a screen larger than the window, on a free display from a number of this
// process's own, with leak checking off (see RunViewerOnVirtualDisplay for why).
std::string VirtualDisplayPrefix() {
    const std::string firstDisplay = std::to_string(100 + getpid() % 800);
    return "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0\" "
           "xvfb-run -a -n " +
           firstDisplay + " -s '-screen 0 1600x1200x24' ";
}

}  // namespace

RunResult RunWindowWithInput(const std::string& actions,
                             const std::vector<std::string>& arguments) {
    return RunCommand(VirtualDisplayPrefix() + "bash " + Quote(CORVANE_VIEW_DRIVE_WINDOW) + " " +
                          Quote(actions) + " ",
                      arguments, "");
}

RunResult RunViewerOnVirtualDisplay(const std::vector<std::string>& arguments) {
    // A screen larger than the window, in 24-bit colour, on a free display number. Leak checking
    // is off for the window: GLFW unloads the OpenGL driver when it terminates, and what the
    // driver keeps can then no longer be told from a leak (its frames have no module left).
    // Memory errors are still reported.
    // Test processes run in parallel: each looks for a free display from a number of its own,
    // so that two do not take the same one at once.
    return RunCommand(VirtualDisplayPrefix(), arguments, "");
}

RunResult RunCommand(const std::string& prefix, const std::vector<std::string>& arguments,
                     const std::string& directory, const std::string& executable) {
    std::string command = "cd " + Quote(directory.empty() ? OutputPath("") : directory) + " && " +
                          prefix + Quote(executable);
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

corvane_view::Image RenderPicture(std::vector<std::string> arguments,
                                  const std::vector<std::string>& extra, const std::string& name) {
    arguments.insert(arguments.end(), {"-q", "-o", OutputPath(name)});
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const RunResult run = RunViewer(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return corvane_view::ReadPng(OutputPath(name));
}

}  // namespace corvane_view_test
