// The script's commands and the benchmark, run on the window as a person would drive it.
#include "base/ViewerError.h"
#include "drawing/GlHeaders.h"
#include "drawing/Legend.h"
#include "host/ItemTypeNames.h"
#include "run/SectionChoice.h"
#include "window/LiveSettings.h"
#include "window/OffscreenOrbit.h"
#include "window/SceneColors.h"
#include "window/ScriptSetting.h"
#include "window/WindowApp.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace corvane_view {
namespace {

// The meshsets a script names: every one of an item type, or [first, last) of them.
struct MeshsetRange {
    // The code that GetMeshsetCount, SetVisibility and SetMeshsetColor take for the item type.
    int code = 0;
    int first = 0, last = 0;
};

// ITEM_TYPE or ITEM_TYPE#INDEX; false, and why in problem, for an unknown item type, one the
// model has none of, or an index it does not have.
bool FindMeshsets(ViewerScene& scene, const std::string& text, MeshsetRange& range,
                  std::string& problem) {
    // With no '#' in the text, find gives npos and substr(0, npos) is the whole text, so both
    // forms go through the same lookup.
    const std::size_t hash = text.find('#');
    const ItemTypeName* type = FindItemTypeByName(text.substr(0, hash));
    if (type == nullptr) {
        problem = "unknown item type '" + text.substr(0, hash) + "'";
        return false;
    }
    const int count = scene.GetMeshsetCount(type->code);
    // The whole type is the starting point, and an index narrows it below. For a type with 5
    // meshsets, NAME gives [0, 5) and NAME#2 gives [2, 3). The range is filled in before the
    // remaining checks, so a caller must not use it when the result is false.
    range = {type->code, 0, count};
    if (hash != std::string::npos) {
        char* end = nullptr;
        const long index = std::strtol(text.c_str() + hash + 1, &end, 10);
        // The first test is for a '#' with nothing after it, which strtol would read as 0 and so
        // pass off as the first meshset. The test of *end refuses trailing text such as "2x". A
        // number too large for a long comes back as the largest long, which the test against count
        // refuses. With 5 meshsets, 4 is the last index taken.
        if (hash + 1 == text.size() || *end != '\0' || index < 0 || index >= count) {
            problem = text + ": the model has " + std::to_string(count) + " " + type->name +
                      " meshset(s)";
            return false;
        }
        range.first = static_cast<int>(index);
        range.last = range.first + 1;
    }
    // Only a bare type name gets this far with a count of 0, because every index has already
    // failed against that count.
    if (count == 0) {
        problem = std::string("the model has no ") + type->name + " meshset";
        return false;
    }
    return true;
}

}  // namespace

// The first switch carries the command out, the second says whether the next frame may reuse the
// kept batches. Only the screenshot and benchmark cases call DrawFrame here; for the rest, the
// frame is drawn after the return. A command that fails throws out of the first switch, so the
// second does not run for it. Benchmark calls this method again with orbit commands of its own.
void WindowApp::Execute(const ScriptCommand& command, const std::string& fileName) {
    ViewerSession& session = m_state.session;
    auto number = [&](std::size_t i) { return ScriptNumber(command, i, fileName); };
    // This must go on throwing: the code after each check, such as the dereferences of preset and
    // color, relies on never being reached once the check has failed.
    auto fail = [&](const std::string& message) {
        throw ViewerError(kExitScript, ScriptLocation(fileName, command.line) + message);
    };
    const std::vector<std::string>& args = command.arguments;
    switch (command.verb) {
        case ScriptVerb::Orbit:
            m_state.camera.Orbit(number(0), number(1));
            break;
        case ScriptVerb::Pan:
            m_state.camera.Pan(number(0), number(1));
            break;
        case ScriptVerb::Zoom: {
            // Without a position these stay at 0, 0, the middle of the view in ToView's range of
            // -1 to 1.
            double sx = 0.0, sy = 0.0;
            if (args.size() == 3) ToView(number(1), number(2), sx, sy);
            // Written as a negated comparison so that a NaN is refused too, along with 0 and
            // negative factors.
            if (!(number(0) > 0.0)) fail("the zoom factor must be above 0");
            m_state.camera.Zoom(number(0), sx, sy);
            break;
        }
        case ScriptVerb::View: {
            const ViewPreset* preset = FindViewPreset(args[0]);
            if (preset == nullptr)
                fail("unknown view '" + args[0] + "'; choose one of " + ViewPresetNameList());
            m_state.camera.SetView(*preset, session.box, VisiblePoints(), Aspect());
            break;
        }
        case ScriptVerb::Fit:
            m_state.camera.Fit(session.box, VisiblePoints(), Aspect());
            break;
        case ScriptVerb::Set:
        case ScriptVerb::Show:
        case ScriptVerb::Hide: {
            // "show LIST" and "hide LIST" are "set show LIST" and "set hide LIST" for the item
            // types they name; the meshsets they name (ITEM_TYPE#INDEX) are shown or hidden
            // after them, one by one, as the Item types panel does.
            std::vector<std::string> values(
                args.begin() + (command.verb == ScriptVerb::Set ? 1 : 0), args.end());
            // The ranges are only collected here and applied at the end, so a wrong
            // ITEM_TYPE#INDEX anywhere in the list fails before any part of the command has taken
            // effect.
            std::vector<MeshsetRange> meshsets;
            if (command.verb != ScriptVerb::Set) {
                std::string types;
                std::stringstream list(args[0]);
                // Splits the list in two: "A,B#2,C" leaves "A,C" in types and one range, [2, 3) of
                // B, in meshsets.
                for (std::string entry; std::getline(list, entry, ',');) {
                    if (entry.find('#') == std::string::npos) {
                        types += (types.empty() ? "" : ",") + entry;
                        continue;
                    }
                    MeshsetRange range;
                    std::string problem;
                    if (!FindMeshsets(*session.scene, entry, range, problem)) fail(problem);
                    meshsets.push_back(range);
                }
                values = {types};
            }
            const std::string name = command.verb == ScriptVerb::Set    ? args[0]
                                     : command.verb == ScriptVerb::Show ? "show"
                                                                        : "hide";
            // A list made only of ITEM_TYPE#INDEX entries leaves types empty. The setting is then
            // passed over, so that "hide B#2" does not replace the current hide list with an empty
            // one.
            if (command.verb == ScriptVerb::Set || !values[0].empty()) {
                std::vector<std::string> line;
                ViewerOptions edited;
                try {
                    // The setting is worked into the whole current command line, which is then
                    // parsed from scratch. A script's setting thus meets the same checks as an
                    // option given at the start, together with all the others in force. Both
                    // results are held in locals, so a parse error leaves the window and its
                    // command line as they were.
                    line = WithSetting(m_state.commandLine, "--" + name, values);
                    edited = ParseCommandLine(line);
                } catch (const ViewerError& error) {
                    fail(error.what());
                }
                // Applied before the command line is stored: if this throws, the stored line still
                // describes the settings the window has kept.
                ApplyOptions(edited);
                m_state.commandLine = line;  // the next "set" starts from this one
            }
            for (const MeshsetRange& range : meshsets) {
                for (int i = range.first; i < range.last; ++i) {
                    session.scene->SetVisibility(range.code, i, command.verb == ScriptVerb::Show);
                }
            }
            // Called once for the whole list, after the last meshset, and not at all when only
            // types were named.
            if (!meshsets.empty()) m_state.AfterSceneChange();
            break;
        }
        case ScriptVerb::Color: {
            MeshsetRange range;
            std::string problem;
            // A bare item type gives the range of all its meshsets, so one command can colour a
            // whole type or a single meshset.
            if (!FindMeshsets(*session.scene, args[0], range, problem)) fail("color: " + problem);
            const SceneColor* color = FindSceneColor(args[1]);
            if (color == nullptr) {
                fail("color: unknown colour '" + args[1] + "'; choose one of " +
                     SceneColorNameList());
            }
            Rgb rgb{};
            try {
                // Borrows the option parser to read RRGGBB, and only the background field of its
                // result is used. Its message is replaced by one that speaks of the color command.
                rgb = ParseCommandLine({"--background", args[2]}).background;
            } catch (const ViewerError&) {
                fail("color: '" + args[2] + "' is not a colour RRGGBB");
            }
            for (int i = range.first; i < range.last; ++i) {
                SetMeshsetColor(m_state, range.code, i, *color, rgb);
            }
            break;
        }
        case ScriptVerb::Pick: {
            const PickResult pick = PickAt(number(0), number(1));
            m_state.status = DescribePick(pick, session.result.title);
            // The line is written for a miss as well, so each pick that runs leaves one in the
            // output; the bracketed point and value are added only for a hit.
            m_out << "pick " << args[0] << ' ' << args[1] << ": " << m_state.status;
            if (pick.hit) {
                m_out << " [point " << pick.point.x << ' ' << pick.point.y << ' ' << pick.point.z;
                if (pick.hasValue) m_out << " value " << pick.value;
                m_out << "]";
            }
            m_out << std::endl;
            break;
        }
        case ScriptVerb::Probe: {
            PinnedProbes& probes = m_state.probes;
            // The number of arguments is looked at first: two are a position in the window, and a
            // single one is a point of the model if it has a comma, otherwise a word. "probe 10
            // 20" picks under the cursor position, "probe 1,2,3" pins that point without picking.
            if (args.size() == 2) {
                const PickResult pick = PickAt(number(0), number(1));
                if (!pick.hit) fail("probe: nothing under " + args[0] + " " + args[1]);
                probes.Pin(session, {pick.point.x, pick.point.y, pick.point.z});
                // The new probe is read back as the last in the list, so this relies on Pin adding
                // at the end. On an empty list size() - 1 would wrap round to a huge index.
                m_out << probes.Describe(probes.Probes().size() - 1, session.result.title)
                      << std::endl;
            } else if (args[0].find(',') != std::string::npos) {
                std::array<double, 3> point{};
                try {
                    point = ParseCommandLine({"--probe", args[0]}).probes.at(0);
                } catch (const ViewerError& error) {
                    fail(error.what());
                }
                probes.Pin(session, point);
                m_out << probes.Describe(probes.Probes().size() - 1, session.result.title)
                      << std::endl;
            } else if (args[0] == "list") {
                for (std::size_t i = 0; i < probes.Probes().size(); ++i) {
                    m_out << probes.Describe(i, session.result.title) << std::endl;
                }
            } else if (args[0] == "clear") {
                probes.Clear();
            } else {
                fail("usage: probe X Y | probe X,Y,Z | probe list | probe clear");
            }
            break;
        }
        case ScriptVerb::Clip: {
            if (args[0] == "off") {
                m_state.SetSection(false);
                break;
            }
            SectionPlane plane;
            std::string problem;
            // The plane is worked out in a local first, so an argument that is refused leaves the
            // current section alone.
            if (!session.ClipPlane(args[0], plane, problem)) fail("cannot clip: " + problem);
            m_state.SetSectionPlane(plane);
            m_state.SetSection(true);
            break;
        }
        case ScriptVerb::Slice: {
            // "off" counts only when it stands alone; with further arguments it goes to
            // ChooseSlicePlanes like any other text.
            if (args[0] == "off" && args.size() == 1) {
                m_state.SetSlices({});
                break;
            }
            std::vector<SectionPlane> planes;
            std::string problem;
            if (!ChooseSlicePlanes(session, args, planes, problem)) {
                fail("cannot slice: " + problem);
            }
            m_state.SetSlices(planes);
            break;
        }
        case ScriptVerb::Iso: {
            if (args[0] == "off") {
                m_state.SetIsoValues({});
                break;
            }
            int count = 0;
            // "#N" asks for a number of surfaces. Anything else, a lone '#' included, leaves count
            // at 0 and is left to ChooseIsoValues to read.
            if (args[0].size() > 1 && args[0][0] == '#') {
                char* end = nullptr;
                const long n = std::strtol(args[0].c_str() + 1, &end, 10);
                // "#12" gives 12, while "#0", "#101" and "#5x" are refused. The limits are checked
                // on the long, before the cast to int could cut it short.
                if (*end != '\0' || n < 1 || n > 100) fail("usage: iso #N with N from 1 to 100");
                count = static_cast<int>(n);
            }
            std::vector<double> values;
            std::vector<std::string> warnings;
            std::string problem;
            if (!ChooseIsoValues(session, args[0], count, values, warnings, problem)) {
                fail("cannot draw iso-surfaces: " + problem);
            }
            // Warnings are reported but do not stop the command; the values that were chosen are
            // still set.
            for (const std::string& warning : warnings) m_out << "iso: " << warning << std::endl;
            m_state.SetIsoValues(values);
            break;
        }
        case ScriptVerb::Animate: {
            if (args.size() == 2 && (args[0] == "speed" || args[0] == "step-rate")) {
                const bool speed = args[0] == "speed";
                const double lo = speed ? FillingAnimation::kSpeedMin
                                        : FillingAnimation::kStepRateMin,
                             hi = speed ? FillingAnimation::kSpeedMax
                                        : FillingAnimation::kStepRateMax;
                const double value = number(1);
                // Both limits are allowed. The negated form refuses a NaN as well, since each
                // comparison with it is false.
                if (!(value >= lo && value <= hi)) {
                    fail("animate " + args[0] + ": give " + FormatValue(lo) + " to " +
                         FormatValue(hi));
                }
                (speed ? m_state.animation.speed : m_state.animation.stepsPerSecond) = value;
                break;
            }
            // Also catches "animate speed" and "animate step-rate" written without a value, which
            // the branch above does not take.
            if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
                fail("usage: animate on|off | animate speed F | animate step-rate N");
            }
            if (args[0] == "on" && !m_state.AnimationUnavailableReason().empty()) {
                fail("cannot animate: " + m_state.AnimationUnavailableReason());
            }
            m_state.SetAnimation(args[0] == "on");
            // Asks the state, not the argument, so the time is set only if the animation did come
            // on. A second "animate on" takes it back to the start of the range.
            if (m_state.animation.on) m_state.SetAnimationTime(session.context.rangeMin);
            break;
        }
        case ScriptVerb::Time: {
            if (!m_state.animation.on) fail("the animation is off; write 'animate on' first");
            std::string text = args[0];
            const bool percent = !text.empty() && text.back() == '%';
            if (percent) text.pop_back();
            // A copy of the command with the '%' taken off, so that ScriptNumber reads a plain
            // number and still has the command's line at hand.
            ScriptCommand value = command;
            value.arguments = {text};
            const double t = ScriptNumber(value, 0, fileName);
            // A percentage runs along the range: from 2 to 6, "25%" is 2 + 0.25 * 4 = 3. A plain
            // number is the time itself. Neither is limited to the range here.
            m_state.SetAnimationTime(
                percent ? session.context.rangeMin +
                              t / 100.0 * (session.context.rangeMax - session.context.rangeMin)
                        : t);
            break;
        }
        case ScriptVerb::Step: {
            const double steps = args.empty() ? 1.0 : number(0);
            if (!m_state.animation.on) {
                // Without the melt front, the time steps of a transient view.
                if (m_state.ResultSteps() < 2) {
                    fail("nothing to step: the animation is off and the result has no steps");
                }
                // The cast drops any fraction, so 2.7 moves two result steps, whereas the
                // animation below moves by the full 2.7. When the step cannot be shown, the text
                // in status serves as the error.
                if (!m_state.ShowResultStep(m_state.options.resultStep + static_cast<int>(steps))) {
                    fail(m_state.status);
                }
                break;
            }
            // One step is the range divided by the animation's number of steps: over a range of 10
            // with 50 steps, "step 3" adds 3 * 10 / 50 = 0.6.
            m_state.SetAnimationTime(m_state.animation.time +
                                     steps * (session.context.rangeMax - session.context.rangeMin) /
                                         m_state.animation.steps);
            break;
        }
        case ScriptVerb::Benchmark:
            Benchmark(command, fileName);
            break;
        case ScriptVerb::Screenshot: {
            // Read after the next frame is drawn, before it is shown; at a given size the
            // window takes it for the picture and goes back.
            const int width = m_windowWidth, height = m_windowHeight;
            if (args.size() == 2) {
                ViewerOptions sized;
                try {
                    sized = ParseCommandLine({"--size", args[1]});
                } catch (const ViewerError& error) {
                    fail(error.what());
                }
                ResizeTo(sized.width, sized.height);
                DrawFrame(false, true);  // the panels laid out for the size
            }
            // The name has to be set before the loop below, whose frame is the next one drawn. For
            // a sized picture that frame must be the one read, because the window goes back to its
            // old size straight after.
            m_pendingScreenshot = args[0];
            // With kSettleFrames at 2 this draws one frame; a sized picture has already had one
            // more above, at its new size.
            for (int i = 0; i + 1 < kSettleFrames; ++i) DrawFrame(false, true);
            if (args.size() == 2) ResizeTo(width, height);
            break;
        }
        case ScriptVerb::Camera: {
            m_state.camera.Place({number(0), number(1), number(2)},
                                 {number(3), number(4), number(5)},
                                 {number(6), number(7), number(8)}, number(9));
            break;
        }
    }
    // Only what changes the scene's drawing rebuilds the kept batches; turning the view, picking
    // and screenshots draw them again, as the mouse does.
    switch (command.verb) {
        case ScriptVerb::Orbit:
        case ScriptVerb::Pan:
        case ScriptVerb::Zoom:
        case ScriptVerb::View:
        case ScriptVerb::Fit:
        case ScriptVerb::Pick:
        case ScriptVerb::Screenshot:
        case ScriptVerb::Camera:
        case ScriptVerb::Benchmark:
            m_state.redraw = true;
            break;
        default:
            // A verb not listed above lands here. For a new one that is the slower but correct
            // choice: put among the verbs above when it does change the drawing, it would leave
            // old batches on the screen.
            m_state.SceneChanged();
    }
}

// Puts timing wrappers in front of both backends, then takes one of three paths: the turn drawn
// offscreen, the turn drawn in the window, or the time a change takes to show. All three go
// through the session the window itself uses, so a path that alters it has to end with it as it
// should be shown afterwards.
void WindowApp::Benchmark(const ScriptCommand& command, const std::string& fileName) {
    ViewerSession& session = m_state.session;
    DrawContext& context = session.context;
    FrameTimings timings;
    TimedBackend gpu(*m_buffers, timings), immediate(*m_immediate, timings);
    context.gpu = &gpu;
    context.immediate = &immediate;
    const std::string mode = command.arguments.size() > 1 ? command.arguments[1] : "";
    // Only the frame forms are checked; after "changes" a second argument is ignored.
    if (command.arguments[0] != "changes" && mode != "" && mode != "anew" && mode != "offscreen") {
        throw ViewerError(kExitScript, ScriptLocation(fileName, command.line) +
                                           "usage: benchmark FRAMES [anew|offscreen]");
    }
    if (command.arguments[0] != "changes" && mode == "offscreen") {
        // The same turn drawn offscreen through EGL, at the view's pixels, beside the window.
        const int count =
            std::clamp(static_cast<int>(ScriptNumber(command, 0, fileName)), 1, 100000);
        // The layout is in window units and the picture in pixels, hence the two scales: a
        // framebuffer 1600 wide for a window 800 wide gives 2. Only the view's area is drawn,
        // without the panels, while the turn in the window reports the size of the whole
        // framebuffer.
        const PixelArea view =
            ToFramebuffer(m_layout.view, m_windowHeight, double(m_width) / m_windowWidth,
                          double(m_height) / m_windowHeight);
        OffscreenOrbitTiming timing;
        glfwMakeContextCurrent(nullptr);  // a thread has one current context, of one API
        try {
            timing = TimeOffscreenOrbit(session, m_state.section, m_state.camera,
                                        m_state.options.background, m_state.options.gpu, view.width,
                                        view.height, count);
        } catch (...) {
            // The window's drawing needs its own context current again, whatever was thrown,
            // before the error travels on.
            glfwMakeContextCurrent(m_window);
            throw;
        }
        glfwMakeContextCurrent(m_window);
        // For example, 50 frames in 2 seconds are 1000 * 2 / 50 = 40 ms a frame, or 1000 / 40 = 25
        // fps. The test for ms above 0 avoids dividing by a time too short to register.
        const double ms = 1000.0 * timing.seconds / timing.frames;
        char text[160];
        std::snprintf(text, sizeof(text), "%d frames, %.1f ms a frame (%.1f fps), built anew",
                      timing.frames, ms, ms > 0.0 ? 1000.0 / ms : 0.0);
        m_out << "benchmark orbit offscreen at " << view.width << " x " << view.height << ": "
              << text << "; " << timing.renderer << std::endl;
    } else if (command.arguments[0] != "changes") {
        const double frames = ScriptNumber(command, 0, fileName);
        // A fraction is dropped and 0 becomes 1, which also keeps the 360 / count below from
        // dividing by zero.
        const int count = std::clamp(static_cast<int>(frames), 1, 100000);
        // "anew": every frame builds its batches again, as if nothing were kept.
        const bool anew = mode == "anew";
        m_buildEveryFrame = anew;
        DrawFrame(false, true);  // not counted: the first frame after a change
        // The uncounted frame went through the timed backends too, so what they recorded is
        // cleared. This assigns into the same object they were given, so they need no rebuilding.
        timings = FrameTimings{};
        // Taken after the uncounted frame, so the difference reported at the end covers the timed
        // frames alone.
        const int builds = m_batchBuilds;
        // Each step is the script's own orbit, so that the frames take the path a scripted
        // (and a dragged) turn takes: the batches are kept unless built anew.
        ScriptCommand orbit{ScriptVerb::Orbit, {std::to_string(360.0 / count), "0"}, command.line};
        // With 36 frames each orbit turns by 10 degrees. The angle passes through text with six
        // decimals, so for counts that do not divide evenly the circle closes only to within that
        // rounding.
        for (int i = 0; i < count; ++i) {
            Execute(orbit, fileName);
            DrawFrame(false, true, &timings);
        }
        // Later frames may draw from the kept batches again.
        m_buildEveryFrame = false;
        m_out << "benchmark orbit" << (anew ? ", batches built anew," : "") << " at " << m_width
              << " x " << m_height << ": " << timings.Describe() << "; batches built "
              << m_batchBuilds - builds << " times" << std::endl;
    } else {
        // Each change, then the frame that shows it, finished; the mean of a few.
        auto measure = [&](const char* what, auto change) {
            // Keep this even: change is called with true, false, true, false, and the last false
            // is what leaves the item type visible and the result showing again.
            constexpr int kRepetitions = 4;
            double total = 0.0;
            for (int i = 0; i < kRepetitions; ++i) {
                // The clock covers the change itself as well as the frame after it.
                const auto start = std::chrono::steady_clock::now();
                change(i % 2 == 0);
                DrawFrame(false, true);
                // Waits until OpenGL has finished the frame; otherwise the clock could stop while
                // drawing was still queued.
                glFinish();
                total +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
            m_out << "benchmark change of " << what << ": " << 1000.0 * total / kRepetitions
                  << " ms until the frame that shows it is drawn" << std::endl;
        };
        const std::vector<ViewerScene::Entry> entries = session.scene->Entries();
        // The first entry's item type stands for any change of visibility. The test keeps front()
        // from being called on an empty list.
        const int code = entries.empty() ? 0 : entries.front().record->itemTypeCode;
        measure("visibility", [&](bool hide) {
            session.scene->SetTypeVisibility(code, !hide);
            m_state.AfterSceneChange();
        });
        // A copy, not a reference: the measurement below overwrites m_state.options, and this is
        // what it returns to.
        const ViewerOptions shown = m_state.options;
        ViewerOptions none = shown;
        none.resultSource = ResultSource::None;
        measure("result", [&](bool off) {
            const ViewerOptions& to = off ? none : shown;
            // Must come before the assignment below: it is given the options in force and the ones
            // wanted, and after the assignment the two would be the same.
            ApplyLiveSettings(session, m_state.options, to);
            m_state.options = to;
            m_state.AfterSceneChange();
        });
    }
    // The timed backends end with this method, so the context is pointed back at the ones the
    // window owns.
    context.gpu = m_buffers.get();
    context.immediate = m_immediate.get();
}

}  // namespace corvane_view
