// The waiting workers of split walks, on POSIX threads.
//
// Worker w (1 and up) runs part w of each job whose part count exceeds w, then waits for the
// next job. One walk at a time holds the pool (`use`); a walk that finds it held starts threads
// of its own instead. A worker, once started, waits for the next walk until the library is
// unloaded or the process exits (a static destructor joins them then); a child process after
// fork starts its own, since the parent's workers do not exist in it.
#include "WorkerPool.h"

#if CORVANE_DRAWIT_WORKER_POOL

#include <CorvaneDrawIt/Threads.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdint>

namespace CorvaneDrawIt {
namespace platform {

namespace {

// A part's walk needs little stack; a small one keeps 64 workers cheap in a 32-bit process.
const std::size_t kWorkerStackBytes = std::size_t(1) << 20;

// How long the caller, done with its own part, polls for the workers' parts before it sleeps:
// the last parts usually end within a few microseconds of the caller's.
const int kFinishPolls = 1 << 14;

struct Pool {
    pthread_mutex_t use;   // held by the walk the workers serve, and while they are ended
    pthread_mutex_t lock;  // guards the fields below
    pthread_cond_t wake;   // a new job, or workers to end
    pthread_cond_t done;   // the last worker's part of a job has returned
    pthread_t threads[kMaxWorkerThreadCount];
    unsigned long firstJob[kMaxWorkerThreadCount];  // the job number a worker was started at
    int started;                                    // workers 1..started exist
    bool closed;  // the library is being unloaded: the workers end, no new job
    unsigned long job;
    PartFn run;
    void* context;
    int parts;
    std::atomic<int> running;  // workers still in the current job
};

// Constant-initialised, so usable from any static initialiser or destructor.
Pool g_pool = {PTHREAD_MUTEX_INITIALIZER,
               PTHREAD_MUTEX_INITIALIZER,
               PTHREAD_COND_INITIALIZER,
               PTHREAD_COND_INITIALIZER,
               {},
               {},
               0,
               false,
               0,
               nullptr,
               nullptr,
               0,
               {0}};

void* Work(void* argument) {
    const int index = static_cast<int>(reinterpret_cast<std::intptr_t>(argument));
    Pool& pool = g_pool;
    pthread_mutex_lock(&pool.lock);
    unsigned long seen = pool.firstJob[index];
    for (;;) {
        while (pool.job == seen && !pool.closed) pthread_cond_wait(&pool.wake, &pool.lock);
        if (pool.closed) break;
        seen = pool.job;
        if (index < pool.parts) {
            const PartFn run = pool.run;
            void* const context = pool.context;
            pthread_mutex_unlock(&pool.lock);
            run(context, index);
            pthread_mutex_lock(&pool.lock);
            // Under the lock, so that a caller that checked before sleeping is woken.
            if (pool.running.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                pthread_cond_signal(&pool.done);
            }
        }
    }
    pthread_mutex_unlock(&pool.lock);
    return nullptr;
}

// Starts worker `index` with every signal blocked, so that the host's signal handlers run on
// the host's threads only. Called with the lock held.
bool StartWorker(int index) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_attr_setstacksize(&attributes, kWorkerStackBytes);
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    g_pool.firstJob[index] = g_pool.job;
    const bool started = pthread_create(&g_pool.threads[index], &attributes, &Work,
                                        reinterpret_cast<void*>(std::intptr_t(index))) == 0;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    pthread_attr_destroy(&attributes);
    return started;
}

// fork: the fields are copied between updates (the lock is held across the fork); in the
// child the parent's workers, and any walk another thread was running, do not exist, so what
// they held or waited on is made anew. Waiting here for a running walk instead could starve the
// fork behind a host thread that walks in a loop.
void BeforeFork() { pthread_mutex_lock(&g_pool.lock); }
void AfterForkInParent() { pthread_mutex_unlock(&g_pool.lock); }
void AfterForkInChild() {
    g_pool.started = 0;
    g_pool.parts = 0;
    g_pool.running.store(0, std::memory_order_relaxed);
    pthread_mutex_init(&g_pool.use, nullptr);
    pthread_mutex_init(&g_pool.lock, nullptr);
    pthread_cond_init(&g_pool.wake, nullptr);
    pthread_cond_init(&g_pool.done, nullptr);
}

pthread_once_t g_forkHandlers = PTHREAD_ONCE_INIT;
void RegisterForkHandlers() { pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild); }

// Joins the workers when the library is unloaded or the process exits, so that no thread is
// left running in code that goes away. Walks after this start threads of their own.
struct PoolCloser {
    ~PoolCloser() {
        pthread_mutex_lock(&g_pool.use);
        pthread_mutex_lock(&g_pool.lock);
        g_pool.closed = true;
        const int started = g_pool.started;
        g_pool.started = 0;
        pthread_cond_broadcast(&g_pool.wake);
        pthread_mutex_unlock(&g_pool.lock);
        for (int w = 1; w <= started; ++w) pthread_join(g_pool.threads[w], nullptr);
        pthread_mutex_unlock(&g_pool.use);
    }
} g_poolCloser;

}  // namespace

bool TryRunPartsOnPool(int parts, PartFn run, void* context) {
    Pool& pool = g_pool;
    if (pthread_mutex_trylock(&pool.use) != 0) return false;
    pthread_once(&g_forkHandlers, &RegisterForkHandlers);
    pthread_mutex_lock(&pool.lock);
    if (pool.closed) {
        pthread_mutex_unlock(&pool.lock);
        pthread_mutex_unlock(&pool.use);
        return false;
    }
    const int wanted = parts - 1;
    while (pool.started < wanted && StartWorker(pool.started + 1)) ++pool.started;
    // Parts beyond the workers that could be started run on this thread after its own.
    const int workers = wanted < pool.started ? wanted : pool.started;
    pool.run = run;
    pool.context = context;
    pool.parts = workers + 1;
    pool.running.store(workers, std::memory_order_relaxed);
    ++pool.job;
    pthread_cond_broadcast(&pool.wake);
    pthread_mutex_unlock(&pool.lock);

    run(context, 0);
    for (int p = workers + 1; p < parts; ++p) run(context, p);
    for (int poll = 0; poll < kFinishPolls; ++poll) {
        if (pool.running.load(std::memory_order_acquire) == 0) break;
    }
    if (pool.running.load(std::memory_order_acquire) != 0) {
        pthread_mutex_lock(&pool.lock);
        while (pool.running.load(std::memory_order_acquire) != 0) {
            pthread_cond_wait(&pool.done, &pool.lock);
        }
        pthread_mutex_unlock(&pool.lock);
    }
    pthread_mutex_unlock(&pool.use);
    return true;
}

}  // namespace platform
}  // namespace CorvaneDrawIt

#endif
