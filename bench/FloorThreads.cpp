/*
 * Splits a job into numbered parts and runs them on a pool that grows on demand and sleeps between
 * jobs. The caller publishes the job under one mutex, raises the job number, wakes the pool, runs
 * part 0 itself and waits until the count of running parts falls to zero. The job fields hold a
 * single job, so calls must not overlap.
 */
#include "FloorThreads.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane_bench {

namespace {

class FloorThreads {
public:
    ~FloorThreads() {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_closed = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

    void Run(int threads, const std::function<void(int)>& part) {
        std::unique_lock<std::mutex> hold(m_lock);
        while (int(m_threads.size()) < threads - 1) {
            const int index = int(m_threads.size()) + 1;
            // The job number is captured before it is raised below, so a thread that starts late
            // still sees this job as new.
            m_threads.emplace_back([this, index, first = m_job] { Work(index, first); });
        }
        m_part = &part;
        m_parts = threads;
        m_running = threads - 1;
        ++m_job;
        hold.unlock();
        m_wake.notify_all();
        part(0);
        hold.lock();
        m_done.wait(hold, [this] { return m_running == 0; });
    }

private:
    void Work(int index, unsigned long seen) {
        std::unique_lock<std::mutex> hold(m_lock);
        for (;;) {
            m_wake.wait(hold, [&] { return m_closed || m_job != seen; });
            if (m_closed) return;
            seen = m_job;
            // Threads left over from a wider job sit this one out. They must not touch m_running,
            // which counts just the threads - 1 helpers taking part.
            if (index >= m_parts) continue;
            // The pointed-to function belongs to the caller of Run, which cannot return before
            // this part has lowered m_running.
            const std::function<void(int)>* part = m_part;
            hold.unlock();
            (*part)(index);
            hold.lock();
            if (--m_running == 0) m_done.notify_one();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_threads;
    const std::function<void(int)>* m_part = nullptr;
    int m_parts = 0;
    int m_running = 0;
    unsigned long m_job = 0;
    bool m_closed = false;
};

FloorThreads g_floorThreads;

}  // namespace

void RunOnFloorThreads(int threads, const std::function<void(int)>& part) {
    if (threads <= 1) {
        part(0);
        return;
    }
    g_floorThreads.Run(threads, part);
}

}  // namespace corvane_bench
