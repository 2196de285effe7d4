// The members of the stand-in Range that live in libMOAB.so.5 (see Range.hpp).
#include "moab/Range.hpp"

#include <algorithm>

namespace moab {

Range::Range() : mNodes(new std::vector<PairNode>) {}
Range::Range(const Range& copy) : mNodes(new std::vector<PairNode>(*copy.mNodes)) {}
Range& Range::operator=(const Range& copy) {
    *mNodes = *copy.mNodes;
    return *this;
}
Range::~Range() { delete mNodes; }

void Range::clear() { mNodes->clear(); }

std::size_t Range::size() const {
    std::size_t sz = 0;
    for (const PairNode& node : *mNodes) sz += (node.second - node.first) + 1;
    return sz;
}

Range::iterator Range::insert(EntityHandle val) { return insert(val, val); }

// Adds the interval, then sorts and merges all of them again: slow, and plain to check.
Range::iterator Range::insert(EntityHandle val1, EntityHandle val2) {
    if (val1 == 0 || val1 > val2) return end();
    std::vector<PairNode> all(*mNodes);
    all.emplace_back(val1, val2);
    std::sort(all.begin(), all.end());
    std::vector<PairNode> merged;
    for (const PairNode& node : all) {
        if (!merged.empty() && node.first - 1 <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, node.second);
        } else {
            merged.push_back(node);
        }
    }
    *mNodes = merged;
    for (std::size_t i = 0; i < mNodes->size(); ++i) {
        if ((*mNodes)[i].first <= val1 && val1 <= (*mNodes)[i].second) {
            return const_iterator(mNodes, i, val1);
        }
    }
    return end();
}

}  // namespace moab
