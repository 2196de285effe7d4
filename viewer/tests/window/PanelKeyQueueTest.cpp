// The panels get every key change and character in order, at most one change of a key a frame,
// modifiers held through a frame in which other keys change, and characters only before a
// frame's first key change.
#include "window/PanelKeyQueue.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::PanelKeyEvent;
using corvane_view::PanelKeyQueue;

constexpr int kCtrl = GLFW_KEY_LEFT_CONTROL;

PanelKeyEvent Key(int key, int action) { return {key, 0, action, 0, 0}; }
PanelKeyEvent Char(char c) { return {0, 0, 0, 0, static_cast<unsigned int>(c)}; }

// The frames' deliveries, each written as "+A" (pressed), "-A" (released), "*A" (repeat) and
// the characters themselves, frames separated by "|".
std::string Frames(const std::vector<PanelKeyEvent>& events) {
    PanelKeyQueue queue;
    for (const PanelKeyEvent& event : events) queue.Push(event);
    std::string out;
    for (int frame = 0; !queue.Empty() && frame < 100; ++frame) {
        if (frame > 0) out += '|';
        queue.DeliverFrame([&out](const PanelKeyEvent& event) {
            if (event.character != 0) {
                out += static_cast<char>(event.character);
            } else {
                out += event.action == GLFW_PRESS ? '+' : event.action == GLFW_RELEASE ? '-' : '*';
                out += event.key == kCtrl ? 'C' : static_cast<char>(event.key);
            }
        });
    }
    return out;
}

TEST(PanelKeyQueue, EveryChangeArrivesInOrderAndNoKeyChangesTwiceInAFrame) {
    const struct {
        const char* name;
        std::vector<PanelKeyEvent> events;
        const char* frames;
    } cases[] = {
        {"Ctrl+A tapped: the A is down in the frame Ctrl is",
         {Key(kCtrl, GLFW_PRESS), Key('A', GLFW_PRESS), Key('A', GLFW_RELEASE),
          Key(kCtrl, GLFW_RELEASE)},
         "+C+A|-A|-C"},
        {"Ctrl let go before A: the A still sees Ctrl down",
         {Key(kCtrl, GLFW_PRESS), Key('A', GLFW_PRESS), Key(kCtrl, GLFW_RELEASE),
          Key('A', GLFW_RELEASE)},
         "+C+A|-C-A"},
        {"Ctrl let go, then A: the A sees Ctrl up",
         {Key(kCtrl, GLFW_RELEASE), Key('A', GLFW_PRESS)},
         "-C+A"},
        {"a tap between frames is seen down, then up",
         {Key('B', GLFW_PRESS), Key('B', GLFW_RELEASE), Key('B', GLFW_PRESS),
          Key('B', GLFW_RELEASE)},
         "+B|-B|+B|-B"},
        {"characters after Ctrl+A come after the selection",
         {Key(kCtrl, GLFW_PRESS), Key('A', GLFW_PRESS), Key('A', GLFW_RELEASE),
          Key(kCtrl, GLFW_RELEASE), Char('f'), Char('8')},
         "+C+A|-A|-C|f8"},
        {"typing: each character after its key's press, in order",
         {Key('F', GLFW_PRESS), Char('f'), Key('F', GLFW_RELEASE), Key('F', GLFW_PRESS), Char('f')},
         "+F|f-F|+F|f"},
        {"repeats of a held key pass",
         {Key('X', GLFW_PRESS), Key('X', GLFW_REPEAT), Key('X', GLFW_REPEAT),
          Key('X', GLFW_RELEASE)},
         "+X*X*X|-X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Frames(c.events), c.frames);
    }
}

}  // namespace
}  // namespace corvane_view_test
