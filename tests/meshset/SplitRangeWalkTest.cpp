// The value range of long mixed lists, walked on one thread and on several: bit for bit the
// result of one exact walk over every corner in list order, whatever the thread count.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// ThreadSanitizer ends a child that starts threads after a multi-threaded fork, by design.
// AddressSanitizer (GCC 12's) does not hold its allocator's lock across fork, so a child can
// hang in its first allocation when another thread of the parent was allocating just then.
#if defined(__SANITIZE_THREAD__)
#define CORVANE_TEST_UNDER_TSAN 1
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_TEST_UNDER_ASAN 1
#endif
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CORVANE_TEST_UNDER_TSAN 1
#endif
#if __has_feature(address_sanitizer)
#define CORVANE_TEST_UNDER_ASAN 1
#endif
#endif

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

const double kCap = 999999999999.99;

struct ShapeLists {
    moab::EntityType type;
    unsigned int corners;
    std::size_t elements;
};
// Long enough to be split into several parts on several threads, and to cross many blocks of
// elements; splits may fall inside any of the lists.
const ShapeLists kShapes[] = {
    {moab::MBTRI, 3, 120000}, {moab::MBTET, 4, 90000}, {moab::MBHEX, 8, 40000}};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A meshset whose lists the test fills directly, with pointers into node arrays it owns.
class SplitRangeWalk : public ::testing::Test {
protected:
    static const unsigned int kValues = 200000;
    // The last nodes, which no random handle names, are left for the tests to place.
    static const unsigned int kPlaced = 1000;

    SplitRangeWalk() : meshset(&db, 3, 0), values(kValues), m_savedCount(GetWorkerThreadCount()) {
        meshset.shellTable[FunctionResultValid] = true;
        std::mt19937 random(7);
        for (const ShapeLists& shape : kShapes) {
            nodes.emplace_back(shape.elements * shape.corners);
            // Random node handles, with now and then a handle of 0 or one past the values.
            for (unsigned int& node : nodes.back()) {
                const unsigned int pick = random() % 5000;
                node = pick == 0   ? 0u
                       : pick == 1 ? kValues + 1
                                   : 1 + random() % (kValues - kPlaced);
            }
            std::vector<const unsigned int*>& list = *meshset.GetConnectivityPtr(shape.type);
            list.resize(shape.elements);
            for (std::size_t e = 0; e < shape.elements; ++e) {
                list[e] = e % 7919 == 11 ? nullptr : nodes.back().data() + e * shape.corners;
            }
        }
    }
    ~SplitRangeWalk() override { SetWorkerThreadCount(m_savedCount); }

    // The range one exact walk in list order finds: strict comparisons, the first of equal
    // values stays.
    void Expected(double& lo, double& hi) {
        lo = 1e20;
        hi = -1e20;
        for (const ShapeLists& shape : kShapes) {
            for (const unsigned int* element : *meshset.GetConnectivityPtr(shape.type)) {
                if (!element) continue;
                for (unsigned int c = 0; c < shape.corners; ++c) {
                    if (element[c] == 0 || element[c] > values.size()) continue;
                    const double v = values[element[c] - 1];
                    if (!(v < kCap)) continue;
                    if (v < lo) lo = v;
                    if (v > hi) hi = v;
                }
            }
        }
    }
    // Node handle at corner c of element e of the shape list s.
    unsigned int& Node(int s, std::size_t e, unsigned int c) {
        return nodes[s][e * kShapes[s].corners + c];
    }

    // Whether one walk of `walker` (whose lists equal the fixture meshset's) gives exactly
    // [lo, hi].
    bool WalkGives(TestMeshset& walker, double lo, double hi) {
        double l = 7, h = 7;
        const bool valid = walker.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
        walker.GetResultRange(l, h);
        return valid && SameBits(l, lo) && SameBits(h, hi);
    }
    // A further meshset of the same database with the same lists.
    void CopyLists(TestMeshset& into) {
        into.shellTable[FunctionResultValid] = true;
        for (const ShapeLists& shape : kShapes) {
            *into.GetConnectivityPtr(shape.type) = *meshset.GetConnectivityPtr(shape.type);
        }
    }

    // Walks at several thread counts; each must give exactly the expected bits.
    void ExpectEveryThreadCountGivesTheExactRange() {
        double lo, hi;
        Expected(lo, hi);
        for (int threads : {1, 2, 3, 4, 7, 16}) {
            SCOPED_TRACE(testing::Message() << threads << " threads");
            SetWorkerThreadCount(threads);
            EXPECT_TRUE(meshset.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
            double l = 7, h = 7;
            meshset.GetResultRange(l, h);
            EXPECT_TRUE(SameBits(l, lo)) << l << " against " << lo;
            EXPECT_TRUE(SameBits(h, hi)) << h << " against " << hi;
        }
    }

    TestMeshDatabase db;
    TestMeshset meshset;
    std::vector<double> values;
    std::vector<std::vector<unsigned int>> nodes;

private:
    int m_savedCount;
};

TEST_F(SplitRangeWalk, CappedNanAndBadHandlesGiveTheExactRangeOnAnyThreadCount) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> ordinary(-100.0, 100.0);
    const double capped[] = {kCap, 1e12, INFINITY, 1e300};
    for (double& v : values) {
        const unsigned int pick = random() % 1000;
        v = pick == 0   ? capped[random() % 4]
            : pick == 1 ? std::numeric_limits<double>::quiet_NaN()
                        : ordinary(random);
    }
    // The extremes sit on nodes that only capped-heavy regions reach, late in the lists.
    values[123] = -1000.0;
    Node(2, 39000, 5) = 124;
    values[456] = 999999999999.98;  // the largest value below the cap is taken
    Node(1, 45000, 3) = 457;
    ExpectEveryThreadCountGivesTheExactRange();
}

TEST_F(SplitRangeWalk, AmongZerosOfBothSignsTheFirstInListOrderStays) {
    // Zeros are the minimum (or the maximum); the first zero met decides the sign, wherever it
    // stands: inside a block, at a block's last or first element, across the lists' edges,
    // late in the lists, with zeros of the other sign before it in other lanes' corners.
    struct ZeroCase {
        const char* name;
        int firstShape;
        std::size_t firstElement;
        unsigned int firstCorner;
    };
    const ZeroCase cases[] = {
        {"inside an early block", 0, 500, 1},     {"last element of a block", 0, 1023, 2},
        {"first element of a block", 1, 1024, 0}, {"last element of a list", 0, 119999, 2},
        {"late, in the last list", 2, 35000, 7},
    };
    unsigned int nextNode = 1;
    for (const ZeroCase& c : cases) {
        for (double sign : {1.0, -1.0}) {
            for (double firstZero : {0.0, -0.0}) {
                SCOPED_TRACE(std::string(c.name) + (sign > 0 ? ", minimum" : ", maximum") +
                             (std::signbit(firstZero) ? ", -0.0 first" : ", 0.0 first"));
                std::mt19937 random(13);
                std::uniform_real_distribution<double> away(0.5, 2.0);
                for (double& v : values) v = sign * away(random);
                // Nodes of their own, far from the random ones in use.
                const unsigned int first = kValues - nextNode++;
                values[first - 1] = firstZero;
                Node(c.firstShape, c.firstElement, c.firstCorner) = first;
                // Zeros of both signs right after it, in the next corners, in the next block
                // and far behind.
                for (std::size_t later :
                     {std::size_t(1), std::size_t(2), std::size_t(1025), std::size_t(20000)}) {
                    const unsigned int other = kValues - nextNode++;
                    values[other - 1] = later % 2 ? -firstZero : firstZero;
                    const std::size_t at =
                        c.firstElement * kShapes[c.firstShape].corners + c.firstCorner + later;
                    std::vector<unsigned int>& list = nodes[c.firstShape];
                    if (at < list.size()) list[at] = other;
                }
                // And at the ends of the later lists, in other parts of a split walk.
                for (int shape = c.firstShape + 1; shape < 3; ++shape) {
                    const unsigned int other = kValues - nextNode++;
                    values[other - 1] = -firstZero;
                    Node(shape, kShapes[shape].elements - 1, 0) = other;
                }
                ExpectEveryThreadCountGivesTheExactRange();
                double lo, hi;
                meshset.GetResultRange(lo, hi);
                const double zero = sign > 0 ? lo : hi;
                EXPECT_EQ(zero, 0.0);
                EXPECT_EQ(std::signbit(zero), std::signbit(firstZero));
            }
        }
    }
}

// Values with capped and NaN entries, the extremes late in the lists.
void FillAwkwardValues(std::vector<double>& values) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> ordinary(-50.0, 50.0);
    for (double& v : values) {
        const unsigned int pick = random() % 500;
        v = pick == 0   ? kCap
            : pick == 1 ? std::numeric_limits<double>::quiet_NaN()
                        : ordinary(random);
    }
}

TEST_F(SplitRangeWalk, WalksOnSeveralHostThreadsAtOnceEachGiveTheExactRange) {
    // Meshsets of one scene may be walked from different host threads at the same time; one
    // walk has the waiting workers, the others start threads of their own, and each finds
    // its own range exactly.
    FillAwkwardValues(values);
    double lo, hi;
    Expected(lo, hi);
    SetWorkerThreadCount(4);
    const int kHostThreads = 4;
    std::vector<std::unique_ptr<TestMeshset>> walkers;
    for (int t = 0; t < kHostThreads; ++t) {
        walkers.emplace_back(new TestMeshset(&db, 3, t + 1));
        CopyLists(*walkers.back());
    }
    int exact[kHostThreads] = {};
    std::vector<std::thread> hosts;
    for (int t = 0; t < kHostThreads; ++t) {
        hosts.emplace_back([&, t] {
            for (int walk = 0; walk < 10; ++walk) exact[t] += WalkGives(*walkers[t], lo, hi);
        });
    }
    for (std::thread& host : hosts) host.join();
    for (int t = 0; t < kHostThreads; ++t) EXPECT_EQ(exact[t], 10) << "host thread " << t;
}

#if !defined(_WIN32) && !defined(CORVANE_TEST_UNDER_TSAN)
TEST_F(SplitRangeWalk, AChildProcessAfterForkWalksOnThreadsOfItsOwn) {
    // The parent's workers do not exist in a child; a child that walks on several threads must
    // neither hang waiting for them nor lose their parts, also when the fork comes while
    // another host thread walks.
    FillAwkwardValues(values);
    double lo, hi;
    Expected(lo, hi);
    SetWorkerThreadCount(4);
    ASSERT_TRUE(WalkGives(meshset, lo, hi));  // the workers now wait for walks
    TestMeshset other(&db, 3, 9);
    CopyLists(other);
    std::atomic<bool> stop{false};
    std::atomic<int> otherWalks{0};
    // A POSIX thread rather than std::thread: its state is not on the heap, so a child, in
    // which the thread does not exist, leaves nothing unfreed for a leak checker to report.
    // The walks of this meshset allocate (it records its calls), so under AddressSanitizer the
    // forks come with only the library's workers running.
    struct Background {
        std::function<void()> body;
        static void* Run(void* self) {
            static_cast<Background*>(self)->body();
            return nullptr;
        }
    } background{[&] {
        while (!stop) {
            WalkGives(other, lo, hi);
            ++otherWalks;
        }
    }};
#if defined(CORVANE_TEST_UNDER_ASAN)
    const bool withBackground = false;
#else
    const bool withBackground = true;
#endif
    pthread_t walking;
    if (withBackground) {
        ASSERT_EQ(pthread_create(&walking, nullptr, &Background::Run, &background), 0);
    }
    for (int child = 0; child < 4; ++child) {
        const pid_t pid = fork();
        if (pid < 0) {
            ADD_FAILURE() << "fork failed";
            break;
        }
        if (pid == 0) {
            alarm(60);  // a hang ends the child with a signal, which fails the test
            bool ok = true;
            for (int walk = 0; walk < 3; ++walk) ok = ok && WalkGives(meshset, lo, hi);
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) {
            ADD_FAILURE() << "waitpid failed";
            break;
        }
        EXPECT_TRUE(WIFEXITED(status)) << "child " << child << " ended by a signal";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "child " << child << " found a wrong range";
    }
    stop = true;
    if (withBackground) {
        pthread_join(walking, nullptr);
        EXPECT_GT(otherWalks.load(), 0);
    }
    EXPECT_TRUE(WalkGives(meshset, lo, hi));  // and the parent's workers still serve
}
#endif

}  // namespace
}  // namespace corvane_test
