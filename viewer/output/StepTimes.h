// Times the steps of a run: a progress sink that passes every report on and keeps how long each
// step took, so that --timings can print them and no step goes unmeasured.
#ifndef CORVANE_VIEW_STEP_TIMES_H
#define CORVANE_VIEW_STEP_TIMES_H

#include "base/Progress.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corvane_view {

class StepTimes final : public ProgressSink {
public:
    explicit StepTimes(ProgressSink& inner) : m_inner(inner), m_start(Clock::now()) {}

    void Begin(const char* label) override {
        Close();
        m_label = label;
        m_stepStart = Clock::now();
        m_inner.Begin(label);
    }
    void Update(double fraction) override { m_inner.Update(fraction); }
    void End() override {
        Close();
        m_inner.End();
    }

    // Writes one line per step with its seconds, then the total since construction.
    void Write(std::ostream& out) {
        Close();
        for (const auto& step : m_steps)
            out << "Time       " << Seconds(step.second) << "  " << step.first << "\n";
        out << "Time       "
            << Seconds(std::chrono::duration<double>(Clock::now() - m_start).count())
            << "  in all\n";
    }

private:
    using Clock = std::chrono::steady_clock;

    static std::string Seconds(double seconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%7.3f s", seconds);
        return text;
    }
    void Close() {
        if (m_label.empty()) return;
        m_steps.emplace_back(m_label,
                             std::chrono::duration<double>(Clock::now() - m_stepStart).count());
        m_label.clear();
    }

    ProgressSink& m_inner;
    Clock::time_point m_start;
    Clock::time_point m_stepStart;
    std::string m_label;
    std::vector<std::pair<std::string, double>> m_steps;
};

}  // namespace corvane_view

#endif
