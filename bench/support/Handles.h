// MOAB's 32-bit entity handle encoding, through the library's public helpers: the entity type in
// the top 4 bits, the id below. Vertex handles are therefore their ids (1 to N), and element ids
// start at 1 per type.
#ifndef CORVANE_BENCH_HANDLES_H
#define CORVANE_BENCH_HANDLES_H

#include <CorvaneDrawIt/EntityHandles.h>

namespace corvane_bench {

using CorvaneDrawIt::IdOfHandle;
using CorvaneDrawIt::kHandleTypeShift;
using CorvaneDrawIt::MakeHandle;
using CorvaneDrawIt::TypeOfHandle;

}  // namespace corvane_bench

#endif
