// Keys and typed characters on their way to the panels, handed over at most one change of each
// key per frame. The panels see a key as down or up once a frame: a key pressed and released
// between two frames (a quick tap, or any key while a large model makes frames slow) would reach
// them as never pressed, so Ctrl+A, Backspace or Enter in a field would be lost; and a field
// takes a frame's characters before its keys, so characters typed after Ctrl+A would land before
// the selection; and a key sees the modifiers as they stand at the frame's end, so Ctrl let go
// just after A (as a quick hand, or xdotool, does) would turn Ctrl+A into A. The queue keeps the
// events in order and lets a frame take them until a key that already changed in it changes
// again, a modifier changes after another key, or a character follows a key's change; the rest
// wait for the next frame.
#ifndef CORVANE_VIEW_PANEL_KEY_QUEUE_H
#define CORVANE_VIEW_PANEL_KEY_QUEUE_H

#include <cstddef>
#include <deque>
#include <functional>

namespace corvane_view {

// A GLFW key event, or a typed character when `character` is not 0.
struct PanelKeyEvent {
    int key = 0, scancode = 0, action = 0, mods = 0;
    unsigned int character = 0;
};

class PanelKeyQueue {
public:
    void Push(const PanelKeyEvent& event) { m_events.push_back(event); }
    bool Empty() const { return m_events.empty(); }

    // Hands this frame's events to deliver, in order, and returns how many it handed over.
    // Repeats of a held key change nothing and always pass.
    std::size_t DeliverFrame(const std::function<void(const PanelKeyEvent&)>& deliver);

private:
    std::deque<PanelKeyEvent> m_events;
};

}  // namespace corvane_view

#endif
