// Stand-in for an installed MOAB's Range, for the build checks of -DCORVANE_DRAWIT_WITH_MOAB=ON.
// It is written apart from the library's built-in layer and follows the shape of MOAB's own
// class where a host or a test could trip over a difference:
//   - the handle type comes from <moab/EntityHandle.hpp>, which MOAB generates with its
//     handle-size option, and the entity types come with this header;
//   - the interval nodes are MOAB-like PairNode objects and const_pair_iterator has no iterator
//     traits (a standard container cannot be built from it), while const_iterator has them;
//   - pair_begin() of a Range that is not const gives a pair_iterator, with -> but no *, that
//     does not convert to const_pair_iterator;
//   - insert drops handle 0 and intervals whose first handle is above the last;
//   - the members that are not inline live in libMOAB.so.5, so that whatever links it must find
//     that library at run time;
//   - it needs a header from a second include folder, as MOAB's headers need Eigen's.
#ifndef MOAB_RANGE_HPP
#define MOAB_RANGE_HPP

#include <needed_by_moab.h>

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "moab/EntityHandle.hpp"
#include "moab/EntityType.hpp"

namespace moab {

struct range_base_iter {
    typedef std::bidirectional_iterator_tag iterator_category;
    typedef EntityID difference_type;
    typedef EntityHandle value_type;
    typedef EntityHandle* pointer;
    typedef EntityHandle& reference;
};

class __attribute__((visibility("default"))) Range {
public:
    struct PairNode : public std::pair<EntityHandle, EntityHandle> {
        PairNode(EntityHandle f, EntityHandle s) : std::pair<EntityHandle, EntityHandle>(f, s) {}
    };

    class const_iterator : public range_base_iter {
    public:
        const_iterator() : mNodes(nullptr), mIndex(0), mValue(0) {}
        const_iterator(const std::vector<PairNode>* nodes, std::size_t index, EntityHandle value)
            : mNodes(nodes), mIndex(index), mValue(value) {}
        const EntityHandle& operator*() const { return mValue; }
        const_iterator& operator++() {
            if (mValue == (*mNodes)[mIndex].second) {
                ++mIndex;
                mValue = mIndex < mNodes->size() ? (*mNodes)[mIndex].first : 0;
            } else {
                ++mValue;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator tmp(*this);
            ++*this;
            return tmp;
        }
        bool operator==(const const_iterator& o) const {
            return mIndex == o.mIndex && mValue == o.mValue;
        }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }

    private:
        const std::vector<PairNode>* mNodes;
        std::size_t mIndex;
        EntityHandle mValue;
    };
    typedef const_iterator iterator;

    class const_pair_iterator {
    public:
        const_pair_iterator() : myNode(nullptr) {}
        explicit const_pair_iterator(const PairNode* node) : myNode(node) {}
        const PairNode& operator*() const { return *myNode; }
        const PairNode* operator->() const { return myNode; }
        const_pair_iterator& operator++() {
            ++myNode;
            return *this;
        }
        const_pair_iterator operator++(int) {
            const_pair_iterator tmp(*this);
            ++myNode;
            return tmp;
        }
        bool operator==(const const_pair_iterator& o) const { return myNode == o.myNode; }
        bool operator!=(const const_pair_iterator& o) const { return myNode != o.myNode; }

    private:
        const PairNode* myNode;
    };

    class pair_iterator : public range_base_iter {
    public:
        pair_iterator() : mNode(nullptr) {}
        explicit pair_iterator(PairNode* node) : mNode(node) {}
        std::pair<EntityHandle, EntityHandle>* operator->() { return mNode; }
        pair_iterator& operator++() {
            ++mNode;
            return *this;
        }
        bool operator==(const pair_iterator& o) const { return mNode == o.mNode; }
        bool operator!=(const pair_iterator& o) const { return mNode != o.mNode; }

    private:
        PairNode* mNode;
    };

    Range();
    Range(const Range& copy);
    Range& operator=(const Range& copy);
    ~Range();

    iterator insert(EntityHandle val);
    iterator insert(EntityHandle val1, EntityHandle val2);
    std::size_t size() const;
    std::size_t psize() const { return mNodes->size(); }
    bool empty() const { return mNodes->empty(); }
    void clear();

    const_iterator begin() const {
        return const_iterator(mNodes, 0, mNodes->empty() ? 0 : mNodes->front().first);
    }
    const_iterator end() const { return const_iterator(mNodes, mNodes->size(), 0); }
    const_pair_iterator const_pair_begin() const { return const_pair_iterator(mNodes->data()); }
    const_pair_iterator const_pair_end() const {
        return const_pair_iterator(mNodes->data() + mNodes->size());
    }
    pair_iterator pair_begin() { return pair_iterator(mNodes->data()); }
    pair_iterator pair_end() { return pair_iterator(mNodes->data() + mNodes->size()); }
    const_pair_iterator pair_begin() const { return const_pair_begin(); }
    const_pair_iterator pair_end() const { return const_pair_end(); }

private:
    std::vector<PairNode>* mNodes;  // sorted, merged intervals
};

}  // namespace moab

#endif
