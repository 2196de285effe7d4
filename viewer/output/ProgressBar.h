// A progress bar on the terminal (standard error): redrawn in place on a terminal, one line per
// finished step when the output goes to a file or a pipe.
#ifndef CORVANE_VIEW_PROGRESS_BAR_H
#define CORVANE_VIEW_PROGRESS_BAR_H

#include "base/Progress.h"

#include <cstdio>
#include <string>

namespace corvane_view {

class ProgressBar final : public ProgressSink {
public:
    explicit ProgressBar(std::FILE* stream);
    ~ProgressBar();

    void Begin(const char* label) override;
    void Update(double fraction) override;
    void End() override;

    // The library's progress callback: a plain function, so it reaches the bar through a
    // pointer set while the scene initialises.
    static int OnLibraryProgress(int percentage);
    static void SetLibraryTarget(ProgressBar* bar) { s_libraryTarget = bar; }

private:
    void Draw(int percent);

    std::FILE* m_stream;
    bool m_terminal;
    bool m_open = false;
    std::string m_label;
    int m_percent = -1;
    static ProgressBar* s_libraryTarget;
};

}  // namespace corvane_view

#endif
