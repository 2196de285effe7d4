/// @file Threads.h
/// @brief The worker threads of the value-range walk: one process-wide count.
///
/// Every operation of the library runs on the caller's thread and calls the host only from it.
/// The one exception to "nothing runs elsewhere" is the value-range walk of a meshset
/// (`CCorvaneMeshsetBasic::SetCurrentAnalysisResult` and `UpdateResultRange`): over a long
/// connectivity list it may split the list into parts and walk some of them on worker threads
/// of the library while the caller's thread walks a part of its own and then waits for the
/// others. The workers only read the meshset's connectivity lists, the corner node arrays those
/// lists point to (the host's connectivity storage) and the bound values vector; they call
/// nothing of the host and write nothing the host can see. The range found is bit for bit the
/// one a walk on one thread finds. A walk too short to gain from workers, or any walk when the
/// count is 1, runs on the caller's thread alone.
///
/// Lifetime of the workers. On Linux and other POSIX systems the workers are started by the
/// first walk that needs them and then wait, without using the CPU, for the next one, so that
/// a walk pays a wake-up per worker rather than starting and joining a thread. They have every
/// signal blocked. They end when the library is unloaded (`dlclose`) or the process exits: the
/// library joins them then, so no thread is left in code that goes away. A child process made
/// by `fork` has none of its parent's workers and starts its own at its first long walk. A host
/// that wants no thread of the library at all sets the count to 1 before its first walk;
/// lowering the count later leaves the started workers waiting, unused. Walks on two host
/// threads at the same time (different meshsets) are allowed: one has the waiting workers, the
/// other starts threads for its walk and joins them before it returns. On Windows, where a DLL
/// cannot join threads while it is unloaded, every walk starts its workers and joins them before
/// it returns.
///
/// While a walk runs, the host must not change the connectivity storage or the values vector
/// from another thread (as for any walk: the library's objects are used from one thread at a
/// time).
#ifndef CORVANE_DRAWIT_THREADS_H
#define CORVANE_DRAWIT_THREADS_H

#include "Export.h"

namespace CorvaneDrawIt {

/// @brief Sets how many threads a long value-range walk may use, the caller's own included.
///
/// The count is process-wide and applies to walks that start after the call; a walk already
/// running keeps the count it started with. Safe to call from any thread.
///
/// @param count 1 for walks on the caller's thread only; 2 or more to allow up to that many
///     threads (the caller's and count - 1 workers), capped at kMaxWorkerThreadCount; 0 or a
///     negative count restores the starting count (see GetWorkerThreadCount), reading the
///     environment variable again.
CORVANE_DRAWIT_API void SetWorkerThreadCount(int count);

/// @brief The number of threads a long value-range walk may use, the caller's own included.
///
/// Until SetWorkerThreadCount is called, this is the starting count: the value of the
/// environment variable `CORVANE_DRAWIT_THREADS` when it holds only decimal digits making a
/// number from 1 up (read at the first walk or query; larger numbers are capped at
/// kMaxWorkerThreadCount), otherwise, for an unset, empty, zero, signed or non-numeric value,
/// a choice from the hardware (the number of hardware threads, at most
/// kAutomaticWorkerThreadLimit, at least 1). Safe to call from any thread.
///
/// @return A count from 1 to kMaxWorkerThreadCount.
CORVANE_DRAWIT_API int GetWorkerThreadCount();

/// @brief The largest count SetWorkerThreadCount and `CORVANE_DRAWIT_THREADS` can set.
constexpr int kMaxWorkerThreadCount = 64;

/// @brief The largest count the library chooses from the hardware by itself: beyond it the
///     walk is bound by memory bandwidth, not by threads.
constexpr int kAutomaticWorkerThreadLimit = 8;

}  // namespace CorvaneDrawIt

#endif
