// MOAB's 32-bit entity handle encoding: the entity type in the top 4 bits, the id below.
// Vertex handles are therefore their ids (1 to N), and element ids start at 1 per type.
#ifndef CORVANE_BENCH_HANDLES_H
#define CORVANE_BENCH_HANDLES_H

#include <moab/EntityType.hpp>
#include <moab/Range.hpp>

namespace corvane_bench {

const unsigned int kTypeShift = 28;
const unsigned int kIdMask = (1u << kTypeShift) - 1u;

inline moab::EntityHandle MakeHandle(moab::EntityType type, unsigned int id) {
    return (static_cast<unsigned int>(type) << kTypeShift) | id;
}
inline unsigned int TypeOf(moab::EntityHandle handle) { return handle >> kTypeShift; }
inline unsigned int IdOf(moab::EntityHandle handle) { return handle & kIdMask; }

}  // namespace corvane_bench

#endif
