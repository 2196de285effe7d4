// Worker threads that wait between walks, so that a split walk pays a wake-up instead of
// starting and joining a thread per part (tens of microseconds each on virtual machines).
//
// Only where the library can end its threads whenever it is unloaded: with POSIX threads, a
// shared library's static destructors can join them. A Windows DLL cannot join threads while it
// is unloaded (their exit waits for the loader lock the unloading thread holds), so there every
// walk starts threads of its own (see WorkerThreads.cpp).
#ifndef CORVANE_DRAWIT_SRC_PLATFORM_WORKER_POOL_H
#define CORVANE_DRAWIT_SRC_PLATFORM_WORKER_POOL_H

#include "WorkerThreads.h"

#if !defined(_WIN32)
#define CORVANE_DRAWIT_WORKER_POOL 1
#else
#define CORVANE_DRAWIT_WORKER_POOL 0
#endif

namespace CorvaneDrawIt {
namespace platform {

#if CORVANE_DRAWIT_WORKER_POOL

// Runs run(context, p) for every p in [0, parts) as RunParts does (which caps parts at
// kMaxWorkerThreadCount before it calls this), parts 1 and up on waiting workers (started on
// first need), and returns true when every call has returned. Returns false and runs nothing
// when the workers serve another walk at the moment (walks on two threads at once) or the
// library is being unloaded: the caller then starts threads of its own.
bool TryRunPartsOnPool(int parts, PartFn run, void* context);

#else

inline bool TryRunPartsOnPool(int, PartFn, void*) { return false; }

#endif

}  // namespace platform
}  // namespace CorvaneDrawIt

#endif
