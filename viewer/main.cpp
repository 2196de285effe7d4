// corvane-view: the reference host of the CorvaneDrawIt library. See docs/viewer.md.
#include "base/ViewerError.h"
#include "cli/Options.h"
#include "run/Viewer.h"
#include "window/ViewerWindow.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

// Options are parsed inside the try, so a bad command line ends like a failed render: one line on
// standard error and a nonzero way out through a catch block.
int main(int argc, char** argv) {
    using namespace corvane_view;
    try {
        const ViewerOptions options = ParseOptions(argc, argv);
        if (options.help) {
            std::cout << HelpText();
            return kExitSuccess;
        }
        // Progress goes to standard error, apart from what the run functions write to standard
        // output; a null pointer stands for quiet.
        std::FILE* progress = options.quiet ? nullptr : stderr;
        if (options.window) {
            RunWindow(options, std::vector<std::string>(argv + 1, argv + argc), std::cout,
                      progress);
        } else {
            RunViewer(options, std::cout, progress);
        }
        return kExitSuccess;
    } catch (const ViewerError& error) {
        // Flushing first puts the output written so far ahead of the error message when both
        // streams share a terminal.
        std::cout.flush();
        std::cerr << "corvane-view: error: " << error.what() << "\n";
        return error.Code();
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "corvane-view: error: unexpected failure: " << error.what() << "\n";
        return kExitFailure;
    }
}
