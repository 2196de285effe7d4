// Runs the parts of one piece of work on the caller's thread and on worker threads started for
// it, and returns when every part is done. The workers run only the given function; the caller
// runs part 0 itself, so a walk split in two starts one thread.
#ifndef CORVANE_DRAWIT_SRC_PLATFORM_WORKER_THREADS_H
#define CORVANE_DRAWIT_SRC_PLATFORM_WORKER_THREADS_H

namespace CorvaneDrawIt {
namespace platform {

typedef void (*PartFn)(void* context, int part);

// Calls run(context, p) once for every p in [0, parts), part 0 on the caller's thread, the
// others on threads of their own; a part whose thread cannot be started runs on the caller's
// thread after part 0. Every call has returned when this returns. Throws nothing.
void RunParts(int parts, PartFn run, void* context);

}  // namespace platform
}  // namespace CorvaneDrawIt

#endif
