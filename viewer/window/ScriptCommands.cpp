/*
 * Turns script text into a list of commands, checked against one table of verbs before anything is
 * run. A line is split at white space, its first word looked up in the table, the rest counted
 * against the verb's limits and, for some verbs, tested as numbers. The arguments stay text in the
 * result, and ScriptNumber serves both for that test and for reading a value later. The first bad
 * line throws, so a caller gets the whole script or none of it.
 */
#include "window/ScriptCommands.h"

#include "base/ViewerError.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvane_view {
namespace {

// The lookup goes by name, compared exactly, so the order is free but "Orbit" is unknown. The
// limits count the words after the verb.
constexpr ScriptVerbInfo kVerbs[] = {
    {ScriptVerb::Orbit, "orbit", 2, 2, "orbit DEGREES_RIGHT DEGREES_UP"},
    {ScriptVerb::Pan, "pan", 2, 2, "pan DX DY"},
    {ScriptVerb::Zoom, "zoom", 1, 3, "zoom FACTOR [X Y]"},
    {ScriptVerb::View, "view", 1, 1, "view NAME"},
    {ScriptVerb::Fit, "fit", 0, 0, "fit"},
    {ScriptVerb::Set, "set", 1, 2, "set OPTION [VALUE]"},
    {ScriptVerb::Show, "show", 1, 1, "show ITEM_TYPE[#INDEX][,...]"},
    {ScriptVerb::Hide, "hide", 1, 1, "hide ITEM_TYPE[#INDEX][,...]"},
    {ScriptVerb::Color, "color", 3, 3, "color ITEM_TYPE[#INDEX] COLOR RRGGBB"},
    {ScriptVerb::Pick, "pick", 2, 2, "pick X Y"},
    {ScriptVerb::Probe, "probe", 1, 2, "probe X Y | probe X,Y,Z | probe list | probe clear"},
    {ScriptVerb::Clip, "clip", 1, 1, "clip AXIS:POSITION | clip X,Y,Z:NX,NY,NZ | clip off"},
    {ScriptVerb::Slice, "slice", 1, -1,
     "slice AXIS:POS[,POS...] | slice AXIS:#COUNT | slice X,Y,Z:NX,NY,NZ... | slice off"},
    {ScriptVerb::Iso, "iso", 1, 1, "iso V1,V2,... | iso #N | iso off"},
    {ScriptVerb::Animate, "animate", 1, 2,
     "animate on|off | animate speed FRACTION_A_SECOND | animate step-rate STEPS_A_SECOND"},
    {ScriptVerb::Time, "time", 1, 1, "time VALUE | time PERCENT%"},
    {ScriptVerb::Step, "step", 0, 1, "step [N]"},
    {ScriptVerb::Screenshot, "screenshot", 1, 2, "screenshot FILE.png [WIDTHxHEIGHT]"},
    {ScriptVerb::Camera, "camera", 10, 10,
     "camera BACK_X BACK_Y BACK_Z UP_X UP_Y UP_Z CENTRE_X CENTRE_Y CENTRE_Z HALF_HEIGHT"},
    {ScriptVerb::Benchmark, "benchmark", 1, 2,
     "benchmark FRAMES [anew|offscreen] | benchmark changes"},
};

// Arguments that must be numbers, by verb: the first n arguments.
int NumericArguments(ScriptVerb verb) {
    // The default covers verbs whose arguments may be words or lists, such as "time 50%" or "clip
    // off"; a malformed one passes the parser.
    switch (verb) {
        case ScriptVerb::Orbit:
        case ScriptVerb::Pan:
        case ScriptVerb::Pick:
            return 2;
        case ScriptVerb::Zoom:
            // An upper bound, since the caller checks no more arguments than were given: "zoom 2"
            // has one checked, "zoom 2 10 20" all three.
            return 3;
        case ScriptVerb::Step:
            return 1;
        case ScriptVerb::Camera:
            return 10;
        default:
            return 0;
    }
}

}  // namespace

std::string ScriptLocation(const std::string& fileName, int line) {
    return fileName + ":" + std::to_string(line) + ": ";
}

const ScriptVerbInfo* ScriptVerbsBegin() { return kVerbs; }
const ScriptVerbInfo* ScriptVerbsEnd() { return kVerbs + sizeof(kVerbs) / sizeof(kVerbs[0]); }

double ScriptNumber(const ScriptCommand& command, std::size_t argument,
                    const std::string& fileName) {
    const std::string& text = command.arguments.at(argument);
    // strtod sets errno on a range error but does not reset it on success, so an old ERANGE would
    // make a good number fail.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An empty text needs its own test, because strtod then stops at the terminator as if all had
    // been read. "12px" fails on the rest left over, "1e999" on the range, and "nan" or "inf",
    // which strtod accepts, on isfinite.
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
        throw ViewerError(
            kExitScript, ScriptLocation(fileName, command.line) + "'" + text + "' is not a number");
    }
    return value;
}

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string line;
    // The count goes up for skipped lines too, so messages name the line as an editor shows it.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string verb;
        // The read comes first, so verb[0] is looked at when there is a word. A '#' further along
        // starts no comment: "step 1 # note" has three arguments and is refused.
        if (!(words >> verb) || verb[0] == '#') continue;
        const ScriptVerbInfo* info = ScriptVerbsBegin();
        while (info != ScriptVerbsEnd() && verb != info->name) ++info;
        if (info == ScriptVerbsEnd()) {
            throw ViewerError(kExitScript,
                              ScriptLocation(fileName, number) + "unknown command '" + verb + "'");
        }
        ScriptCommand command{info->verb, {}, number};
        for (std::string word; words >> word;) command.arguments.push_back(word);
        const int count = static_cast<int>(command.arguments.size());
        if (count < info->minArguments || (info->maxArguments >= 0 && count > info->maxArguments)) {
            throw ViewerError(kExitScript,
                              ScriptLocation(fileName, number) + "usage: " + info->usage);
        }
        // The values are dropped here; the call is made for its exception, so that "pick 10 x"
        // fails while parsing and not halfway through a run.
        for (int a = 0; a < std::min(count, NumericArguments(info->verb)); ++a) {
            ScriptNumber(command, static_cast<std::size_t>(a), fileName);
        }
        commands.push_back(command);
    }
    return commands;
}

std::vector<ScriptCommand> ReadScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ViewerError(kExitInput, "cannot read the script " + path);
    std::ostringstream text;
    // An empty file leaves the text empty and so gives no commands, without an error.
    text << file.rdbuf();
    return ParseScript(text.str(), path);
}

}  // namespace corvane_view
