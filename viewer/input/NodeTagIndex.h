// The node handle (1..N) of a gmsh node tag: a direct table when the tags are dense enough, a
// hash map otherwise. 0 for a tag the mesh does not have.
#ifndef CORVANE_VIEW_NODE_TAG_INDEX_H
#define CORVANE_VIEW_NODE_TAG_INDEX_H

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace corvane_view {

class NodeTagIndex {
public:
    // handleTags[h - 1] is the tag of handle h.
    explicit NodeTagIndex(const std::vector<std::size_t>& handleTags) {
        std::size_t maxTag = 0;
        for (std::size_t tag : handleTags) maxTag = tag > maxTag ? tag : maxTag;
        m_dense = maxTag <= 4 * handleTags.size() + 1024;
        if (m_dense) m_table.assign(maxTag + 1, 0);
        for (std::size_t i = 0; i < handleTags.size(); ++i) {
            const unsigned int handle = static_cast<unsigned int>(i + 1);
            if (m_dense) {
                m_table[handleTags[i]] = handle;
            } else {
                m_map[handleTags[i]] = handle;
            }
        }
    }

    unsigned int HandleOf(std::size_t tag) const {
        if (m_dense) return tag < m_table.size() ? m_table[tag] : 0;
        auto it = m_map.find(tag);
        return it == m_map.end() ? 0 : it->second;
    }

private:
    bool m_dense = true;
    std::vector<unsigned int> m_table;
    std::unordered_map<std::size_t, unsigned int> m_map;
};

}  // namespace corvane_view

#endif
