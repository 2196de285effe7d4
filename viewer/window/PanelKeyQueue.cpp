/*
 * Hands queued keys and characters on in order, and stops at the first that must wait for the next
 * frame, leaving it at the front of the queue.
 */
#include "window/PanelKeyQueue.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <vector>

namespace corvane_view {
namespace {

// GLFW numbers the modifier keys in one run, from left shift to right super.
bool IsModifier(int key) { return key >= GLFW_KEY_LEFT_SHIFT && key <= GLFW_KEY_RIGHT_SUPER; }

}  // namespace

std::size_t PanelKeyQueue::DeliverFrame(const std::function<void(const PanelKeyEvent&)>& deliver) {
    std::vector<int> changed;  // the keys pressed or released this frame
    std::size_t handed = 0;
    while (!m_events.empty()) {
        const PanelKeyEvent event = m_events.front();
        if (event.character != 0) {
            if (!changed.empty()) break;
        } else if (event.action != GLFW_REPEAT) {
            // For Ctrl down, A down, Ctrl up, the first two go out, and the third waits because
            // Ctrl has already changed.
            if (std::find(changed.begin(), changed.end(), event.key) != changed.end()) break;
            if (IsModifier(event.key) && !changed.empty()) break;
            changed.push_back(event.key);
        }
        m_events.pop_front();
        deliver(event);
        ++handed;
    }
    return handed;
}

}  // namespace corvane_view
