// The command line of corvane-view. Every option is one row of a table that both the parser
// and --help read, so that --help lists every option there is.
#ifndef CORVANE_VIEW_OPTIONS_H
#define CORVANE_VIEW_OPTIONS_H

#include "drawing/ColorMap.h"

#include <CorvaneDrawIt/Enumerations.h>
#include <CorvaneDrawIt/Scene.h>

#include <set>
#include <string>
#include <vector>

namespace corvane_view {

enum class ResultSource {
    Automatic,  // the computed filling time for the sample, else the first node-based view
    None,       // the model alone
    View,       // a post-processing view of the file
    Computed    // the filling-time-like field the viewer computes
};

struct ViewerOptions {
    std::string modelPath;  // empty: the sample model
    std::vector<std::string> merges;

    ResultSource resultSource = ResultSource::Automatic;
    int resultView = 0;
    int resultStep = 0;
    int analysisCode = 1;  // filling; the default result code is valid for the
    int resultCode = 4;    // part and the runners under every solver

    bool representationGiven = false;
    CorvaneDrawIt::eRepresentation representation = CorvaneDrawIt::RepresentationShading;
    CorvaneDrawIt::eModelOutline outline = CorvaneDrawIt::ModelOutlineFeatureEdge;
    bool transparency = false;
    CorvaneDrawIt::CCorvaneDrawIt::eTransparencyLevel transparencyLevel =
        CorvaneDrawIt::CCorvaneDrawIt::TransparencyMedium;
    std::set<int> transparentCodes;  // empty: every item type
    std::set<int> shownCodes;
    std::set<int> hiddenCodes;
    bool showAll = false;

    int solverKind = 0;
    double resultThreshold = 0.0;

    int width = 1280;
    int height = 960;
    int supersample = 2;
    std::string view = "iso";
    bool gpu = true;
    std::string outputPath = "corvane-view.png";
    Rgb background{{232, 236, 242}};
    int bands = 12;
    double featureAngle = 30.0;
    std::string fontPath;  // empty: DejaVu Sans
    bool legend = true;

    bool quiet = false;  // no progress bars, no report
    bool report = true;
    bool help = false;
};

// Parses argv. Throws ViewerError(kExitUsage) naming the option for an unknown option, a missing
// value or a value out of range.
ViewerOptions ParseOptions(int argc, const char* const* argv);

// The usage text with every option.
std::string HelpText();

// Names of the representations and model outlines as options write them.
const char* RepresentationName(CorvaneDrawIt::eRepresentation representation);
const char* ModelOutlineName(CorvaneDrawIt::eModelOutline outline);
const char* SolverName(int solverKind);

}  // namespace corvane_view

#endif
