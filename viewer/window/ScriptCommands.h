// The commands of a --script file, one a line, that drive the window as a user would: turn and
// zoom the view, change settings, pick, move the section plane, step the animation and take
// screenshots. Blank lines and lines starting with '#' are skipped.
#ifndef CORVANE_VIEW_SCRIPT_COMMANDS_H
#define CORVANE_VIEW_SCRIPT_COMMANDS_H

#include <string>
#include <vector>

namespace corvane_view {

enum class ScriptVerb {
    Orbit,       // orbit DEGREES_RIGHT DEGREES_UP: turn the model about the view's axes
    Pan,         // pan DX DY: move the view by fractions of its width and height
    Zoom,        // zoom FACTOR [X Y]: magnify (above 1) or shrink, about a pixel or the centre
    View,        // view NAME: a standard view, fitted
    Fit,         // fit: fit the current view direction to the visible model
    Set,         // set OPTION [VALUE...]: a command-line option, applied live
    Show,        // show LIST: item types (ITEM_TYPE) or meshsets (ITEM_TYPE#INDEX) shown
    Hide,        // hide LIST: item types or meshsets hidden
    Color,       // color ITEM_TYPE[#INDEX] COLOR RRGGBB: a colour of an item type's meshsets
                 // (or of one), as the Item types panel sets it
    Pick,        // pick X Y: print what lies under the pixel (from the top left)
    Probe,       // probe X Y | probe X,Y,Z | probe list | probe clear: pin a probe where the
                 // pixel shows the model or at a point of the model, print the pinned probes'
                 // values, or unpin them
    Clip,        // clip AXIS:POSITION | clip X,Y,Z:NX,NY,NZ | clip off
    Slice,       // slice PLANES... | slice off: slicing, the planes as --slice writes them
    Iso,         // iso V1,V2,... | iso #N | iso off: iso-surfaces at values, or N spread
    Animate,     // animate on|off | animate speed F | animate step-rate N: the melt front on or
                 // off; how fast it plays (of the range a second) and the view's steps play
    Time,        // time VALUE | time P%: the filling time shown by the animation
    Step,        // step [N]: the melt front N of its steps on, or the view's time step N on
    Screenshot,  // screenshot FILE.png [WxH]: write the window's picture, at its size or WxH
    Camera,      // camera BX BY BZ UX UY UZ CX CY CZ HALF_HEIGHT: the camera as a session saved it
    Benchmark,   // benchmark FRAMES [anew|offscreen] | benchmark changes: print where the frame
                 // time goes
};

struct ScriptCommand {
    ScriptVerb verb;
    std::vector<std::string> arguments;
    int line = 0;  // in the script file, from 1
};

// Every verb with its name and the number of arguments it takes, for parsing and for the
// documentation.
struct ScriptVerbInfo {
    ScriptVerb verb;
    const char* name;
    int minArguments;
    int maxArguments;  // -1: any number
    const char* usage;
};
const ScriptVerbInfo* ScriptVerbsBegin();
const ScriptVerbInfo* ScriptVerbsEnd();

// "FILE:LINE: ", the start of every message about a script's line.
std::string ScriptLocation(const std::string& fileName, int line);

// Parses a script's text. Throws ViewerError(kExitScript) naming the file and line of an unknown
// command, a wrong number of arguments or a number that does not parse.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName);
// Reads and parses a script file; an unreadable file is a ViewerError(kExitInput).
std::vector<ScriptCommand> ReadScript(const std::string& path);

// A number argument of a command; a ViewerError(kExitScript) naming the line when it is none.
double ScriptNumber(const ScriptCommand& command, std::size_t argument,
                    const std::string& fileName);

}  // namespace corvane_view

#endif
