/// @file RunCounter.h
/// @brief How an operation that calls the host tells that a nested call superseded it.
#ifndef CORVANE_DRAWIT_RUN_COUNTER_H
#define CORVANE_DRAWIT_RUN_COUNTER_H

namespace CorvaneDrawIt {

/// Counts the runs of one kind of operation on one object (a connectivity rebuild, a box, a
/// scene-wide operation). A run notes the number Begin gives it and asks Superseded after each
/// host call: a nested run begun from inside that call, or a copy-assignment into the object,
/// changes the count, and the outer run then stops and leaves the nested result standing.
///
/// Copy construction copies the count (a new object has no run under way). Copy-assignment
/// from another object counts as a new run whatever the source's count, so that a run under way
/// on the assigned object always sees the assignment, even where the two objects' counts happen
/// to be equal. Self-assignment changes nothing, and a run under way goes on.
class RunCounter {
public:
    /// A count of 0: no run yet.
    RunCounter() : m_count(0) {}
    /// Copies the count.
    RunCounter(const RunCounter& other) = default;
    /// Counts a new run unless `other` is this counter; the source's count is not taken.
    RunCounter& operator=(const RunCounter& other) {
        if (&other != this) ++m_count;
        return *this;
    }
    /// Starts a run and returns its number.
    unsigned int Begin() { return ++m_count; }
    /// Whether a later run, or an assignment, came after the run numbered `run`.
    bool Superseded(unsigned int run) const { return m_count != run; }

private:
    unsigned int m_count;
};

}  // namespace CorvaneDrawIt

#endif
