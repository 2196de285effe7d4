/*
 * Estimates when melt reaches a node as the length of the shortest path from an entrance through
 * the mesh, divided by a constant flow speed. ComputeFillingTime picks the seed nodes, builds a
 * graph from the elements and line segments of the melt-carrying meshsets, and spreads distances
 * over it with Dijkstra's algorithm. Node handles start at 1 and index the graph and the distances
 * directly, while the result's values sit at handle - 1. Nodes without a path keep the unfilled
 * value and are counted per meshset, and DescribeUnreached turns those counts into a message.
 */
#include "input/FillingTime.h"

#include "host/ItemTypeNames.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <set>
#include <utility>

namespace corvane_view {
namespace {

using namespace CorvaneDrawIt;

// The item types melt flows through, and those it enters at, in order of preference.
const std::set<int> kMeltCarriers = {
    CCorvaneMeltEntrance::kItemTypeCode, CCorvanePlastic::kItemTypeCode,
    CCorvaneOverflow::kItemTypeCode,     CCorvaneColdRunner::kItemTypeCode,
    CCorvaneHotRunner::kItemTypeCode,    CCorvaneMeltChannel::kItemTypeCode,
    CCorvaneValveGate::kItemTypeCode};
constexpr int kEntrances[] = {CCorvaneMeltEntrance::kItemTypeCode,
                              CCorvaneValveGate::kItemTypeCode};

double Distance(const double* a, const double* b) {
    return glm::distance(glm::make_vec3(a), glm::make_vec3(b));
}

// Node adjacency over every pair of corners of the elements of the chosen meshsets, and over
// their line segments, so that beams carry melt into the shells and solids they meet.
std::vector<std::vector<unsigned int>> Adjacency(const HostMeshDatabase& database,
                                                 const std::set<int>& codes) {
    std::vector<std::vector<unsigned int>> neighbours(database.NodeCount() + 1);
    auto join = [&](unsigned int a, unsigned int b) {
        // Handle 0 is no node; joining it would link unrelated elements through one shared entry.
        if (a == 0 || b == 0 || a > database.NodeCount() || b > database.NodeCount()) return;
        neighbours[a].push_back(b);
        neighbours[b].push_back(a);
    };
    for (const HostMeshDatabase::Meshset& meshset : database.Meshsets()) {
        if (codes.count(meshset.itemTypeCode) == 0) continue;
        for (int shape = 0; shape < kShapeCount; ++shape) {
            const int corners = kShapes[shape].cornerCount;
            for (unsigned int k = 0; k < meshset.count[shape]; ++k) {
                const unsigned int* nodes =
                    database.ElementCorners(shape, meshset.firstId[shape] + k);
                // Pairs across the element count as well as its edges, so four corners give 6
                // pairs and a path may cut through a quadrilateral along its diagonal.
                for (int i = 0; i < corners; ++i) {
                    for (int j = i + 1; j < corners; ++j) join(nodes[i], nodes[j]);
                }
            }
        }
        for (std::size_t s = 0; s + 1 < meshset.lines.size(); s += 2) {
            join(meshset.lines[s], meshset.lines[s + 1]);
        }
    }
    // Neighbouring elements add the same pair repeatedly; with duplicates gone, the search looks
    // at a neighbour once per visited node.
    for (std::vector<unsigned int>& list : neighbours) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return neighbours;
}

// The node nearest to the given one among those that some melt-carrying element holds; 0 when
// there is none.
unsigned int NearestJoinedNode(const HostMeshDatabase& database,
                               const std::vector<std::vector<unsigned int>>& neighbours,
                               unsigned int node) {
    const double* from = database.NodeCoordinates(node);
    unsigned int best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (unsigned int h = 1; h < neighbours.size(); ++h) {
        // Nodes outside the graph are skipped, among them the given node itself when it has no
        // neighbours; otherwise it would win at distance 0.
        if (neighbours[h].empty()) continue;
        const double d = Distance(from, database.NodeCoordinates(h));
        if (d < bestDistance) {
            bestDistance = d;
            best = h;
        }
    }
    return best;
}

}  // namespace

FillingTime ComputeFillingTime(const HostMeshDatabase& database) {
    FillingTime result;
    result.values.assign(database.NodeCount(), kUnfilledValue);

    // Seeds: the nodes of the first entrance item type the model has; without any, the
    // first node of the first melt-carrying meshset.
    std::vector<unsigned int> seeds;
    for (int entrance : kEntrances) {
        for (const HostMeshDatabase::Meshset& meshset : database.Meshsets()) {
            if (meshset.itemTypeCode == entrance) {
                seeds.insert(seeds.end(), meshset.vertices.begin(), meshset.vertices.end());
            }
        }
        // Entrance types are not mixed: once one type yields nodes, the next is not looked at. A
        // meshset without nodes does not end the search.
        if (!seeds.empty()) {
            result.seeds = ItemTypeNameOfCode(entrance);
            break;
        }
    }
    if (seeds.empty()) {
        for (const HostMeshDatabase::Meshset& meshset : database.Meshsets()) {
            if (kMeltCarriers.count(meshset.itemTypeCode) != 0 && !meshset.vertices.empty()) {
                seeds.push_back(meshset.vertices.front());
                result.seeds = "node " + std::to_string(seeds.front()) + " of " + meshset.groupName;
                break;
            }
        }
    }

    const std::vector<std::vector<unsigned int>> neighbours = Adjacency(database, kMeltCarriers);
    // An entrance point that no element holds (a point not embedded in the part) lets the melt
    // in at the nearest node of the part or feed system.
    const std::size_t givenSeeds = seeds.size();
    // The bound is fixed beforehand because the loop appends to seeds, and the entries are read by
    // index since push_back can move them. The original point stays a seed and gets time 0 as
    // well.
    for (std::size_t i = 0; i < givenSeeds; ++i) {
        if (!neighbours[seeds[i]].empty()) continue;
        const unsigned int nearest = NearestJoinedNode(database, neighbours, seeds[i]);
        if (nearest == 0) continue;
        seeds.push_back(nearest);
        ++result.movedEntrances;
    }
    std::vector<double> distance(database.NodeCount() + 1, std::numeric_limits<double>::infinity());
    using Item = std::pair<double, unsigned int>;
    // std::greater puts the smallest distance on top, which Dijkstra's algorithm relies on.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    // All seeds start at 0 together, so a node ends up with the distance to its nearest seed.
    for (unsigned int seed : seeds) {
        distance[seed] = 0.0;
        queue.push({0.0, seed});
    }
    while (!queue.empty()) {
        const Item top = queue.top();
        queue.pop();
        // The queue has no way to lower an entry, so improved nodes are pushed again. If a node
        // was queued at 12 and later at 9, the 9 is handled first and the 12 is dropped here.
        if (top.first > distance[top.second]) continue;
        const double* from = database.NodeCoordinates(top.second);
        for (unsigned int next : neighbours[top.second]) {
            const double candidate = top.first + Distance(from, database.NodeCoordinates(next));
            if (candidate < distance[next]) {
                distance[next] = candidate;
                queue.push({candidate, next});
            }
        }
    }
    for (std::size_t h = 1; h < distance.size(); ++h) {
        if (std::isfinite(distance[h])) {
            result.values[h - 1] = distance[h] / kFlowFrontSpeed;
            ++result.filledNodes;
        }
    }
    for (const HostMeshDatabase::Meshset& meshset : database.Meshsets()) {
        if (kMeltCarriers.count(meshset.itemTypeCode) == 0) continue;
        std::size_t unreached = 0;
        // A node listed in two meshsets counts in both, so the total in DescribeUnreached can
        // exceed the number of distinct nodes.
        for (unsigned int node : meshset.vertices) {
            if (!std::isfinite(distance[node])) ++unreached;
        }
        if (unreached != 0) result.unreached.push_back({meshset.groupName, unreached});
    }
    return result;
}

std::string DescribeUnreached(const FillingTime& filling) {
    if (filling.unreached.empty()) return "";
    std::size_t total = 0;
    std::string where;
    // Counts of 3 and 2 give a total of 5 and the list 3 in 'A', 2 in 'B'.
    for (const FillingTime::Unreached& part : filling.unreached) {
        total += part.nodes;
        where += (where.empty() ? "" : ", ") + std::to_string(part.nodes) + " in '" +
                 part.groupName + "'";
    }
    return std::to_string(total) +
           " node(s) of melt-carrying meshsets are reached by no melt entrance and have no "
           "filling time: " +
           where;
}

}  // namespace corvane_view
