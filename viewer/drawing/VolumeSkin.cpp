#include "drawing/VolumeSkin.h"

#include "base/ShapeFaces.h"
#include "base/WorkerThreads.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace corvane_view {
namespace {

// An element of the volume lists in one 32-bit word: its shape above, its place below.
constexpr int kShapeShift = 30;
constexpr std::uint32_t kIndexMask = (std::uint32_t(1) << kShapeShift) - 1;
static_assert(kShapeCount - kShapeTet <= 4, "the volume shapes fit the top two bits");

std::uint32_t RefOf(int shape, std::size_t element) {
    return (std::uint32_t(shape - kShapeTet) << kShapeShift) | std::uint32_t(element);
}
int ShapeOf(std::uint32_t ref) { return kShapeTet + static_cast<int>(ref >> kShapeShift); }
std::size_t IndexOf(std::uint32_t ref) { return ref & kIndexMask; }

// A stretch of one shape's list, the unit of work on threads.
struct Slice {
    int shape;
    std::size_t begin, end;
};

std::vector<Slice> SlicesOf(const ShapeLists& lists, std::size_t threads) {
    constexpr std::size_t kLeastElementsPerSlice = 100000;
    std::vector<Slice> slices;
    for (int shape = kShapeTet; shape < kShapeCount; ++shape) {
        if (lists[shape] == nullptr || lists[shape]->empty()) continue;
        const std::size_t size = std::min<std::size_t>(lists[shape]->size(), kIndexMask + 1);
        const std::size_t count =
            std::max<std::size_t>(1, std::min(threads, size / kLeastElementsPerSlice));
        for (std::size_t s = 0; s < count; ++s) {
            slices.push_back({shape, size * s / count, size * (s + 1) / count});
        }
    }
    return slices;
}

// The sorted corners of one face of an element, 0 in the fourth place of a triangle.
void SortedFaceNodes(const unsigned int* element, const FaceDef& def, unsigned int sorted[4]) {
    sorted[3] = 0;
    for (int i = 0; i < def.cornerCount; ++i) sorted[i] = element[def.corner[i]];
    // Insertion sort: three or four nodes.
    for (int i = 1; i < def.cornerCount; ++i) {
        for (int j = i; j > 0 && sorted[j] < sorted[j - 1]; --j)
            std::swap(sorted[j], sorted[j - 1]);
    }
}

// The distinct lowest nodes of an element's faces: the nodes it is listed under.
int LowestFaceNodes(const unsigned int* element, int shape, unsigned int lowest[6]) {
    int count = 0;
    const ShapeFaces& faces = kShapeFaces[shape];
    for (int f = 0; f < faces.faceCount; ++f) {
        const FaceDef& def = faces.face[f];
        unsigned int low = element[def.corner[0]];
        for (int i = 1; i < def.cornerCount; ++i) low = std::min(low, element[def.corner[i]]);
        if (std::find(lowest, lowest + count, low) == lowest + count) lowest[count++] = low;
    }
    return count;
}

// Which handles are known nodes, asked once per handle up to the largest the elements name.
class KnownNodes {
public:
    KnownNodes(const ShapeLists& lists, const std::vector<Slice>& slices,
               const std::function<bool(unsigned int)>& known) {
        std::vector<unsigned int> largest(slices.size(), 0);
        OnThreads(slices.size(), [&](std::size_t s) {
            const Slice& slice = slices[s];
            const int corners = kShapes[slice.shape].cornerCount;
            for (std::size_t e = slice.begin; e < slice.end; ++e) {
                const unsigned int* element = (*lists[slice.shape])[e];
                if (element == nullptr) continue;
                for (int c = 0; c < corners; ++c) largest[s] = std::max(largest[s], element[c]);
            }
        });
        m_largest = largest.empty() ? 0 : *std::max_element(largest.begin(), largest.end());
        m_known.assign(std::size_t(m_largest) + 1, 0);
        for (unsigned int h = 1; h <= m_largest; ++h) m_known[h] = known(h);
    }
    unsigned int Largest() const { return m_largest; }
    // A listed element whose corners are all known nodes.
    bool Usable(const unsigned int* element, int shape) const {
        if (element == nullptr) return false;
        for (int c = 0; c < kShapes[shape].cornerCount; ++c) {
            if (!m_known[element[c]]) return false;
        }
        return true;
    }

private:
    unsigned int m_largest = 0;
    std::vector<unsigned char> m_known;
};

// Every usable element under each node that is the lowest of one of its faces, as
// compressed rows: the elements under node n are refs[start[n]] .. refs[start[n + 1] - 1].
struct ElementsByLowestNode {
    std::vector<std::size_t> start;
    std::vector<std::uint32_t> refs;
};

ElementsByLowestNode ListByLowestNode(const ShapeLists& lists, const std::vector<Slice>& slices,
                                      const KnownNodes& known) {
    const std::size_t nodes = std::size_t(known.Largest()) + 1;
    // Counted, then filled, on threads: the counters are shared, one per node.
    std::unique_ptr<std::atomic<std::uint32_t>[]> counter(new std::atomic<std::uint32_t>[nodes]());
    const auto visit = [&](auto onNode) {
        OnThreads(slices.size(), [&](std::size_t s) {
            const Slice& slice = slices[s];
            for (std::size_t e = slice.begin; e < slice.end; ++e) {
                const unsigned int* element = (*lists[slice.shape])[e];
                if (!known.Usable(element, slice.shape)) continue;
                unsigned int lowest[6];
                const int count = LowestFaceNodes(element, slice.shape, lowest);
                for (int i = 0; i < count; ++i) onNode(lowest[i], RefOf(slice.shape, e));
            }
        });
    };
    visit([&](unsigned int node, std::uint32_t) {
        counter[node].fetch_add(1, std::memory_order_relaxed);
    });
    ElementsByLowestNode rows;
    rows.start.assign(nodes + 1, 0);
    for (std::size_t n = 0; n < nodes; ++n) {
        rows.start[n + 1] = rows.start[n] + counter[n].load(std::memory_order_relaxed);
        counter[n].store(0, std::memory_order_relaxed);
    }
    rows.refs.resize(rows.start.back());
    visit([&](unsigned int node, std::uint32_t ref) {
        rows.refs[rows.start[node] + counter[node].fetch_add(1, std::memory_order_relaxed)] = ref;
    });
    return rows;
}

// Asks the processor to fetch the line holding p; a hint only.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// One face met around a node.
struct MetFace {
    unsigned int key[4];  // sorted corners
    std::uint32_t ref;
    std::uint8_t face;
    bool operator<(const MetFace& other) const {
        for (int i = 0; i < 4; ++i) {
            if (key[i] != other.key[i]) return key[i] < other.key[i];
        }
        return ref != other.ref ? ref < other.ref : face < other.face;
    }
    bool SameKey(const MetFace& other) const { return std::equal(key, key + 4, other.key); }
};

// The faces of a tetrahedron whose lowest node is `node`, from its corners sorted once: three
// when it is the lowest corner, one when it is the second. False for a tetrahedron that repeats
// a node, which takes the general way.
bool MeetTetFaces(const unsigned int* tet, std::size_t node, std::uint32_t ref,
                  std::vector<MetFace>& met) {
    // Corner places in ascending order of their nodes; face f of a tetrahedron leaves out
    // corner 3 - f.
    int order[4] = {0, 1, 2, 3};
    for (int i = 1; i < 4; ++i) {
        for (int j = i; j > 0 && tet[order[j]] < tet[order[j - 1]]; --j)
            std::swap(order[j], order[j - 1]);
    }
    const unsigned int sorted[4] = {tet[order[0]], tet[order[1]], tet[order[2]], tet[order[3]]};
    if (sorted[0] == sorted[1] || sorted[1] == sorted[2] || sorted[2] == sorted[3]) return false;
    const auto meet = [&](int leftOut) {
        MetFace face{{0, 0, 0, 0}, ref, static_cast<std::uint8_t>(3 - order[leftOut])};
        for (int i = 0, k = 0; i < 4; ++i) {
            if (i != leftOut) face.key[k++] = sorted[i];
        }
        met.push_back(face);
    };
    if (sorted[0] == node) {
        for (int leftOut = 3; leftOut >= 1; --leftOut) meet(leftOut);
    } else if (sorted[1] == node) {
        meet(0);
    }
    return true;
}

// The skin faces whose lowest node lies in first .. last - 1.
void MatchAroundNodes(const ShapeLists& lists, const ElementsByLowestNode& rows, std::size_t first,
                      std::size_t last, std::vector<SkinFace>& skin) {
    std::vector<MetFace> met;
    // Meshers number elements in no order that keeps a node's elements together: their
    // pointers are fetched a few nodes ahead and their corners a few nodes later, so that the
    // misses overlap rather than follow each other.
    constexpr std::size_t kPointersAhead = 8;
    constexpr std::size_t kCornersAhead = 4;
    const auto pointerOf = [&](std::size_t k) {
        const std::uint32_t ref = rows.refs[k];
        return &(*lists[ShapeOf(ref)])[IndexOf(ref)];
    };
    for (std::size_t node = first; node < last; ++node) {
        if (node + kPointersAhead < last) {
            for (std::size_t k = rows.start[node + kPointersAhead];
                 k < rows.start[node + kPointersAhead + 1]; ++k) {
                Prefetch(pointerOf(k));
            }
        }
        if (node + kCornersAhead < last) {
            for (std::size_t k = rows.start[node + kCornersAhead];
                 k < rows.start[node + kCornersAhead + 1]; ++k) {
                Prefetch(*pointerOf(k));
            }
        }
        met.clear();
        for (std::size_t k = rows.start[node]; k < rows.start[node + 1]; ++k) {
            const std::uint32_t ref = rows.refs[k];
            const int shape = ShapeOf(ref);
            const unsigned int* element = (*lists[shape])[IndexOf(ref)];
            if (shape == kShapeTet && MeetTetFaces(element, node, ref, met)) continue;
            for (int f = 0; f < kShapeFaces[shape].faceCount; ++f) {
                MetFace face;
                SortedFaceNodes(element, kShapeFaces[shape].face[f], face.key);
                if (face.key[0] != node) continue;
                face.ref = ref;
                face.face = static_cast<std::uint8_t>(f);
                met.push_back(face);
            }
        }
        std::sort(met.begin(), met.end());
        for (std::size_t i = 0; i < met.size();) {
            std::size_t j = i + 1;
            while (j < met.size() && met[j].SameKey(met[i])) ++j;
            if ((j - i) % 2 == 1) {
                const MetFace& kept = met[j - 1];
                skin.push_back({static_cast<std::uint32_t>(IndexOf(kept.ref)),
                                static_cast<std::uint8_t>(ShapeOf(kept.ref)), kept.face});
            }
            i = j;
        }
    }
}

}  // namespace

std::vector<SkinFace> FindVolumeSkin(const ShapeLists& lists,
                                     const std::function<bool(unsigned int)>& known) {
    const std::size_t threads = WorkerThreadCount();
    const std::vector<Slice> slices = SlicesOf(lists, threads);
    if (slices.empty()) return {};
    const KnownNodes knownNodes(lists, slices, known);
    const ElementsByLowestNode rows = ListByLowestNode(lists, slices, knownNodes);
    // The nodes in as many ranges as threads, each with about as many listed elements.
    const std::size_t nodes = rows.start.size() - 1;
    const std::size_t ranges = rows.refs.size() < 100000 ? 1 : threads;
    std::vector<std::size_t> bound(ranges + 1, nodes);
    bound[0] = 0;
    for (std::size_t r = 1; r < ranges; ++r) {
        const std::size_t target = rows.refs.size() * r / ranges;
        bound[r] = static_cast<std::size_t>(
            std::lower_bound(rows.start.begin(), rows.start.end() - 1, target) -
            rows.start.begin());
    }
    std::vector<std::vector<SkinFace>> parts(ranges);
    OnThreads(ranges, [&](std::size_t r) {
        MatchAroundNodes(lists, rows, bound[r], bound[r + 1], parts[r]);
    });
    std::vector<SkinFace> skin;
    std::size_t total = 0;
    for (const auto& part : parts) total += part.size();
    skin.reserve(total);
    for (const auto& part : parts) skin.insert(skin.end(), part.begin(), part.end());
    std::sort(skin.begin(), skin.end(), [](const SkinFace& a, const SkinFace& b) {
        if (a.shape != b.shape) return a.shape < b.shape;
        return a.element != b.element ? a.element < b.element : a.face < b.face;
    });
    return skin;
}

}  // namespace corvane_view
