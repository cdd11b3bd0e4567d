/*
 * Prepares the road nodes for traffic and runs the lights at junctions. At start-up, nodes note
 * whether a junction follows, and road modes pass from junctions to their way nodes and from a
 * path's first node to the rest. After that, a junction near the player counts down its phase each
 * frame and writes Go, Wait or Stop into its way nodes, where TrafficLight reads which lamp to
 * show.
 */
#include "openworld/population/path_network.h"

#include "engine/core/log.h"
#include "openworld/population/traffic_manager.h"

namespace kerb {
namespace {

constexpr float junctionRange = 300, lampRange = 200;  // metres from the player

bool nearPlayer(Vec3 point, float range) {
    // Without a manager or a player nothing is near, so the junctions stand still and the lamps
    // stay dark.
    const Ref<AIContoller> manager = AIContoller::manager;
    return manager && manager->player && distance(manager->player->position(), point) <= range;
}

}  // namespace

void Node::onCreate() {
    if (!previousNode) log::error("previousNode is missing on : {} Node {}", parentPath, object().name);
    if (!nextNode) return log::error("NextNode is missing on : {} Node {}", parentPath, object().name);
    nodeState = nextNode->get<WaysControl>() ? nextPoint : previousPoint;
}

void Node::TakeNode() { run(lockForAMoment()); }

Routine Node::lockForAMoment() {
    NodeTaken = true;
    co_await seconds(1);
    NodeTaken = false;
}

void VehiclePath::onStart() {
    // The first child decides for the whole path. WaysControl writes its modes in onCreate, before
    // this runs, so a mode given to the first node spreads to the others.
    const std::string mode = object().child(0).get<Node>()->mode;
    for (const Ref<Object>& node : object().children()) node->get<Node>()->mode = mode;
}

WaysControl::Way WaysControl::way(int number) const {
    const std::array<Way, 4> all{
        {{way1, way1Mode == 1}, {way2, way2Mode == 1}, {way3, way3Mode == 1}, {way4, way4Mode == 1}}};
    return all.at(number - 1);
}

void WaysControl::addWay(Object& node, bool twoWay) {
    // ways is 1 even before any way is set, so way1 tells the first call from later ones: the
    // count goes 1, 2, 3, 4. A fifth call throws from at().
    ways = way1 ? ways + 1 : 1;
    *std::array{&way1, &way2, &way3, &way4}.at(ways - 1) = node;
    *std::array{&way1Mode, &way2Mode, &way3Mode, &way4Mode}.at(ways - 1) = twoWay;
}

void WaysControl::onCreate() {
    for (int number = 1; number <= std::min(ways, 4); ++number) {
        const auto [node, twoWay] = way(number);
        if (node) node->get<Node>()->mode = twoWay ? twoWayRoad : oneWayRoad;
    }
}

void WaysControl::onStart() {
    for (int i = 0; i < int(waysConnected.size()); ++i) {
        if (const Ref<Object> node = way(i + 1).node) waysConnected[i] = node->get<Node>();
    }
    TrafficWaitTimer = waitBetweenPhases;
    if (!TCActive) return;
    TrafficTimer = TrafficTime;
    TrafficController();
}

void WaysControl::onFrame() {
    if (!TCActive || !nearPlayer(position(), junctionRange)) return;
    TrafficTimer = moveTowards(TrafficTimer, 0, time::delta());
    // The pause begins once green has run out. With a TrafficTime of 10, a phase lasts about 10 +
    // 3 = 13 s.
    if (TrafficTimer == 0) TrafficWaitTimer = moveTowards(TrafficWaitTimer, 0, time::delta());
    if (TrafficWaitTimer == 0) {
        TrafficNumber = TrafficNumber < TrafficWays ? TrafficNumber + 1 : 1;
        TrafficTimer = TrafficTime;
        TrafficWaitTimer = waitBetweenPhases;
    }
    TrafficController();
}

void WaysControl::TrafficController() {
    for (int phase = 0; phase < int(trafficNumbers.size()); ++phase) {
        // The timer equals the constant exactly until the pause starts, because it is assigned
        // from it, so inequality means a pause. Every way listed in a phase then shows Wait,
        // including those that were at Stop.
        const TrafficMode mode = TrafficWaitTimer != waitBetweenPhases ? TrafficMode::Wait
                                 : phase == TrafficNumber - 1          ? TrafficMode::Go
                                                                       : TrafficMode::Stop;
        for (std::size_t bit = 0; bit < waysConnected.size(); ++bit) {
            // Bit 0 stands for way 1, so a value of 5 (binary 101) governs ways 1 and 3. A way
            // should appear in one phase only, as a later phase overwrites what an earlier one
            // wrote.
            if (!(trafficNumbers[phase] >> bit & 1) || !waysConnected[bit]) continue;
            waysConnected[bit]->trafficNode = true;
            waysConnected[bit]->trafficMode = mode;
        }
    }
}

void TrafficLight::onFrame() {
    const bool on = nearPlayer(position(), lampRange);
    redLight->setActive(on && nodeComponent->trafficMode == TrafficMode::Stop);
    yellowLight->setActive(on && nodeComponent->trafficMode == TrafficMode::Wait);
    greenLight->setActive(on && nodeComponent->trafficMode == TrafficMode::Go);
}

}  // namespace kerb
