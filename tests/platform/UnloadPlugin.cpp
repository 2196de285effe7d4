// A module that links the library and walks a long list on several threads: UnloadTest loads
// it, walks, and unloads it again.
#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <vector>

#include "RecordingMeshset.h"
#include "TestMeshDatabase.h"

// Walks 400,000 tetrahedra on `threads` threads; returns 1 when the range is the exact one.
extern "C" __attribute__((visibility("default"))) int corvane_unload_plugin_walk(int threads) {
    using namespace CorvaneDrawIt;
    corvane_test::TestMeshDatabase db;
    corvane_test::TestMeshset meshset(&db, 3, 0);
    meshset.shellTable[FunctionResultValid] = true;
    const unsigned int kElements = 400000, kValues = 100000;
    std::vector<unsigned int> nodes(4 * kElements);
    for (unsigned int i = 0; i < nodes.size(); ++i) nodes[i] = 1 + (i * 7919u) % kValues;
    std::vector<double> values(kValues);
    for (unsigned int i = 0; i < kValues; ++i) values[i] = double((i * 31u) % 1000) - 400.0;
    std::vector<const unsigned int*>& list = *meshset.GetConnectivityPtr(moab::MBTET);
    for (unsigned int e = 0; e < kElements; ++e) list.push_back(nodes.data() + 4 * e);
    SetWorkerThreadCount(threads);
    double lo = 0, hi = 0;
    const bool valid = meshset.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
    meshset.GetResultRange(lo, hi);
    return valid && lo == -400.0 && hi == 599.0 ? 1 : 0;
}
