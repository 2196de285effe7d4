// The process-wide worker thread count: what SetWorkerThreadCount and the environment set.
#include <CorvaneDrawIt/CorvaneDrawIt.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace CorvaneDrawIt;

// A null value removes the variable; other text replaces whatever it held.
void SetEnvironment(const char* value) {
#if defined(_WIN32)
    // "NAME=" with nothing after it removes the variable.
    _putenv((std::string("CORVANE_DRAWIT_THREADS=") + (value ? value : "")).c_str());
#else
    if (value) {
        // The 1 lets setenv overwrite: with 0, the value of the first case in a table would stay
        // for all later ones.
        setenv("CORVANE_DRAWIT_THREADS", value, 1);
    } else {
        unsetenv("CORVANE_DRAWIT_THREADS");
    }
#endif
}

// Restores the count and the environment variable a test changes.
class WorkerThreads : public ::testing::Test {
protected:
    WorkerThreads() : m_count(GetWorkerThreadCount()) {
        const char* value = std::getenv("CORVANE_DRAWIT_THREADS");
        m_hadValue = value != nullptr;
        // Copied as text, because the pointer from getenv may no longer hold once the variable is
        // changed.
        if (value) m_value = value;
    }
    ~WorkerThreads() override {
        SetEnvironment(m_hadValue ? m_value.c_str() : nullptr);
        SetWorkerThreadCount(m_count);
    }

private:
    int m_count;
    // Tells a variable that was not set from one that was, so the destructor removes it again in
    // the first case.
    bool m_hadValue = false;
    std::string m_value;
};

TEST_F(WorkerThreads, CountIsSetCappedAndRestoredToTheStartingCount) {
    SetEnvironment(nullptr);
    // Zero asks for the starting count again, which is why the variable has to be gone before this
    // call.
    SetWorkerThreadCount(0);
    const int fromHardware = GetWorkerThreadCount();
    // The hardware's thread count, at most the automatic limit: a machine with several cores
    // gets several workers without the variable.
    const unsigned int hardware = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number is unknown, and one worker is expected
    // then. The comparison stays unsigned, and the cast to int happens only once the value is
    // known to be within the limit.
    const int expected = hardware < 1 ? 1
                         : hardware > unsigned(kAutomaticWorkerThreadLimit)
                             ? kAutomaticWorkerThreadLimit
                             : static_cast<int>(hardware);
    EXPECT_EQ(fromHardware, expected);
    struct Case {
        int set, expected;
    };
    // The cases share one process-wide count and run in order: 0 and -5 come after the capped
    // ones, so they show a return to the starting count and not a value left over.
    const Case cases[] = {{1, 1},
                          {3, 3},
                          {kMaxWorkerThreadCount, kMaxWorkerThreadCount},
                          {kMaxWorkerThreadCount + 1, kMaxWorkerThreadCount},
                          {1 << 30, kMaxWorkerThreadCount},
                          {0, fromHardware},
                          {-5, fromHardware}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        SetWorkerThreadCount(c.set);
        EXPECT_EQ(GetWorkerThreadCount(), c.expected);
    }
}

TEST_F(WorkerThreads, EnvironmentGivesTheStartingCountOnlyAsAWholeNumber) {
    SetEnvironment(nullptr);
    SetWorkerThreadCount(0);
    const int fromHardware = GetWorkerThreadCount();
    struct Case {
        const char* value;
        int expected;
    };
    // Leading zeros are accepted. A number too large is capped and not rejected, even one of
    // twenty digits that no 64-bit integer holds. A sign, a space or trailing letters make the
    // whole value count as absent, so "2x" does not give 2.
    const Case cases[] = {
        {"1", 1},
        {"5", 5},
        {"0005", 5},
        {"64", 64},
        {"65", 64},
        {"99999999999999999999", 64},
        {"", fromHardware},
        {"0", fromHardware},
        {"-2", fromHardware},
        {"+2", fromHardware},
        {"2x", fromHardware},
        {" 2", fromHardware},
        {"two", fromHardware},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetEnvironment(c.value);
        // Has the variable read again; without it the count of the previous case would still
        // stand.
        SetWorkerThreadCount(0);
        EXPECT_EQ(GetWorkerThreadCount(), c.expected);
    }
}

}  // namespace
