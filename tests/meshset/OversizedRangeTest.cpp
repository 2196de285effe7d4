// A host that answers more elements than memory can hold a pointer for: the library throws
// nothing, leaves that shape's list empty and builds the other shapes as usual. Built as a test
// program of its own, run with AddressSanitizer's allocator allowed to fail (its default stops
// the process instead).
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cstdint>
#include <vector>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// Answers its triangle query with one interval of handles, the rest as the database holds it.
class OversizedAnswer : public TestMeshDatabase {
public:
    moab::EntityHandle last = 0xFFFFFFFFu;
    int GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type, moab::Range& entities,
                          bool recursive) override {
        if (type != moab::MBTRI)
            return TestMeshDatabase::GetEntitiesOfType(meshsetHandle, type, entities, recursive);
        entities.insert(1, last);
        return 0;
    }
};

// Bytes of memory this machine has, or 0 where it does not say.
std::uint64_t PhysicalMemory() {
#if defined(_WIN32)
    MEMORYSTATUSEX status;
    status.dwLength = sizeof(status);
    return GlobalMemoryStatusEx(&status) ? std::uint64_t(status.ullTotalPhys) : 0;
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) : 0;
#endif
}

TEST(OversizedRange, AListMemoryCannotHoldStaysEmptyAndTheOthersAreBuilt) {
    std::vector<moab::EntityHandle> lasts = {0xFFFFFFFFu};  // 2^32 - 1 handles
    if (sizeof(void*) == 4) lasts.push_back(0x20000000u);   // 2^29: past a vector's reach
    for (moab::EntityHandle last : lasts) {
        SCOPED_TRACE(last);
        const std::uint64_t bytes = std::uint64_t(last) * sizeof(void*);
        if (sizeof(void*) == 8 && PhysicalMemory() > bytes)
            GTEST_SKIP() << "this machine could hold the list";
        OversizedAnswer db;
        db.last = last;
        for (int i = 0; i < 4; ++i) db.AddNode(i, 0, 0);
        const unsigned int handle = db.AddMeshset(3, 0);
        const unsigned int quad = db.AddElement(handle, moab::MBQUAD, {1, 2, 3, 4});
        TestMeshset m(&db, 3, 0);  // builds in its constructor
        EXPECT_TRUE(m.GetConnectivityPtr(moab::MBTRI)->empty());
        ASSERT_EQ(m.GetConnectivityPtr(moab::MBQUAD)->size(), 1u);
        EXPECT_EQ((*m.GetConnectivityPtr(moab::MBQUAD))[0], db.ElementNodesPtr(quad));
        EXPECT_EQ(db.calls.getElementNodes, 1);  // no triangle was asked for
        // A range walk over what was built works as for any meshset.
        std::vector<double> values = {1, 2, 3, 4};
        m.shellTable[FunctionResultValid] = true;
        ASSERT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
        EXPECT_TRUE(m.HasResultRange());
    }
}

}  // namespace
}  // namespace corvane_test
