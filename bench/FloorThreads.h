// Threads for the floors that run on several threads: started once and kept waiting between
// calls, as the library keeps its workers, so that a floor on T threads pays a wake-up per call
// and nothing else.
#ifndef CORVANE_BENCH_FLOOR_THREADS_H
#define CORVANE_BENCH_FLOOR_THREADS_H

#include <functional>

namespace corvane_bench {

// Calls part(t) for every t in [0, threads): part 0 on the caller's thread, the others on
// waiting threads (started on first need); returns when every call has returned.
void RunOnFloorThreads(int threads, const std::function<void(int)>& part);

}  // namespace corvane_bench

#endif
