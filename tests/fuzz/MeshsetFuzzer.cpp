// Fuzz harness of the meshset: the input builds a host model, then drives a sequence of
// operations on meshsets of every item type, with the mesh changing under them. Every
// meshset's invariants are checked after each step.
#include <cstddef>
#include <cstdint>

#include "ByteReader.h"
#include "FuzzWorld.h"

namespace {

const int kMaxSteps = 256;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    corvane_fuzz::g_playHugeRanges = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane_fuzz::ByteReader in(data, size);
    corvane_fuzz::FuzzWorld world(in);
    world.Build();
    world.CheckAll();
    for (int step = 0; step < kMaxSteps && !in.Exhausted(); ++step) {
        const unsigned choice = in.Pick(10);
        try {
            if (choice < 2) {
                world.MeshOp();
            } else if (choice == 2) {
                world.LifecycleOp();
            } else if (!world.pool.empty()) {
                world.MeshsetOp(world.pool[in.Pick(static_cast<unsigned>(world.pool.size()))]);
            }
        } catch (const corvane_fuzz::FuzzHostException&) {
            // It reached the host unchanged; CheckAll finds anything it left mixed.
        }
        world.CheckAll();
    }
    return 0;
}
