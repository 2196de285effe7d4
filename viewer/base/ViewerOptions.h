// The settings of one run of corvane-view, as the command line gives them (cli/ parses them,
// the window edits a copy): what to load, what to show and how, and where the picture goes.
#ifndef CORVANE_VIEW_VIEWER_OPTIONS_H
#define CORVANE_VIEW_VIEWER_OPTIONS_H

#include "base/BeamDiameterChoice.h"
#include "base/ColorScale.h"
#include "base/Rgb.h"

#include <CorvaneDrawIt/Enumerations.h>
#include <CorvaneDrawIt/Scene.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace corvane_view {

// How faces are lit: softly everywhere; result faces unlit (exactly the legend's colours) and
// the rest lit; or nothing lit.
enum class Lighting { Lit, Flat, Off };

// Whether meshsets of volume elements are drawn see-through so that walls inside them show:
// when a surface or line meshset lies inside one (Auto), always (On) or never (Off).
enum class InnerWalls { Auto, On, Off };

// How the user turns and frames the view beyond its preset.
struct CameraAdjustment {
    double azimuth = 0.0;    // degrees about the up axis (z), counter-clockwise seen from above
    double elevation = 0.0;  // degrees towards the up axis, added to the preset's own
    double zoom = 1.0;       // above 1 magnifies, below 1 shows more around the model
    bool perspective = false;
};

enum class ResultSource {
    Automatic,  // the computed filling time for the sample, else the first node-based view
    None,       // the model alone
    View,       // a post-processing view of the file
    Computed    // the filling-time-like field the viewer computes
};

// The solver kind that fits the model: solid when it holds volume elements, shell otherwise.
constexpr int kSolverFromModel = -1;

struct ViewerOptions {
    std::string modelPath;  // empty: the sample model
    std::vector<std::string> merges;
    int meshDimension = 0;  // --dimension: what a geometry is meshed in; 0 for its own
    std::vector<std::string> groupMappings;  // "NAME=ItemType", in the order given
    std::string groupFile;                   // a file of such lines; empty for none
    bool strictGroups = false;               // refuse groups that name no item type

    ResultSource resultSource = ResultSource::Automatic;
    std::vector<std::string> resultOptions;  // the result options given, in order
    int resultView = 0;
    int resultStep = 0;
    bool stepGiven = false;  // --step: it selects a step of a view only
    int analysisCode = 1;    // filling; the default result code is valid for the
    int resultCode = 4;      // part and the runners under every solver

    bool representationGiven = false;
    CorvaneDrawIt::eRepresentation representation = CorvaneDrawIt::RepresentationShading;
    CorvaneDrawIt::eModelOutline outline = CorvaneDrawIt::ModelOutlineFeatureEdge;
    bool transparency = false;
    CorvaneDrawIt::CCorvaneDrawIt::eTransparencyLevel transparencyLevel =
        CorvaneDrawIt::CCorvaneDrawIt::TransparencyMedium;
    std::set<int> transparentCodes;  // empty: every item type
    // --inner-walls: the meshsets of volume elements see-through (at the transparency level,
    // medium unless given), so that the surfaces and lines inside them show.
    InnerWalls innerWalls = InnerWalls::Auto;
    std::set<int> shownCodes;
    std::set<int> hiddenCodes;
    bool showAll = false;

    int solverKind = kSolverFromModel;
    double resultThreshold = 0.0;

    int width = 1280;
    int height = 960;
    int supersample = 2;
    std::string view = "iso";
    bool viewGiven = false;   // --view; otherwise a flat model is seen square-on
    CameraAdjustment camera;  // --azimuth, --elevation, --zoom, --perspective
    int focusCode = -1;       // --focus: the item type the camera frames; -1 for all
    bool gpu = true;
    std::string outputPath = "corvane-view.png";
    Rgb background{{232, 236, 242}};
    ColorScale colorScale;    // --color-map, --map-direction, --scale-style, --scale, --bands
    bool rangeGiven = false;  // --range: the colour map spans rangeMin to rangeMax
    double rangeMin = 0.0, rangeMax = 0.0;
    Lighting lighting = Lighting::Lit;
    bool keepModelColors = false;  // items without the result keep their model colours
    double featureAngle = 30.0;
    // --beam-diameter, in the order given: a later choice for the same group wins.
    std::vector<BeamDiameterChoice> beamDiameters;
    std::string fontPath;  // empty: the default font (see FontChoice.h)
    bool legend = true;

    bool window = false;          // the window mode instead of one picture
    std::string scriptPath;       // commands that drive the window; empty: a person does
    std::string sessionPath;      // a saved session replayed when the window opens
    std::string saveSessionPath;  // where the window saves its session when it closes
    std::string clip;             // a section plane, as written (AXIS:POSITION or X,Y,Z:NX,NY,NZ)
    std::vector<std::string> slices;  // slicing planes, as written (see SlicePlanes.h), each
    std::string isoValues;            // iso-surface values "V1,V2,..."; empty for none
    int isoCount = 0;                 // or this many values spread over the range
    // A vector view: the component shown, and the arrows at the nodes (the longest as
    // arrowLength of the model's size, at most arrowCount of them).
    CorvaneDrawIt::eVectroComponent vectorComponent = CorvaneDrawIt::VectorComponentMagnitude;
    bool arrows = false;
    double arrowLength = 0.08;
    int arrowCount = 2000;
    bool averageElements = false;    // ElementData averaged to the nodes, not drawn per element
    std::string deform;              // VIEW[:SCALE]: the nodes moved by a vector view; empty: none
    bool undeformedOutline = false;  // with --deform: the outline of the model as it was
    std::string animatePath;  // the filling animation: a GIF, or PNG files numbered from a name
    int animateFrames = 24;

    // Points whose values the report lists at every step, beside every sensor node (--probe),
    // and the CSV file they go to (--probe-csv; empty for none).
    std::vector<std::array<double, 3>> probes;
    std::string probeCsvPath;
    bool locateExtremes = false;  // mark and name the shown minimum and maximum
    // Curves: the probes over the steps and the values along a line (--plot-line), drawn as
    // charts into a PNG (--plot) and the line's samples as CSV (--plot-csv); empty for none.
    bool plotLineGiven = false;
    std::array<double, 3> plotFrom{}, plotTo{};
    std::string plotPath;
    std::string plotCsvPath;

    bool quiet = false;  // no progress bars, no report
    bool report = true;
    bool timings = false;  // print the seconds each step took
    bool help = false;

    // Options given that do nothing in this combination, one sentence each.
    std::vector<std::string> warnings;
};

}  // namespace corvane_view

#endif
