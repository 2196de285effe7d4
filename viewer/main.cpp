// corvane-view: the reference host of the CorvaneDrawIt library. See docs/viewer.md.
#include "cli/Options.h"
#include "cli/ViewerError.h"
#include "run/Viewer.h"

#include <cstdio>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    using namespace corvane_view;
    try {
        const ViewerOptions options = ParseOptions(argc, argv);
        if (options.help) {
            std::cout << HelpText();
            return kExitSuccess;
        }
        RunViewer(options, std::cout, options.quiet ? nullptr : stderr);
        return kExitSuccess;
    } catch (const ViewerError& error) {
        std::cout.flush();
        std::cerr << "corvane-view: error: " << error.what() << "\n";
        return error.Code();
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "corvane-view: error: unexpected failure: " << error.what() << "\n";
        return kExitFailure;
    }
}
