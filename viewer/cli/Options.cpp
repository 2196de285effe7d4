/*
 * Declares the command line with CLI11 and turns argv into one ViewerOptions. DeclareOptions ties
 * the options to fields, directly or through callbacks, so the values the struct starts with are
 * also the defaults that --help prints. ParseOptions runs the parser, turns CLI11's exceptions
 * into ViewerError, then checks left-over arguments, combinations and frame size in that order.
 * HelpText and the IsOption lookups make the same declarations on a ViewerOptions of their own, so
 * help, lookup and parsing cannot drift apart.
 */
#include "cli/Options.h"

#include "base/ColorScaleNames.h"
#include "base/ViewerError.h"
#include "cli/BeamDiameterOption.h"
#include "cli/HelpFormatter.h"
#include "cli/OptionChecks.h"
#include "cli/OptionCombinations.h"
#include "drawing/Camera.h"
#include "drawing/ColorMap.h"
#include "drawing/FontChoice.h"
#include "host/ItemTypeNames.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace corvane_view {
namespace {

using CorvaneDrawIt::CCorvaneDrawIt;

constexpr int kMinImageSide = 16;  // output pixels
constexpr int kMaxImageSide = 8192;
// Compared with the picture side times --supersample: 4096 with a factor of 2 gives 8192 and
// passes, 4097 gives 8194 and is refused.
constexpr int kMaxFrameSide = 8192;  // rendered pixels, supersampling included
constexpr int kMaxAnalysisCode = 8;  // the analyses the item types' rules know
constexpr int kMaxResultCode = 9999;

constexpr int kMaxViewIndex = 1000000;
constexpr int kMaxStep = 1000000;
constexpr int kMaxAnimationFrames = 1000;
constexpr int kMaxIsoCount = 100;

// The option name serves the messages alone. The result is a set, so a type named twice counts
// once and the order of the list is lost.
std::set<int> ParseItemTypes(const char* option, const std::string& text) {
    std::set<int> codes;
    std::stringstream list(text);
    std::string name;
    // getline hands the empty piece of 'A,,B' to the lookup as a name, but yields nothing after a
    // trailing comma, so 'A,' is a list of one. An empty text yields no piece at all and is caught
    // after the loop.
    while (std::getline(list, name, ',')) {
        const ItemTypeName* type = FindItemTypeByName(name);
        if (type == nullptr) {
            throw ViewerError(kExitUsage, std::string(option) + ": unknown item type '" + name +
                                              "'; known item types: " + ItemTypeNameList());
        }
        codes.insert(type->code);
    }
    if (codes.empty()) throw ViewerError(kExitUsage, std::string(option) + ": no item type given");
    return codes;
}

// An item type both shown and hidden: the user meant one of the two.
void RejectShownAndHidden(const std::set<int>& other, int code) {
    if (other.count(code) == 0) return;
    throw ViewerError(kExitUsage, std::string("--show and --hide both name ") +
                                      ItemTypeNameOfCode(code) + "; name it in one of them");
}

void ParseSize(const std::string& text, ViewerOptions& options) {
    // The first 'x' splits, so '1280x960x2' leaves '960x2' as the height, which is no whole
    // number.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        throw ViewerError(kExitUsage, "--size: '" + text + "' is not WIDTHxHEIGHT, e.g. 1280x960");
    }
    long side[2] = {0, 0};
    const std::string parts[2] = {text.substr(0, x), text.substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        const std::string error = CheckWholeNumber(parts[i], kMinImageSide, kMaxImageSide, side[i]);
        if (!error.empty()) throw ViewerError(kExitUsage, "--size: " + error);
    }
    // Written after both sides have passed, so a bad height does not leave a new width behind.
    options.width = static_cast<int>(side[0]);
    options.height = static_cast<int>(side[1]);
}

void ParseRange(const std::string& text, ViewerOptions& options) {
    if (text == "auto") {
        // A later 'auto' undoes an earlier --range, because each occurrence is applied as it is
        // met. rangeMin and rangeMax keep their old values here, so they mean something only while
        // rangeGiven is set.
        options.rangeGiven = false;
        return;
    }
    // Starting at 1 also makes ':5' a text without a colon, and so an error. On an empty text find
    // returns npos, which ends the same way.
    const std::size_t colon = text.find(':', 1);  // a leading '-' is a sign
    double bound[2] = {0.0, 0.0};
    // Once a part fails, the loop stops. Without a colon it does not run at all, so substr is not
    // called with npos + 1.
    bool read = colon != std::string::npos;
    for (int i = 0; i < 2 && read; ++i) {
        const std::string part = i == 0 ? text.substr(0, colon) : text.substr(colon + 1);
        char* end = nullptr;
        bound[i] = std::strtod(part.c_str(), &end);
        // An empty part would leave end at the terminator and look fully read, hence the separate
        // test. '1e999' reads as infinity and fails isfinite.
        read = !part.empty() && *end == '\0' && std::isfinite(bound[i]);
    }
    // Equal ends are refused too: 3:3 would span nothing.
    if (!read || !(bound[1] > bound[0])) {
        throw ViewerError(kExitUsage, "--range: '" + text +
                                          "' is not MIN:MAX with finite numbers and MIN below "
                                          "MAX, e.g. 0:2.5, nor auto");
    }
    options.rangeGiven = true;
    options.rangeMin = bound[0];
    options.rangeMax = bound[1];
}

std::string SizeName(const ViewerOptions& options) {
    return std::to_string(options.width) + "x" + std::to_string(options.height);
}

Rgb ParseColor(const std::string& text) {
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    char* end = nullptr;
    const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    // The length is taken after an optional '#' is dropped, so both 'ff8000' and '#ff8000' have 6
    // digits. strtoul stops at the first character that is no hex digit, and *end shows it.
    if (digits.size() != 6 || *end != '\0') {
        throw ViewerError(kExitUsage, "--background: '" + text + "' is not a colour RRGGBB");
    }
    // Each cast keeps the low 8 bits: for ff8000 the shifts give ff, ff80 and ff8000, which are
    // stored as ff, 80 and 00.
    return {static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value)};
}

std::string ColorName(const Rgb& color) {
    // Six digits and the terminator take 7 of the 8 bytes. ParseColor can read the result back.
    char name[8];
    std::snprintf(name, sizeof name, "%02x%02x%02x", color[0], color[1], color[2]);
    return name;
}

// 'Item types: ' is 12 characters long, so the list starts at column 12 and its further lines are
// indented by 12 to stand below it. Change both numbers with that label.
std::string HelpDescription() {
    return "Loads a moulding model (.msh, or .geo meshed on loading), builds one meshset per\n"
           "physical group (named by item type: Plastic, ColdRunner, CoolantChannel, ...;\n"
           "other names are mapped with --group or drawn as Plastic), points as node meshsets\n"
           "and lines drawn by the viewer, draws it through the pipelines the library chooses\n"
           "and writes a PNG picture.\n"
           "Without FILE it renders the sample mould with a computed filling time.\n"
           "With --window it opens a window that drives the scene live.\n"
           "\nItem types: " +
           WrapText(ItemTypeNameList(), 12, HelpFormatter::kWidth, 12) + "\n";
}

std::string ExitStatusText() {
    std::string text = "Exit status:\n";
    for (const ExitCodeMeaning& row : kExitCodeMeanings) {
        // Two blanks, a one-digit code and two blanks put the meaning at column 5, and the indent
        // of 5 lines up what follows. A code of two digits would push its first line one column to
        // the right.
        text += "  " + std::to_string(row.code) + "  " +
                WrapText(row.meaning, 5, HelpFormatter::kWidth, 5) + "\n";
    }
    return text;
}

// --show and --hide: the item types given join one set and leave the other, in the order the
// options come.
void AddVisibilityOption(CLI::App& app, const std::string& name, std::set<int>& into,
                         std::set<int>& from, const std::string& help) {
    // The callback runs long after this function has returned, so it holds name as a copy. The two
    // sets are held by reference and must live until the parse is over.
    app.add_option_function<std::string>(
           name,
           [name, &into, &from](const std::string& list) {
               // Each code is looked up in the other option's set before it joins its own. As both
               // options do this, a clash is found whichever of them comes first.
               for (int code : ParseItemTypes(name.c_str(), list)) {
                   RejectShownAndHidden(from, code);
                   into.insert(code);
               }
           },
           help)
        ->type_name("LIST")
        ->trigger_on_parse();
}

// The options of one group each, with its variable, its default (the value o holds), the values
// it takes and its help. Options whose effect depends on the order they come in, and those whose
// value is checked as it is applied, take effect as the parser meets them.

// The model, files merged after it and how groups map to item types.
void DeclareInputOptions(CLI::App& app, ViewerOptions& o) {
    // CLI11 copies these defaults into an option when it is added, so the group has to be set
    // before the options below. It then stays in force until the next Declare function sets its
    // own.
    app.option_defaults()->group("Input");
    // allow_extra_args(false) limits one --merge to one value; otherwise it could go on to take
    // the model file behind it. TakeAll keeps the files of repeated --merge options, against the
    // TakeLast that DeclareOptions sets as the default.
    app.add_option("--merge", o.merges,
                   "merge FILE after the model (for example results as post-processing views); "
                   "repeatable")
        ->type_name("FILE")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--dimension", o.meshDimension,
                   "mesh a geometry (.geo) up to curves (1), surfaces (2) or volumes (3); by "
                   "default in its own dimension")
        ->type_name("1|2|3")
        ->transform(WholeNumber(1, 3));

    app.add_option("--group", o.groupMappings,
                   "draw the physical group NAME as ItemType, e.g. 'Runner system=ColdRunner'; "
                   "repeatable. Groups that name no item type and have no mapping are Plastic")
        ->type_name("NAME=TYPE")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--group-file", o.groupFile,
                   "read group mappings from FILE, one NAME=ItemType per line ('#' comments)")
        ->type_name("FILE")
        ->check(NonEmpty("the file name is empty"));
    app.add_flag("--strict-groups", o.strictGroups,
                 "refuse groups that name no item type and have no mapping");
}

// Which result is shown and what it stands for; the settings record.
void DeclareResultOptions(CLI::App& app, ViewerOptions& o) {
    app.option_defaults()->group("Result");
    // Each option that picks a result sets the source and records its own name. The source alone
    // would show just the last choice; the recorded names let CheckCombinations refuse
    // --result-view together with --no-result. trigger_on_parse keeps those names in command-line
    // order.
    app.add_option_function<int>(
           "--result-view",
           [&o](int view) {
               o.resultView = view;
               o.resultSource = ResultSource::View;
               o.resultOptions.push_back("--result-view");
           },
           "show post-processing view N of the files, 0 the first, as the report lists them")
        ->type_name("N")
        ->transform(WholeNumber(0, kMaxViewIndex))
        ->trigger_on_parse();
    // stepGiven tells a step the user asked for from the default one, even when the numbers are
    // equal. A callback option has no variable that CLI11 could print, so default_str supplies the
    // default for --help.
    app.add_option_function<int>(
           "--step",
           [&o](int step) {
               o.resultStep = step;
               o.stepGiven = true;
           },
           "time step of the view")
        ->type_name("N")
        ->transform(WholeNumber(0, kMaxStep))
        ->default_str(std::to_string(o.resultStep));
    // capture_default_str reads the field at this moment, so o must already hold its defaults when
    // the options are declared.
    app.add_option("--analysis", o.analysisCode,
                   "analysis code the result stands for; 0 shows no result")
        ->type_name("CODE")
        ->transform(WholeNumber(0, kMaxAnalysisCode))
        ->capture_default_str();
    app.add_option("--result-code", o.resultCode,
                   "result code the result stands for within its analysis")
        ->type_name("CODE")
        ->transform(WholeNumber(0, kMaxResultCode))
        ->capture_default_str();
    app.add_flag_callback(
           "--computed-result",
           [&o] {
               o.resultSource = ResultSource::Computed;
               o.resultOptions.push_back("--computed-result");
           },
           "show the filling-time-like field the viewer computes from the melt entrance (or gate)")
        ->trigger_on_parse();
    app.add_flag_callback(
           "--no-result",
           [&o] {
               o.resultSource = ResultSource::None;
               o.resultOptions.push_back("--no-result");
           },
           "show the model without a result")
        ->trigger_on_parse();
    // OneOf replaces the name by its number in text form, and CLI11 then converts that into the
    // field's type. The default depends on the model's elements, so --help describes it in words.
    app.add_option("--solver", o.solverKind, "solver kind of the settings record")
        ->type_name("KIND")
        ->transform(OneOf(kSolverNames))
        ->default_str("solid for a model of volume elements, else shell");
    app.add_option("--threshold", o.resultThreshold,
                   "result threshold of the settings record, the melting-core lower bound")
        ->type_name("VALUE")
        ->transform(FiniteNumber(-kLargestNumber, kLargestNumber))
        ->capture_default_str();
}

// How the meshsets are drawn and coloured.
void DeclareDisplayOptions(CLI::App& app, ViewerOptions& o) {
    app.option_defaults()->group("Display");
    // The default depends on whether there is a result, so representationGiven records that the
    // user decided. CheckCombinations reads it as well, to tell whether --outline has an effect.
    app.add_option_function<CorvaneDrawIt::eRepresentation>(
           "--representation",
           [&o](CorvaneDrawIt::eRepresentation representation) {
               o.representation = representation;
               o.representationGiven = true;
           },
           "how every meshset is drawn; by default result with a result and shading without")
        ->type_name("NAME")
        ->transform(OneOf(kRepresentationNames));
    // The field holds a value of the table, not a name; NameOf turns it back into the word a user
    // would type.
    app.add_option("--outline", o.outline, "model outline of the model-outline representation")
        ->type_name("NAME")
        ->transform(OneOf(kOutlineNames))
        ->default_str(NameOf(o.outline, kOutlineNames));
    // The first row of kTransparencyNames is the one that switches transparency off, so its place
    // in the table matters. Any other row switches it on and gives the level. Switching off leaves
    // transparencyLevel as it was, so transparency has to be asked first.
    app.add_option_function<int>(
           "--transparency",
           [&o](int alpha) {
               o.transparency = alpha != kTransparencyNames[0].value;
               if (o.transparency) {
                   o.transparencyLevel = static_cast<CCorvaneDrawIt::eTransparencyLevel>(alpha);
               }
           },
           "scene transparency")
        ->type_name("LEVEL")
        ->transform(OneOf(kTransparencyNames))
        ->default_str(kTransparencyNames[0].name);
    // The set is replaced, not extended: with two --transparent-items the last list stands,
    // whereas the lists of --show add up.
    app.add_option_function<std::string>(
           "--transparent-items",
           [&o](const std::string& list) {
               o.transparentCodes = ParseItemTypes("--transparent-items", list);
           },
           "item types the transparency applies to, comma-separated")
        ->type_name("LIST")
        ->default_str("all")
        ->trigger_on_parse();
    app.add_option("--inner-walls", o.innerWalls,
                   "draw the meshsets of volume elements see-through, so that the surfaces and "
                   "lines inside them show (at the --transparency level, medium unless given): "
                   "auto when a surface or line meshset lies inside one, on, off")
        ->type_name("MODE")
        ->transform(OneOf(kInnerWallsNames))
        ->default_str(NameOf(o.innerWalls, kInnerWallsNames));
    // This call and the one for --hide pass the same two sets with the roles swapped; passing them
    // in the same order would let a type be both shown and hidden.
    AddVisibilityOption(app, "--show", o.shownCodes, o.hiddenCodes,
                        "show these item types, comma-separated, e.g. CoolantChannel,ValveGate");
    AddVisibilityOption(app, "--hide", o.hiddenCodes, o.shownCodes,
                        "hide these item types, comma-separated");
    AddBeamDiameterOption(app, o.beamDiameters);
    app.add_flag("--show-all", o.showAll,
                 "show every item type; by default each item type has its own visibility, and the "
                 "sample shows all");
    app.add_option("--feature-angle", o.featureAngle,
                   "faces meeting at a sharper angle get a feature edge")
        ->type_name("DEGREES")
        ->transform(FiniteNumber(0.0, 180.0))
        ->capture_default_str();
    app.add_option("--bands", o.colorScale.bands, "colour bands of the result map")
        ->type_name("N")
        ->transform(WholeNumber(ColorMap::kMinBands, ColorMap::kMaxBands))
        ->capture_default_str();
    app.add_option("--color-map", o.colorScale.map, "colours of the result map")
        ->type_name("NAME")
        ->transform(OneOf(kColorMapNames))
        ->default_str(NameOf(o.colorScale.map, kColorMapNames));
    app.add_option("--map-direction", o.colorScale.reversed,
                   "normal: the map's first colour at the minimum; reversed: at the maximum")
        ->type_name("DIRECTION")
        ->transform(OneOf(kMapDirectionNames))
        ->default_str(NameOf(o.colorScale.reversed, kMapDirectionNames));
    app.add_option("--scale-style", o.colorScale.continuous,
                   "banded: --bands bands of one colour each; continuous: a smooth map")
        ->type_name("STYLE")
        ->transform(OneOf(kScaleStyleNames))
        ->default_str(NameOf(o.colorScale.continuous, kScaleStyleNames));
    app.add_option("--scale", o.colorScale.logarithmic,
                   "linear, or log: colours by the logarithm of the value (the range must be "
                   "above 0; see --range)")
        ->type_name("SPACING")
        ->transform(OneOf(kScaleSpacingNames))
        ->default_str(NameOf(o.colorScale.logarithmic, kScaleSpacingNames));
    // ParseRange sets three fields that belong together, so the option goes through a callback
    // instead of being tied to one variable.
    app.add_option_function<std::string>(
           "--range", [&o](const std::string& range) { ParseRange(range, o); },
           "fix the colour map's range, e.g. to compare steps: it stays across steps, and values "
           "outside it take the under- and over-range colours; auto: the shown values' own")
        ->type_name("MIN:MAX")
        ->default_str("auto")
        ->trigger_on_parse();
    app.add_flag("--average-elements", o.averageElements,
                 "draw an ElementData view averaged to the nodes, not constant on each element");
    app.add_option("--component", o.vectorComponent,
                   "the component of a vector view shown: magnitude, x, y or z (handed to every "
                   "meshset through the scene)")
        ->type_name("NAME")
        ->transform(OneOf(kComponentNames))
        ->default_str(NameOf(o.vectorComponent, kComponentNames));
    app.add_flag("--arrows", o.arrows,
                 "draw a vector view's arrows at the visible surface's nodes, coloured by "
                 "magnitude");
    app.add_option("--arrow-length", o.arrowLength,
                   "the longest arrow as this fraction of the model's size")
        ->type_name("F")
        ->check(CLI::Range(1e-4, 10.0))
        ->capture_default_str();
    app.add_option("--arrow-count", o.arrowCount, "the most arrows drawn (nodes thinned evenly)")
        ->type_name("N")
        ->transform(WholeNumber(1, 1000000))
        ->capture_default_str();
    app.add_option("--lighting", o.lighting,
                   "lit: every face lit softly; flat: result faces unlit, in exactly the legend's "
                   "colours; off: nothing lit")
        ->type_name("MODE")
        ->transform(OneOf(kLightingNames))
        ->default_str(NameOf(o.lighting, kLightingNames));
    app.add_flag("--model-colors", o.keepModelColors,
                 "with a result shown, keep the model colours of the items that do not carry it "
                 "(by default they are drawn in neutral greys no band of the map has)");
    // The field says that the legend is drawn and the switch says that it is not, so a callback
    // clears it instead of the flag being tied to the field.
    app.add_flag_callback(
        "--no-legend", [&o] { o.legend = false; }, "leave out the legend bar and the caption");
}

// The picture: its size, camera, path, background, font and file.
void DeclarePictureOptions(CLI::App& app, ViewerOptions& o) {
    app.option_defaults()->group("Picture");
    // The limits in the help text come from the constants that ParseSize checks, so a change of
    // either constant reaches both.
    app.add_option_function<std::string>(
           "--size", [&o](const std::string& size) { ParseSize(size, o); },
           "picture size in pixels, " + std::to_string(kMinImageSide) + " to " +
               std::to_string(kMaxImageSide) + " each")
        ->type_name("WxH")
        ->default_str(SizeName(o))
        ->trigger_on_parse();
    app.add_option("--supersample", o.supersample, "render N times larger and average down")
        ->type_name("N")
        ->transform(WholeNumber(1, 4))
        ->capture_default_str();
    // The preset's name itself is stored, not a number as with the OneOf options. The check asks
    // FindViewPreset, and the list of names serves the messages and --help.
    app.add_option("--view", o.view, "camera direction")
        ->type_name("NAME")
        ->check(KnownName([](const std::string& name) { return FindViewPreset(name) != nullptr; },
                          ViewPresetNameList()))
        ->capture_default_str();
    app.add_option("--azimuth", o.camera.azimuth,
                   "turn the view about the vertical axis, counter-clockwise seen from above")
        ->type_name("DEGREES")
        ->transform(FiniteNumber(-360.0, 360.0))
        ->capture_default_str();
    app.add_option("--elevation", o.camera.elevation,
                   "tilt the view up (positive) or down from the view's own elevation; the camera "
                   "stops 1 degree short of straight up or down")
        ->type_name("DEGREES")
        ->transform(FiniteNumber(-180.0, 180.0))
        ->capture_default_str();
    app.add_option("--zoom", o.camera.zoom, "magnify (above 1) or show more around the model")
        ->type_name("FACTOR")
        ->transform(FiniteNumber(0.05, 100.0))
        ->capture_default_str();
    app.add_flag("--perspective", o.camera.perspective,
                 "a perspective camera (by default orthographic, as result viewers draw)");
    app.add_option_function<std::string>(
           "--focus",
           [&o](const std::string& name) {
               const std::set<int> codes = ParseItemTypes("--focus", name);
               // 'ColdRunner,ColdRunner' passes, as the set holds one code. ParseItemTypes has
               // already refused an empty list, so what fails here is a list of several types.
               if (codes.size() != 1) {
                   throw ViewerError(kExitUsage, "--focus: give one item type");
               }
               o.focusCode = *codes.begin();
           },
           "frame the meshsets of one item type, e.g. ColdRunner")
        ->type_name("TYPE")
        ->trigger_on_parse();
    app.add_option("--path", o.gpu,
                   "drawing path: gpu draws with vertex buffer objects, im in immediate mode")
        ->type_name("PATH")
        ->transform(OneOf(kPathNames))
        ->default_str(NameOf(o.gpu, kPathNames));
    app.add_option_function<std::string>(
           "--background", [&o](const std::string& color) { o.background = ParseColor(color); },
           "background colour")
        ->type_name("RRGGBB")
        ->default_str(ColorName(o.background))
        ->trigger_on_parse();
    app.add_option("--font", o.fontPath,
                   std::string("TrueType font file of the legend and caption; by default the "
                               "file fontconfig finds for ") +
                       kDefaultFontFamily)
        ->type_name("FILE");
    app.add_option("-o,--output", o.outputPath, "PNG file to write")
        ->type_name("FILE")
        ->check(NonEmpty("the file name is empty"))
        ->capture_default_str();
}

// A point written X,Y,Z, as --probe takes it.
std::array<double, 3> ParsePoint(const char* option, const std::string& text) {
    std::array<double, 3> point{};
    std::stringstream parts(text);
    std::string part;
    int count = 0;
    bool read = true;
    while (read && std::getline(parts, part, ',')) {
        char* end = nullptr;
        const double value = std::strtod(part.c_str(), &end);
        // count < 3 is tested before the value is stored, so a fourth number ends the loop instead
        // of being written past the end of point.
        read = count < 3 && !part.empty() && *end == '\0' && std::isfinite(value);
        if (read) point[count++] = value;
    }
    // getline does not report an empty last piece: '1,2,3,' gives three good numbers, so the
    // trailing comma needs a test of its own. '1,2' reads well but stops at a count of 2.
    if (!read || count != 3 || (!text.empty() && text.back() == ',')) {
        throw ViewerError(kExitUsage, std::string(option) + ": '" + text +
                                          "' is not a point X,Y,Z of three finite numbers, "
                                          "e.g. 10,5,2.5");
    }
    return point;
}

// Reading values: probes.
void DeclareProbeOptions(CLI::App& app, ViewerOptions& o) {
    app.option_defaults()->group("Values");
    // Each occurrence appends one point, so probes holds them in command-line order.
    app.add_option_function<std::string>(
           "--probe",
           [&o](const std::string& point) { o.probes.push_back(ParsePoint("--probe", point)); },
           "report the result at the point at every step (interpolated in the element holding "
           "it), beside every sensor node of the model; repeatable")
        ->type_name("X,Y,Z")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->trigger_on_parse();
    app.add_option("--probe-csv", o.probeCsvPath,
                   "write the probes' and sensor nodes' values to FILE: a row per step, a column "
                   "per probe")
        ->type_name("FILE")
        ->check(NonEmpty("the file name is empty"));
    app.add_option_function<std::string>(
           "--plot-line",
           [&o](const std::string& line) {
               // The first ':' splits the two points. A second one stays in the last number of the
               // second point, as in '0,0,0:40,20,10:5', where ParsePoint stops at ':' and refuses
               // it.
               const std::size_t colon = line.find(':');
               if (colon == std::string::npos) {
                   throw ViewerError(
                       kExitUsage,
                       "--plot-line: '" + line + "' is not X1,Y1,Z1:X2,Y2,Z2, e.g. 0,0,0:40,20,10");
               }
               o.plotFrom = ParsePoint("--plot-line", line.substr(0, colon));
               o.plotTo = ParsePoint("--plot-line", line.substr(colon + 1));
               // The comparison is exact: points that differ at all are accepted, however close
               // they are.
               if (o.plotFrom == o.plotTo) {
                   throw ViewerError(kExitUsage, "--plot-line: the two points are the same");
               }
               // Set last, after both points have passed. CheckCombinations reads it to see
               // whether --plot-csv has a line to write.
               o.plotLineGiven = true;
           },
           "the values along the line between two points, sampled through the elements it "
           "crosses, for --plot and --plot-csv")
        ->type_name("X1,Y1,Z1:X2,Y2,Z2")
        ->trigger_on_parse();
    app.add_option(
           "--plot", o.plotPath,
           "draw charts into FILE.png: the probes' and sensor nodes' values over the steps, "
           "and the values along --plot-line")
        ->type_name("FILE")
        ->check(NonEmpty("the file name is empty"));
    app.add_option("--plot-csv", o.plotCsvPath,
                   "write the samples along --plot-line to FILE: distance, x, y, z and value")
        ->type_name("FILE")
        ->check(NonEmpty("the file name is empty"));
    app.add_flag("--locate-extremes", o.locateExtremes,
                 "mark the nodes of the shown minimum and maximum on the picture and name them "
                 "(node, coordinates, value) in the report");
}

// The section plane and the filling animation.
void DeclareSectionAndAnimationOptions(CLI::App& app, ViewerOptions& o) {
    app.option_defaults()->group("Section and animation");
    // The plane is kept as text, and an empty one is refused here. A position such as z:40% refers
    // to the model's box, which is not known while options are parsed.
    app.add_option("--clip", o.clip,
                   "cut the model with a plane: AXIS:POSITION (x:12.5, or z:40% of the box) or "
                   "X,Y,Z:NX,NY,NZ; the side the normal points to is taken away")
        ->type_name("PLANE")
        ->check(NonEmpty("the plane is empty"));
    app.add_option("--slice", o.slices,
                   "slice through the volume elements, the rest drawn as the model outline: "
                   "AXIS:POS[,POS...] (z:5,10, or z:40% of the box), AXIS:#COUNT (planes "
                   "spread evenly over the box) or X,Y,Z:NX,NY,NZ; repeatable")
        ->type_name("PLANES")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(NonEmpty("the planes are empty"));
    app.add_option("--iso", o.isoValues,
                   "iso-surfaces inside the volume elements (iso-lines on shells) where the "
                   "result takes the values V1,V2,..., the rest drawn as the model outline")
        ->type_name("VALUES")
        ->check(NonEmpty("the values are empty"));
    // A count given here is at least 1, so isoCount > 0, which CheckCombinations tests for
    // --outline, holds whenever the option was used.
    app.add_option("--iso-count", o.isoCount,
                   "iso-surfaces at N values spread evenly over the result's range")
        ->type_name("N")
        ->transform(WholeNumber(1, kMaxIsoCount));
    app.add_option("--deform", o.deform,
                   "move every node by the node-based vector view VIEW (a displacement) times "
                   "SCALE; without SCALE the largest displacement is drawn as a tenth of the "
                   "model's size, and the report says the scale")
        ->type_name("VIEW[:SCALE]")
        ->check(NonEmpty("the view is empty"));
    app.add_flag("--undeformed", o.undeformedOutline,
                 "with --deform, draw the feature edges of the model as it was, in dark grey");
    app.add_option("--animate", o.animatePath,
                   "write the filling animation instead of the picture: FILE.gif, or numbered "
                   "PNG files FILE-000.png, FILE-001.png ... for FILE.png")
        ->type_name("FILE")
        ->check(NonEmpty("the file name is empty"));
    app.add_option("--frames", o.animateFrames, "frames of the animation")
        ->type_name("N")
        ->transform(WholeNumber(2, kMaxAnimationFrames))
        ->capture_default_str();
}

// The window mode.
void DeclareWindowOptions(CLI::App& app, ViewerOptions& o) {
    app.option_defaults()->group("Window");
    app.add_flag("--window", o.window, "open a window that drives the scene live");
    // Setting window here means that CheckCombinations, which runs after the parse, treats a
    // scripted run as a window run and spares the live options their warnings. The set of given
    // names then holds --script, not --window.
    app.add_option_function<std::string>(
           "--script",
           [&o](const std::string& path) {
               o.scriptPath = path;
               o.window = true;
           },
           "drive the window with the commands of FILE, one a line, then close it; implies "
           "--window")
        ->type_name("FILE")
        ->check(NonEmpty("the file name is empty"))
        ->trigger_on_parse();
    app.add_option_function<std::string>(
           "--session",
           [&o](const std::string& path) {
               o.sessionPath = path;
               o.window = true;
           },
           "open the window as a saved session FILE left it (a script of set lines and the "
           "camera); implies --window")
        ->type_name("FILE")
        ->check(NonEmpty("the file name is empty"))
        ->trigger_on_parse();
    // Does not set window, unlike --script and --session.
    app.add_option("--save-session", o.saveSessionPath,
                   "when the window closes, save its camera, settings and section plane to FILE "
                   "as a script that --session or --script replays")
        ->type_name("FILE")
        ->check(NonEmpty("the file name is empty"));
}

// What is printed, and --help.
void DeclareTerminalOptions(CLI::App& app, ViewerOptions& o) {
    app.option_defaults()->group("Terminal");
    app.add_flag("-q,--quiet", o.quiet, "no progress bars and no scene report");
    app.add_flag("--timings", o.timings, "print the seconds and peak memory of each step");
    app.add_flag_callback(
        "--no-report", [&o] { o.report = false; }, "no scene report");
    // Declared here so that it takes the Terminal group and stands last in it. DeclareOptions has
    // removed CLI11's own help flag before.
    app.set_help_flag("-h,--help", "show this help and exit");
}

// Every option of corvane-view, by group as --help lists them.
void DeclareOptions(CLI::App& app, ViewerOptions& o) {
    app.description(HelpDescription());
    app.footer(ExitStatusText());
    app.formatter(std::make_shared<HelpFormatter>());
    // These defaults must be set before the first option is added, since CLI11 copies them at that
    // point. TakeLast lets a later occurrence replace an earlier one, where CLI11's own policy
    // would refuse the repetition. disable_flag_override refuses '--quiet=false', an error that
    // MismatchMessage rewords.
    app.option_defaults()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->disable_flag_override();
    app.allow_extras();  // reported by ParseOptions in the viewer's words
    // The App constructor adds a help flag before the defaults above are set. Called without a
    // name, this removes it, and DeclareTerminalOptions adds one with the viewer's own text.
    app.set_help_flag();

    // A name without dashes makes this a positional. It has no long name, so loops that take the
    // front of get_lnames() must test for an empty list first.
    app.add_option("FILE", o.modelPath, "the model; without it, the sample")
        ->check(NonEmpty("the model file name is empty"));
    // --help lists the groups in the order in which their first options are added, so the order of
    // these calls is the order on the page.
    DeclareInputOptions(app, o);
    DeclareResultOptions(app, o);
    DeclareDisplayOptions(app, o);
    DeclarePictureOptions(app, o);
    DeclareSectionAndAnimationOptions(app, o);
    DeclareProbeOptions(app, o);
    DeclareWindowOptions(app, o);
    DeclareTerminalOptions(app, o);
}

// CLI11 words a missing value as "--output: 1 required FILE missing" and a switch given a value as
// "quiet was given a disallowed flag override": say which option and what is wrong plainly.
std::string MismatchMessage(const CLI::App& app, const CLI::ArgumentMismatch& error) {
    const std::string message = error.what();
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_lnames().empty()) continue;
        const std::string longName = "--" + option->get_lnames().front();
        if (option->get_expected_max() == 0) {
            // CLI11 may name the switch by its long or its short form, without dashes, so both
            // lists are tried. The answer uses the long name in either case.
            std::vector<std::string> names = option->get_lnames();
            names.insert(names.end(), option->get_snames().begin(), option->get_snames().end());
            for (const std::string& name : names) {
                if (message == name + " was given a disallowed flag override") {
                    return longName + " takes no value";
                }
            }
        } else if (message.rfind(longName + ": ", 0) == 0) {
            // rfind from position 0 tests the start of the message alone. The ': ' behind the name
            // keeps --plot from matching a message about --plot-csv.
            return longName + " needs a value (" + ValueName(option) + ")";
        }
    }
    // Wording that matches neither pattern is passed on unchanged, so a message CLI11 phrases
    // differently is still reported.
    return message;
}

// What the parser left over: an unknown option, or a second model file.
void RejectLeftOvers(const std::vector<std::string>& leftOvers, const std::string& modelPath) {
    // Returns normally just when nothing is left over, or nothing but a single '--'; otherwise the
    // first offending argument is reported.
    bool positionalOnly = false;
    for (const std::string& argument : leftOvers) {
        // The first '--' ends the options. What follows is a file even with a leading dash, so in
        // 'a.msh -- -b.msh' the second name is reported as a second model and not as an unknown
        // option.
        if (!positionalOnly && argument == "--") {
            positionalOnly = true;
            continue;
        }
        // A lone '-' is too short to be an option and counts as a file name.
        if (!positionalOnly && argument.size() > 1 && argument[0] == '-') {
            // '--foo=3' is reported as '--foo'. Without an '=' find returns npos, and substr then
            // keeps the whole argument, as it does for one with a single dash.
            const std::string name = argument.substr(
                0, argument.compare(0, 2, "--") == 0 ? argument.find('=') : std::string::npos);
            throw ViewerError(kExitUsage, "unknown option '" + name + "' (see --help)");
        }
        throw ViewerError(kExitUsage, "more than one model file given ('" + modelPath + "' and '" +
                                          argument + "')");
    }
}

}  // namespace

ViewerOptions ParseOptions(int argc, const char* const* argv) {
    ViewerOptions options;
    CLI::App app("", "corvane-view");
    // CLI11 keeps references to the fields of this object and writes through them during the
    // parse, so options has to be declared on the very object that is returned.
    DeclareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help returns before the checks below, so left-over arguments and contradictions are not
        // reported with it. The other fields may be filled in part, so callers have to look at
        // help first.
        options.help = true;
        return options;
    } catch (const CLI::ArgumentMismatch& error) {
        // CallForHelp and ArgumentMismatch both derive from ParseError, so the general handler
        // must stay last or it would take them too.
        throw ViewerError(kExitUsage, MismatchMessage(app, error));
    } catch (const CLI::ParseError& error) {
        throw ViewerError(kExitUsage, error.what());
    }
    // Comes before the combinations, so that a mistyped option is reported as such and not hidden
    // behind an error about the others.
    RejectLeftOvers(app.remaining(), options.modelPath);
    std::set<std::string> given;
    // Collects what was really on the command line, which the fields cannot tell, as they hold
    // defaults too. Options are listed by their first long name, so '-o' appears as '--output';
    // FILE has none and is left out.
    for (const CLI::Option* option : app.get_options()) {
        if (option->count() > 0 && !option->get_lnames().empty()) {
            given.insert("--" + option->get_lnames().front());
        }
    }
    CheckCombinations(given, options);
    // view holds a preset name even when the user gave none, so the set of given options has to
    // answer this.
    options.viewGiven = given.count("--view") != 0;
    // The two limits work together: 4096 pixels are fine on their own, but with --supersample 3
    // they make 12288, above the 8192 allowed. With sides up to 8192 and a factor up to 4, a
    // product is at most 32768.
    const long frameWidth = long(options.width) * options.supersample;
    const long frameHeight = long(options.height) * options.supersample;
    if (frameWidth > kMaxFrameSide || frameHeight > kMaxFrameSide) {
        throw ViewerError(kExitUsage, "--size " + SizeName(options) + " with --supersample " +
                                          std::to_string(options.supersample) + " renders " +
                                          std::to_string(frameWidth) + " x " +
                                          std::to_string(frameHeight) + " pixels; at most " +
                                          std::to_string(kMaxFrameSide) + " per side");
    }
    return options;
}

namespace {

const CLI::Option* FindDeclaredOption(const std::string& name) {
    // The three statics live until the program ends, so the pointer returned stays valid. defaults
    // comes before app because the declared options refer to its fields; nothing is parsed into it
    // here.
    static ViewerOptions defaults;
    static CLI::App app("", "corvane-view");
    // The comma expression runs DeclareOptions inside the initialiser of a static, hence once, on
    // the first call. A second run on the same app would add names that are already taken, which
    // CLI11 refuses.
    static const bool declared = (DeclareOptions(app, defaults), true);
    (void)declared;
    for (const CLI::Option* option : app.get_options()) {
        // Compares with the dashes in front and with long names alone: '--quiet' is found, while
        // 'quiet', '-q' and 'FILE' are not.
        for (const std::string& longName : option->get_lnames()) {
            if ("--" + longName == name) return option;
        }
    }
    return nullptr;
}

}  // namespace

bool IsOption(const std::string& name) { return FindDeclaredOption(name) != nullptr; }

// False means either an option that takes a value or a name that is unknown; IsOption tells the
// two apart.
bool IsSwitchOption(const std::string& name) {
    const CLI::Option* option = FindDeclaredOption(name);
    return option != nullptr && option->get_expected_max() == 0;
}

// Builds a fresh app and fresh defaults on each call, so the page shows the built-in defaults and
// not values that a parse has changed.
std::string HelpText() {
    ViewerOptions defaults;
    CLI::App app("", "corvane-view");
    DeclareOptions(app, defaults);
    return app.help();
}

}  // namespace corvane_view
