// The process-wide worker thread count and the runner of split work.
#include "WorkerThreads.h"

#include "WorkerPool.h"

#include <CorvaneDrawIt/Threads.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <system_error>
#include <thread>

namespace CorvaneDrawIt {

namespace {

// 0 until the starting count is chosen.
std::atomic<int> g_workerThreadCount{0};

int Capped(long count) {
    return count > kMaxWorkerThreadCount ? kMaxWorkerThreadCount : static_cast<int>(count);
}

// The environment variable's count when it is a whole number from 1 up, else 0.
int CountFromEnvironment() {
    const char* text = std::getenv("CORVANE_DRAWIT_THREADS");
    if (!text || *text < '0' || *text > '9') return 0;
    long count = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return 0;
        // Saturates, so that a long run of digits stays a large count.
        if (count <= kMaxWorkerThreadCount) count = 10 * count + (*c - '0');
    }
    return count >= 1 ? Capped(count) : 0;
}

int CountFromHardware() {
    const unsigned int hardware = std::thread::hardware_concurrency();
    if (hardware < 1) return 1;
    return hardware > static_cast<unsigned int>(kAutomaticWorkerThreadLimit)
               ? kAutomaticWorkerThreadLimit
               : static_cast<int>(hardware);
}

int StartingCount() {
    const int fromEnvironment = CountFromEnvironment();
    return fromEnvironment > 0 ? fromEnvironment : CountFromHardware();
}

}  // namespace

void SetWorkerThreadCount(int count) {
    g_workerThreadCount.store(count >= 1 ? Capped(count) : StartingCount(),
                              std::memory_order_relaxed);
}

int GetWorkerThreadCount() {
    int count = g_workerThreadCount.load(std::memory_order_relaxed);
    if (count == 0) {
        // Two first callers may both choose; the first to store wins, and both return it.
        int expected = 0;
        g_workerThreadCount.compare_exchange_strong(expected, StartingCount(),
                                                    std::memory_order_relaxed);
        count = g_workerThreadCount.load(std::memory_order_relaxed);
    }
    return count;
}

namespace platform {

void RunParts(int parts, PartFn run, void* context) {
    if (parts > kMaxWorkerThreadCount) parts = kMaxWorkerThreadCount;
    if (TryRunPartsOnPool(parts, run, context)) return;
    // No waiting workers (Windows; another walk has them; the library is being unloaded):
    // threads of this walk's own.
    std::thread workers[kMaxWorkerThreadCount];
    bool started[kMaxWorkerThreadCount] = {};
    for (int p = 1; p < parts; ++p) {
        // A thread that cannot be started (no resources) is reported by an exception, which
        // stays here: its part runs on the caller's thread instead.
        try {
            workers[p] = std::thread(run, context, p);
            started[p] = true;
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
    }
    run(context, 0);
    for (int p = 1; p < parts; ++p) {
        if (started[p]) {
            workers[p].join();
        } else {
            run(context, p);
        }
    }
}

}  // namespace platform
}  // namespace CorvaneDrawIt
