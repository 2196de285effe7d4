/*
 * Shows the progress of one labelled step at a time. Begin opens a step, Update redraws when the
 * whole percentage changes, and End completes it; the library's callback reaches the same Update
 * through s_libraryTarget.
 */
#include "output/ProgressBar.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>

namespace corvane_view {

namespace {
constexpr int kBarWidth = 32;
constexpr int kLabelWidth = 20;
}  // namespace

ProgressBar* ProgressBar::s_libraryTarget = nullptr;

ProgressBar::ProgressBar(std::FILE* stream)
    : m_stream(stream), m_terminal(stream != nullptr && isatty(fileno(stream)) != 0) {}

ProgressBar::~ProgressBar() {
    if (m_open) End();
    // Keeps the static callback from using a bar that no longer exists.
    if (s_libraryTarget == this) s_libraryTarget = nullptr;
}

void ProgressBar::Begin(const char* label) {
    // Beginning the open step again keeps its progress.
    if (m_open && m_label == label) return;
    if (m_open) End();
    m_label = label;
    m_open = true;
    // No real percentage is -1, so the Update below draws the bar at 0 %.
    m_percent = -1;
    Update(0.0);
}

void ProgressBar::Update(double fraction) {
    if (!m_open) return;
    // Written as a negation so that NaN becomes 0 too.
    if (!(fraction >= 0.0)) fraction = 0.0;
    const int percent = static_cast<int>(std::lround(std::min(fraction, 1.0) * 100.0));
    if (percent == m_percent) return;
    m_percent = percent;
    if (m_terminal) Draw(percent);
}

void ProgressBar::End() {
    if (!m_open) return;
    m_percent = 100;
    Draw(100);
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
    m_open = false;
}

void ProgressBar::Draw(int percent) {
    if (m_stream == nullptr) return;
    // At 50 %, 50 * 32 / 100 gives 16 of the 32 cells.
    const int filled = percent * kBarWidth / 100;
    std::fprintf(m_stream, "%s%-*s [%s%s] %3d%%", m_terminal ? "\r" : "", kLabelWidth,
                 m_label.c_str(), std::string(filled, '#').c_str(),
                 std::string(kBarWidth - filled, '.').c_str(), percent);
    std::fflush(m_stream);
}

int ProgressBar::OnLibraryProgress(int percentage) {
    if (s_libraryTarget != nullptr) s_libraryTarget->Update(percentage / 100.0);
    return 0;
}

}  // namespace corvane_view
