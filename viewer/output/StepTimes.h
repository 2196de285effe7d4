// Times the steps of a run: a progress sink that passes every report on and keeps how long each
// step took and the process's peak memory at its end, so that --timings can print them and no
// step goes unmeasured.
#ifndef CORVANE_VIEW_STEP_TIMES_H
#define CORVANE_VIEW_STEP_TIMES_H

#include "base/Progress.h"
#include "output/PeakMemory.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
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

    // Writes one line per step with its seconds and the peak memory so far, then the total
    // since construction.
    void Write(std::ostream& out) {
        Close();
        for (const Step& step : m_steps) {
            out << "Time       " << Seconds(step.seconds) << "  " << Mebibytes(step.peak) << "  "
                << step.label << "\n";
        }
        out << "Time       "
            << Seconds(std::chrono::duration<double>(Clock::now() - m_start).count()) << "  "
            << Mebibytes(PeakResidentMebibytes()) << "  in all\n";
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Step {
        std::string label;
        double seconds;
        double peak;  // mebibytes resident at most since the start, at the step's end
    };

    static std::string Seconds(double seconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%7.3f s", seconds);
        return text;
    }
    static std::string Mebibytes(double mebibytes) {
        char text[40];
        std::snprintf(text, sizeof text, "peak %6.0f MiB", mebibytes);
        return text;
    }
    void Close() {
        if (m_label.empty()) return;
        m_steps.push_back({m_label,
                           std::chrono::duration<double>(Clock::now() - m_stepStart).count(),
                           PeakResidentMebibytes()});
        m_label.clear();
    }

    ProgressSink& m_inner;
    Clock::time_point m_start;
    Clock::time_point m_stepStart;
    std::string m_label;
    std::vector<Step> m_steps;
};

}  // namespace corvane_view

#endif
