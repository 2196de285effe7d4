// Where long steps report how far they are: loading and meshing the model, initialising the
// scene. The terminal progress bar implements it; tests can pass a silent one.
#ifndef CORVANE_VIEW_PROGRESS_H
#define CORVANE_VIEW_PROGRESS_H

namespace corvane_view {

class ProgressSink {
public:
    // Starts a step with a label; the fraction starts at 0.
    virtual void Begin(const char* label) = 0;
    // Reports the fraction done, 0 to 1; values outside are clamped.
    virtual void Update(double fraction) = 0;
    // Finishes the step at 100 %.
    virtual void End() = 0;

protected:
    ~ProgressSink() {}
};

// Reports nothing.
class SilentProgress final : public ProgressSink {
public:
    void Begin(const char*) override {}
    void Update(double) override {}
    void End() override {}
};

}  // namespace corvane_view

#endif
