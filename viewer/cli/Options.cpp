#include "cli/Options.h"

#include "cli/ViewerError.h"
#include "drawing/Camera.h"
#include "host/ItemTypeNames.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace corvane_view {
namespace {

using CorvaneDrawIt::CCorvaneDrawIt;

template <class Value>
struct NamedValue {
    const char* name;
    Value value;
};

constexpr NamedValue<CorvaneDrawIt::eRepresentation> kRepresentations[] = {
    {"node", CorvaneDrawIt::RepresentationNode},
    {"wireframe", CorvaneDrawIt::RepresentationWireframe},
    {"feature-edge", CorvaneDrawIt::RepresentationFeatureEdge},
    {"shading", CorvaneDrawIt::RepresentationShading},
    {"shading-node", CorvaneDrawIt::RepresentationShadingNode},
    {"shading-wireframe", CorvaneDrawIt::RepresentationShadingWireframe},
    {"result", CorvaneDrawIt::RepresentationResult},
    {"result-node", CorvaneDrawIt::RepresentationResultNode},
    {"result-wireframe", CorvaneDrawIt::RepresentationResultWireframe},
    {"model-outline", CorvaneDrawIt::RepresentationModelOutline},
};
static_assert(sizeof(kRepresentations) / sizeof(kRepresentations[0]) ==
                  CorvaneDrawIt::RepresentationModelOutline + 1,
              "one name per representation");

constexpr NamedValue<CorvaneDrawIt::eModelOutline> kOutlines[] = {
    {"none", CorvaneDrawIt::ModelOutlineNone},
    {"feature-edge", CorvaneDrawIt::ModelOutlineFeatureEdge},
    {"wireframe", CorvaneDrawIt::ModelOutlineWireframe},
    {"transparent", CorvaneDrawIt::ModelOutlineTransparent},
};
static_assert(sizeof(kOutlines) / sizeof(kOutlines[0]) ==
                  CorvaneDrawIt::ModelOutlineTransparent + 1,
              "one name per model outline");

constexpr NamedValue<int> kSolvers[] = {
    {"shell", CorvaneDrawIt::DrawItSolverShell},
    {"solid", CorvaneDrawIt::DrawItSolverSolid},
    {"solid2", CorvaneDrawIt::DrawItSolverSolid2},
};
static_assert(sizeof(kSolvers) / sizeof(kSolvers[0]) == CorvaneDrawIt::DrawItSolverSolid2 + 1,
              "one name per solver kind");

// "off" keeps the meshsets opaque; the others are the scene's transparency levels.
constexpr NamedValue<int> kTransparencies[] = {
    {"off", 255},
    {"low", CCorvaneDrawIt::TransparencyLow},
    {"medium", CCorvaneDrawIt::TransparencyMedium},
    {"high", CCorvaneDrawIt::TransparencyHigh},
};

constexpr NamedValue<bool> kPaths[] = {{"im", false}, {"gpu", true}};

constexpr int kMaxImageSide = 8192;  // output pixels
constexpr int kMaxFrameSide = 8192;  // rendered pixels, supersampling included
constexpr int kMaxAnalysisCode = 8;  // the analyses the item types' rules know
constexpr int kMaxResultCode = 9999;

template <class Value, std::size_t N>
std::string NameList(const NamedValue<Value> (&table)[N]) {
    std::string list;
    for (const NamedValue<Value>& row : table) {
        if (!list.empty()) list += ", ";
        list += row.name;
    }
    return list;
}

template <class Value, std::size_t N>
Value ParseName(const char* option, const std::string& text, const NamedValue<Value> (&table)[N]) {
    for (const NamedValue<Value>& row : table) {
        if (text == row.name) return row.value;
    }
    throw ViewerError(kExitUsage, std::string(option) + ": unknown value '" + text +
                                      "'; choose one of " + NameList(table));
}

template <class Value, std::size_t N>
const char* NameOf(Value value, const NamedValue<Value> (&table)[N]) {
    for (const NamedValue<Value>& row : table) {
        if (row.value == value) return row.name;
    }
    return "(other)";
}

int ParseInt(const char* option, const std::string& text, long lo, long hi) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE) {
        throw ViewerError(kExitUsage,
                          std::string(option) + ": '" + text + "' is not a whole number");
    }
    if (value < lo || value > hi) {
        throw ViewerError(kExitUsage, std::string(option) + ": " + text + " is out of range (" +
                                          std::to_string(lo) + " to " + std::to_string(hi) + ")");
    }
    return static_cast<int>(value);
}

double ParseDouble(const char* option, const std::string& text, double lo, double hi) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
        throw ViewerError(kExitUsage,
                          std::string(option) + ": '" + text + "' is not a finite number");
    }
    if (value < lo || value > hi) {
        std::ostringstream range;
        range << lo << " to " << hi;
        throw ViewerError(kExitUsage, std::string(option) + ": " + text + " is out of range (" +
                                          range.str() + ")");
    }
    return value;
}

std::set<int> ParseItemTypes(const char* option, const std::string& text) {
    std::set<int> codes;
    std::stringstream list(text);
    std::string name;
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

void ParseSize(const std::string& text, ViewerOptions& options) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        throw ViewerError(kExitUsage, "--size: '" + text + "' is not WIDTHxHEIGHT, e.g. 1280x960");
    }
    options.width = ParseInt("--size", text.substr(0, x), 16, kMaxImageSide);
    options.height = ParseInt("--size", text.substr(x + 1), 16, kMaxImageSide);
}

Rgb ParseColor(const std::string& text) {
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    char* end = nullptr;
    const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    if (digits.size() != 6 || *end != '\0') {
        throw ViewerError(kExitUsage, "--background: '" + text + "' is not a colour RRGGBB");
    }
    return {static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value)};
}

struct OptionSpec {
    const char* group;      // heading in --help
    const char* name;       // long name
    const char* shortName;  // "-o", or null
    const char* valueName;  // null for a switch
    const char* help;
    void (*apply)(ViewerOptions& options, const std::string& value);
};

const OptionSpec kOptions[] = {
    {"Input", "--merge", nullptr, "FILE",
     "merge FILE after the model (for example results as post-processing views); repeatable",
     [](ViewerOptions& o, const std::string& v) { o.merges.push_back(v); }},

    {"Result", "--result-view", nullptr, "N",
     "show post-processing view N of the files (0 is the first; the report lists them)",
     [](ViewerOptions& o, const std::string& v) {
         o.resultView = ParseInt("--result-view", v, 0, 1000000);
         o.resultSource = ResultSource::View;
     }},
    {"Result", "--step", nullptr, "N", "time step of the view (default 0)",
     [](ViewerOptions& o, const std::string& v) {
         o.resultStep = ParseInt("--step", v, 0, 1000000);
     }},
    {"Result", "--analysis", nullptr, "CODE",
     "analysis code the result stands for, 0 to 8 (default 1); 0 shows no result",
     [](ViewerOptions& o, const std::string& v) {
         o.analysisCode = ParseInt("--analysis", v, 0, kMaxAnalysisCode);
     }},
    {"Result", "--result-code", nullptr, "CODE",
     "result code the result stands for within its analysis, 0 to 9999 (default 4)",
     [](ViewerOptions& o, const std::string& v) {
         o.resultCode = ParseInt("--result-code", v, 0, kMaxResultCode);
     }},
    {"Result", "--computed-result", nullptr, nullptr,
     "show the filling-time-like field the viewer computes from the melt entrance (or gate)",
     [](ViewerOptions& o, const std::string&) { o.resultSource = ResultSource::Computed; }},
    {"Result", "--no-result", nullptr, nullptr, "show the model without a result",
     [](ViewerOptions& o, const std::string&) { o.resultSource = ResultSource::None; }},
    {"Result", "--solver", nullptr, "KIND",
     "solver kind of the settings record: shell, solid, "
     "solid2 (default shell)",
     [](ViewerOptions& o, const std::string& v) {
         o.solverKind = ParseName("--solver", v, kSolvers);
     }},
    {"Result", "--threshold", nullptr, "VALUE",
     "result threshold of the settings record (the melting-core lower bound; default 0)",
     [](ViewerOptions& o, const std::string& v) {
         o.resultThreshold = ParseDouble("--threshold", v, -1e300, 1e300);
     }},

    {"Display", "--representation", nullptr, "NAME",
     "how every meshset is drawn: node, wireframe, feature-edge, shading, shading-node, "
     "shading-wireframe, result, result-node, result-wireframe, model-outline (default: result "
     "with a result, shading without)",
     [](ViewerOptions& o, const std::string& v) {
         o.representation = ParseName("--representation", v, kRepresentations);
         o.representationGiven = true;
     }},
    {"Display", "--outline", nullptr, "NAME",
     "model outline of the model-outline representation: none, feature-edge, wireframe, "
     "transparent (default feature-edge)",
     [](ViewerOptions& o, const std::string& v) {
         o.outline = ParseName("--outline", v, kOutlines);
     }},
    {"Display", "--transparency", nullptr, "LEVEL",
     "scene transparency: off, low, medium, high (default off)",
     [](ViewerOptions& o, const std::string& v) {
         const int alpha = ParseName("--transparency", v, kTransparencies);
         o.transparency = alpha != 255;
         if (o.transparency) {
             o.transparencyLevel = static_cast<CCorvaneDrawIt::eTransparencyLevel>(alpha);
         }
     }},
    {"Display", "--transparent-items", nullptr, "LIST",
     "item types the transparency applies to, comma-separated (default all)",
     [](ViewerOptions& o, const std::string& v) {
         o.transparentCodes = ParseItemTypes("--transparent-items", v);
     }},
    {"Display", "--show", nullptr, "LIST",
     "show these item types, comma-separated (e.g. "
     "CoolantChannel,ValveGate)",
     [](ViewerOptions& o, const std::string& v) {
         for (int code : ParseItemTypes("--show", v)) {
             o.shownCodes.insert(code);
             o.hiddenCodes.erase(code);
         }
     }},
    {"Display", "--hide", nullptr, "LIST", "hide these item types, comma-separated",
     [](ViewerOptions& o, const std::string& v) {
         for (int code : ParseItemTypes("--hide", v)) {
             o.hiddenCodes.insert(code);
             o.shownCodes.erase(code);
         }
     }},
    {"Display", "--show-all", nullptr, nullptr,
     "show every item type (by default each item type has its own visibility; the sample "
     "shows all)",
     [](ViewerOptions& o, const std::string&) { o.showAll = true; }},
    {"Display", "--feature-angle", nullptr, "DEGREES",
     "faces meeting at a sharper angle get a feature edge, 0 to 180 (default 30)",
     [](ViewerOptions& o, const std::string& v) {
         o.featureAngle = ParseDouble("--feature-angle", v, 0.0, 180.0);
     }},
    {"Display", "--bands", nullptr, "N", "colour bands of the result map, 2 to 64 (default 12)",
     [](ViewerOptions& o, const std::string& v) {
         o.bands = ParseInt("--bands", v, ColorMap::kMinBands, ColorMap::kMaxBands);
     }},
    {"Display", "--no-legend", nullptr, nullptr, "leave out the legend bar and the caption",
     [](ViewerOptions& o, const std::string&) { o.legend = false; }},

    {"Picture", "--size", nullptr, "WxH",
     "picture size in pixels, 16 to 8192 each (default 1280x960)",
     [](ViewerOptions& o, const std::string& v) { ParseSize(v, o); }},
    {"Picture", "--supersample", nullptr, "N",
     "render N times larger and average down, 1 to 4 (default 2)",
     [](ViewerOptions& o, const std::string& v) {
         o.supersample = ParseInt("--supersample", v, 1, 4);
     }},
    {"Picture", "--view", nullptr, "NAME",
     "camera direction: iso, iso-back, front, back, left, right, side, top, bottom (default iso)",
     [](ViewerOptions& o, const std::string& v) {
         if (FindViewPreset(v) == nullptr) {
             throw ViewerError(kExitUsage, "--view: unknown value '" + v + "'; choose one of " +
                                               ViewPresetNameList());
         }
         o.view = v;
     }},
    {"Picture", "--path", nullptr, "PATH",
     "drawing path: gpu (vertex buffer objects) or im (immediate mode) (default gpu)",
     [](ViewerOptions& o, const std::string& v) { o.gpu = ParseName("--path", v, kPaths); }},
    {"Picture", "--background", nullptr, "RRGGBB", "background colour (default e8ecf2)",
     [](ViewerOptions& o, const std::string& v) { o.background = ParseColor(v); }},
    {"Picture", "--font", nullptr, "FILE",
     "TrueType font of the legend (default DejaVu Sans of fonts-dejavu-core)",
     [](ViewerOptions& o, const std::string& v) { o.fontPath = v; }},
    {"Picture", "--output", "-o", "FILE", "PNG file to write (default corvane-view.png)",
     [](ViewerOptions& o, const std::string& v) {
         if (v.empty()) throw ViewerError(kExitUsage, "--output: the file name is empty");
         o.outputPath = v;
     }},

    {"Terminal", "--quiet", "-q", nullptr, "no progress bars and no scene report",
     [](ViewerOptions& o, const std::string&) { o.quiet = true; }},
    {"Terminal", "--no-report", nullptr, nullptr, "no scene report",
     [](ViewerOptions& o, const std::string&) { o.report = false; }},
    {"Terminal", "--help", "-h", nullptr, "show this help and exit",
     [](ViewerOptions& o, const std::string&) { o.help = true; }},
};

// Writes text from the current column indent, wrapped at width, continuing lines at indent.
void WriteWrapped(std::ostream& out, const std::string& text, std::size_t indent,
                  std::size_t width) {
    std::istringstream words(text);
    std::string word;
    std::size_t column = indent;
    bool first = true;
    while (words >> word) {
        if (!first && column + 1 + word.size() > width) {
            out << "\n" << std::string(indent, ' ');
            column = indent;
            first = true;
        }
        if (!first) {
            out << ' ';
            ++column;
        }
        out << word;
        column += word.size();
        first = false;
    }
    out << "\n";
}

const OptionSpec* FindOption(const std::string& name) {
    for (const OptionSpec& spec : kOptions) {
        if (name == spec.name || (spec.shortName != nullptr && name == spec.shortName))
            return &spec;
    }
    return nullptr;
}

}  // namespace

ViewerOptions ParseOptions(int argc, const char* const* argv) {
    ViewerOptions options;
    bool positionalOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i] != nullptr ? argv[i] : "";
        if (positionalOnly || argument.empty() || argument[0] != '-' || argument == "-") {
            if (!options.modelPath.empty()) {
                throw ViewerError(kExitUsage, "more than one model file given ('" +
                                                  options.modelPath + "' and '" + argument + "')");
            }
            if (argument.empty()) throw ViewerError(kExitUsage, "the model file name is empty");
            options.modelPath = argument;
            continue;
        }
        if (argument == "--") {
            positionalOnly = true;
            continue;
        }
        std::string value;
        bool inlineValue = false;
        const std::size_t equals = argument.find('=');
        if (argument.compare(0, 2, "--") == 0 && equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
            inlineValue = true;
        }
        const OptionSpec* spec = FindOption(argument);
        if (spec == nullptr) {
            throw ViewerError(kExitUsage, "unknown option '" + argument + "' (see --help)");
        }
        if (spec->valueName == nullptr) {
            if (inlineValue) {
                throw ViewerError(kExitUsage, std::string(spec->name) + " takes no value");
            }
        } else if (!inlineValue) {
            if (i + 1 >= argc) {
                throw ViewerError(kExitUsage, std::string(spec->name) + " needs a value (" +
                                                  spec->valueName + ")");
            }
            value = argv[++i];
        }
        spec->apply(options, value);
    }
    const long frameWidth = long(options.width) * options.supersample;
    const long frameHeight = long(options.height) * options.supersample;
    if (frameWidth > kMaxFrameSide || frameHeight > kMaxFrameSide) {
        throw ViewerError(kExitUsage, "--size " + std::to_string(options.width) + "x" +
                                          std::to_string(options.height) + " with --supersample " +
                                          std::to_string(options.supersample) + " renders " +
                                          std::to_string(frameWidth) + " x " +
                                          std::to_string(frameHeight) + " pixels; at most " +
                                          std::to_string(kMaxFrameSide) + " per side");
    }
    return options;
}

std::string HelpText() {
    std::ostringstream out;
    out << "Usage: corvane-view [OPTION]... [FILE]\n"
           "Loads a moulding model (.msh, or .geo meshed on loading), builds one meshset per\n"
           "physical group (named by item type: Plastic, ColdRunner, CoolantChannel, ...),\n"
           "draws it through the pipelines the library chooses and writes a PNG picture.\n"
           "Without FILE it renders the sample mould with a computed filling time.\n"
           "\nItem types: ";
    WriteWrapped(out, ItemTypeNameList(), 12, 96);
    const char* group = "";
    for (const OptionSpec& spec : kOptions) {
        if (std::string(group) != spec.group) {
            group = spec.group;
            out << "\n" << group << ":\n";
        }
        std::string left = "  ";
        left += spec.shortName != nullptr ? std::string(spec.shortName) + ", " : "    ";
        left += spec.name;
        if (spec.valueName != nullptr) left += std::string(" ") + spec.valueName;
        constexpr std::size_t kHelpColumn = 30;
        constexpr std::size_t kWidth = 96;
        out << left;
        if (left.size() < kHelpColumn) {
            out << std::string(kHelpColumn - left.size(), ' ');
        } else {
            out << "\n" << std::string(kHelpColumn, ' ');
        }
        WriteWrapped(out, spec.help, kHelpColumn, kWidth);
    }
    out << "\nExit status: 0 success, 1 bad option, 2 bad input file or result, 3 rendering or\n"
           "writing failed, 4 unexpected failure.\n";
    return out.str();
}

const char* RepresentationName(CorvaneDrawIt::eRepresentation representation) {
    return NameOf(representation, kRepresentations);
}
const char* ModelOutlineName(CorvaneDrawIt::eModelOutline outline) {
    return NameOf(outline, kOutlines);
}
const char* SolverName(int solverKind) { return NameOf(solverKind, kSolvers); }

}  // namespace corvane_view
