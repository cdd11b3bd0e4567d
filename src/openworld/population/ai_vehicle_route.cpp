// Which node a car heads for, and where it keeps on the road.
#include "engine/core/random.h"
#include "openworld/population/ai_vehicle.h"

namespace kerb {
namespace {

constexpr float minWidthDistance = 3, widestLaneOffset = 20;  // metres, on a two-way road

}  // namespace

void AIVehicle::AIControl() {
    if (nextNode && distance(nextNode->position(), raycastPoint->position()) < nextNodeDistance) currentNode = nextNode;
    if (!currentNode) return;
    if (const Ref<WaysControl> junction = currentNode->get<WaysControl>()) {
        // `waysActive` allows one draw per junction; without it the car would pick another exit
        // each frame. It is cleared once an ordinary node has become current.
        if (!std::exchange(waysActive, true)) nextNode = RandomWay(nextNode, *junction);
        return;
    }

    const Node& node = *currentNode->get<Node>();
    widthDistanceRefrash(node);
    if (!myStatue.empty() && !node.nodeState.empty() && node.nodeState != myStatue) obeyLights(node);
    if (wayMove != WayMove::Center) {
        // Junctions return before this, so `lastNode` stays the last ordinary node, which
        // `RandomWay` rules out to avoid turning back.
        lastNode = currentNode;
        nextNode = wayMove == WayMove::Left ? node.previousNode : node.nextNode;
    }
    waysActive = false;
}

void AIVehicle::obeyLights(const Node& node) {
    if (node.trafficMode == TrafficMode::Go) return;
    // Cars behind read `trafficStop` in `keepsBehind` and pass the stop along the queue.
    trafficStop = AIBrake = true;
    currentFwdSpeed = -1;
}

Ref<Object> AIVehicle::RandomWay(Ref<Object> node, const WaysControl& junction) {
    std::vector<WaysControl::Way> exits;
    for (int number = 1; number <= std::min(junction.ways, 4); ++number) {
        const WaysControl::Way way = junction.way(number);
        if (way.node && way.node != lastNode) exits.push_back(way);
    }
    if (junction.ways == 1 || exits.empty()) return node;

    const WaysControl::Way exit = dice().pick(exits);
    oneWay = !exit.twoWay;
    // The node's name must begin with a number, or `stoi` throws. An exit named "1" is followed by
    // `nextNode`, "2" and above by `previousNode`.
    wayMove = std::stoi(exit.node->name) >= 2 ? WayMove::Left : WayMove::Right;
    myStatue = exit.node->get<Node>()->nodeState;
    maxWidthDistance -= 0.1f;  // so that a fresh offset is drawn
    if (lastNode) widthDistanceRefrash(*lastNode->get<Node>());
    return exit.node;
}

// Keeps the drawn offset while the width stays the same, so the car holds its line from node to
// node. On a two-way road a width of 8 draws from 3 to 8, and one of 30 from 3 to 20; a one-way
// road of 8 draws from -8 to 8.
void AIVehicle::widthDistanceRefrash(const Node& node) {
    const float widest = oneWay ? node.widthDistance : clamp(node.widthDistance, minWidthDistance, widestLaneOffset);
    if (maxWidthDistance == widest) return;
    maxWidthDistance = widest;
    widthDistance = dice().range(oneWay ? -widest : minWidthDistance, widest);
}

}  // namespace kerb
