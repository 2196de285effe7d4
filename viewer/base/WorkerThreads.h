// Work split over threads: the loader and the surface builder run their large loops this way.
#ifndef CORVANE_VIEW_WORKER_THREADS_H
#define CORVANE_VIEW_WORKER_THREADS_H

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace corvane_view {

// The threads large loops are split over: one per core, at most 16.
inline std::size_t WorkerThreadCount() {
    return std::max<std::size_t>(1, std::min<std::size_t>(16, std::thread::hardware_concurrency()));
}

// The cores this process may run on (taskset and cgroups limit them), at least 1.
inline std::size_t AllowedCoreCount() {
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return std::max<std::size_t>(1, static_cast<std::size_t>(CPU_COUNT(&allowed)));
    }
#endif
    return std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

// Calls work(i) for i in 0 .. count - 1, each on a thread of its own when there are several,
// and waits for them all. An exception thrown by one is thrown here once all have ended.
inline void OnThreads(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 1) {
        work(0);
        return;
    }
    std::vector<std::exception_ptr> failures(count);
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < count; ++i) {
        workers.emplace_back([&work, &failures, i] {
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace corvane_view

#endif
