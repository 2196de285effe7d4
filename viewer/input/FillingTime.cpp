/*
 * Estimates when melt arrives at each node by running Dijkstra's shortest path search from several
 * seeds at once. ComputeFillingTime picks the seed nodes from the meshsets, Adjacency links the
 * nodes of the melt-carrying meshsets, and the search spreads outwards over those links, adding up
 * straight-line lengths. Distances become times at the end, by one constant speed. Node handles
 * start at 1, so the working arrays have an unused slot 0, while the result is stored from 0.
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

// Node adjacency over every pair of corners of the elements of the chosen meshsets.
std::vector<std::vector<unsigned int>> Adjacency(const HostMeshDatabase& database,
                                                 const std::set<int>& codes) {
    // One slot more than there are nodes, so that a handle can be the index directly.
    std::vector<std::vector<unsigned int>> neighbours(database.NodeCount() + 1);
    for (const HostMeshDatabase::Meshset& meshset : database.Meshsets()) {
        if (codes.count(meshset.itemTypeCode) == 0) continue;
        for (int shape = 0; shape < kShapeCount; ++shape) {
            const int corners = kShapes[shape].cornerCount;
            for (unsigned int k = 0; k < meshset.count[shape]; ++k) {
                const unsigned int* nodes =
                    database.ElementCorners(shape, meshset.firstId[shape] + k);
                for (int i = 0; i < corners; ++i) {
                    for (int j = 0; j < corners; ++j) {
                        // A quad with corners 1, 2, 3, 4 gives node 1 the neighbours 2, 3 and 4,
                        // so a path may also cross the diagonal. As i and j both run over all
                        // corners, each link is stored in both directions.
                        if (i != j) neighbours[nodes[i]].push_back(nodes[j]);
                    }
                }
            }
        }
    }
    // Elements that share an edge add the same neighbour repeatedly. The sort has to come first,
    // because std::unique drops only duplicates that stand next to each other.
    for (std::vector<unsigned int>& list : neighbours) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return neighbours;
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
        // Stops at the first type that yields nodes, so gates are seeds only when no melt entrance
        // has vertices.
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
    std::vector<double> distance(database.NodeCount() + 1, std::numeric_limits<double>::infinity());
    using Item = std::pair<double, unsigned int>;
    // std::greater puts the smallest distance on top; by default the queue would hand out the
    // largest first.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    for (unsigned int seed : seeds) {
        distance[seed] = 0.0;
        queue.push({0.0, seed});
    }
    while (!queue.empty()) {
        const Item top = queue.top();
        queue.pop();
        // An improved node is pushed again and its older entry stays queued. If a node was pushed
        // at 10 and then at 7, the 7 is handled first and the 10 is dropped here.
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
    // A node still at infinity keeps kUnfilledValue. A distance of 500 gives 500 / 250 = 2
    // seconds, and handle 1 goes to values[0].
    for (std::size_t h = 1; h < distance.size(); ++h) {
        if (std::isfinite(distance[h])) {
            result.values[h - 1] = distance[h] / kFlowFrontSpeed;
            ++result.filledNodes;
        }
    }
    return result;
}

}  // namespace corvane_view
