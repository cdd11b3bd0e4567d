/*
 * Turns the street plan into linked path nodes with traffic lights, sets up the spawner that fills
 * them, and parks cars at random bays. layNetwork() visits each junction that has lights and asks
 * wayNode() for the node at the mouth of each street; the first junction to ask lays the whole
 * path, and the one at the far end finds it. Bends get no lights, so a path runs on round them.
 * Fixed seeds make the network and the parked cars come out alike on each run.
 */
#include "content/scenes/city/city_traffic.h"

#include "content/scenes/city/districts.h"
#include "content/templates/city_car.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"
#include "openworld/population/path_network.h"
#include "openworld/population/population_spawner.h"
#include "openworld/population/traffic_manager.h"

namespace kerb::city {
namespace {

// Metres.
constexpr float wayNodeGap = stopLine + 3;  // from a junction; cars start to brake a little before the node
constexpr float bendReach = 11;             // tighter than the road, since cars cut inside their path
constexpr float nodeHeight = 0.6f, populationRadius = 135;
constexpr float greenTime = 5;  // seconds
constexpr int carBudget = 24;

// The match is exact and dereferenced as it is, so `position` must be the end of a street.
const Junction& junctionAt(Vec3 position) { return *std::ranges::find(junctions(), position, &Junction::position); }

/// The centre line from the start of `way` to the next lights, round any bend in between.
std::vector<Vec3> centreLine(const Street& way) {
    std::vector<Vec3> points;
    // These shares fall 17, 39, 61 and 83 m along the street.
    for (const float share : {0.f, 1.f / 3, 2.f / 3, 1.f})
        points.push_back(way.at(lerp(wayNodeGap, blockPitch - wayNodeGap, share)).position);
    const Junction& end = junctionAt(way.to);
    if (end.hasLights()) return points;

    // A bend has two streets. If the first is the one we came by, the comparison gives 1 and picks
    // the other; if not, it gives 0 and picks the first. approach() heads into the bend, so it is
    // reversed to lead out.
    const Street onward = end.approach(end.streets[end.approach(end.streets[0]).from == way.from]).reversed();
    const Vec3 in = way.at(blockPitch - bendReach).position, out = onward.at(bendReach).position;
    // A quadratic curve from 11 m before the corner to 11 m after it, pulled towards the corner.
    // Its middle point lies 2.75 m inside the corner on both axes.
    for (const float t : {0.15f, 0.5f, 0.85f}) points.push_back(lerp(lerp(in, way.to, t), lerp(way.to, out, t), t));
    // Ends after one more street, since the bends are the four corners of the ring and the next
    // junction from each has lights.
    std::ranges::copy(centreLine(onward), std::back_inserter(points));
    return points;
}

/// The node of a path that lies next to a junction. The path is laid when the first of its two ends is asked for.
Node& wayNode(Object& paths, const Street& approach) {
    // Reversed, the line leads away from the junction, so its first point is the one beside it. A
    // path laid from the far end has its last node there.
    const std::vector<Vec3> points = centreLine(approach.reversed());
    // Only last nodes are searched, so each junction may ask for a street just once; the end that
    // laid the path would lay it again.
    for (const auto& path : paths.childNodes()) {
        const Object& last = path->child(path->childCount() - 1);
        if (distance(flattened(last.position()), points.front()) < 1) return *last.get<Node>();
    }
    Object& path = paths.addChild(std::string(approach.name));
    path.add<VehiclePath>();
    for (const Vec3 position : points) {
        Object& point = path.addChild(std::to_string(path.childCount() + 1), withY(position, nodeHeight));
        point.add<SphereCollider>().asTrigger();
        auto& node = point.add<Node>();
        node.parentPath = path.name;
        node.widthDistance = laneOffset;
        // The first node keeps previousNode empty and the last keeps nextNode empty, and
        // layNetwork() tells the two ends apart by that.
        if (point.siblingIndex() == 0) continue;
        node.previousNode = path.child(point.siblingIndex() - 1);
        node.previousNode->get<Node>()->nextNode = point;
    }
    return *path.child(0).get<Node>();
}

Object& addLamp(Object& head, Colour colour, float y) {
    // All lamps share one white lens, and the renderer's tint gives each its colour.
    const MeshPtr lens = resources::cached(
        "City/Signal lens", [] { return MeshBuilder().paint({.glow = 1}).disc({}, axis::back, 0.24f, 10).build(); });
    Object& lamp = head.addChild("Lamp", {0, y, -0.02f});
    auto& renderer = lamp.add<MeshRenderer>(lens);
    renderer.tint = colour;
    renderer.castsShadow = false;
    renderer.maxDistance = signalSight;
    return lamp;
}

void addSignal(Object& signals, const Street& approach, Node& node) {
    const Pose pose = signalHead(approach);
    Object& head = signals.addChild("Signal", pose.position, pose.rotation);
    auto& light = head.add<TrafficLight>();
    light.nodeComponent = node;
    light.redLight = addLamp(head, rgb(0xff3020), 0.5f);
    light.yellowLight = addLamp(head, rgb(0xffc020), 0);
    light.greenLight = addLamp(head, rgb(0x30f070), -0.5f);
}

void layNetwork(Object& root) {
    Object &paths = root.addChild("Paths"), &ways = root.addChild("Ways"), &signals = root.addChild("Signals");
    paths.setLayer(layers::pathNode);
    paths.add<SortPaths>();

    Random random(1);
    for (const Junction& junction : junctions()) {
        if (!junction.hasLights()) continue;
        Object& centre =
            ways.addChild(fmt::format("Way-{}", ways.childCount() + 1), withY(junction.position, nodeHeight));
        auto& control = centre.add<WaysControl>();
        // The shift below takes its place from the size of this list, so it has to start empty.
        control.trafficNumbers.clear();
        for (const int street : junction.streets) {
            // A last node already has a previousNode, so its nextNode is joined to the centre; a
            // first node has its previousNode joined instead.
            Node& node = wayNode(paths, junction.approach(street));
            (node.previousNode ? node.nextNode : node.previousNode) = centre;
            // The numbers come out as 1, 2, 4 and 8 at a crossing of four streets, one bit for
            // each way.
            control.addWay(node.object(), true);
            // One way at a time has the green, since nobody here gives way when turning.
            control.trafficNumbers.push_back(1 << control.trafficNumbers.size());
            addSignal(signals, junction.approach(street), node);
        }
        control.TCActive = true;
        // The random extra time, and the random way that starts, keep the junctions from changing
        // in step.
        control.TrafficTime = greenTime + random.value();
        // Read after the loop, when all the ways have been added.
        control.TrafficWays = control.ways;
        control.TrafficNumber = 1 + random.integer(0, control.ways);
    }
}

}  // namespace

AIContoller& buildTraffic(Object& player) {
    Object& root = Object::create("Traffic");
    layNetwork(root);
    auto& manager = root.add<AIContoller>();
    manager.player = player;
    manager.maxVehicles = carBudget;
    manager.vehiclesPrefabs = trafficCars();
    prepareTrafficCars();

    Object& centre = root.addChild("Population", player.position());
    centre.tag = populationRadiusTag;
    centre.setLayer(layers::populationRadius);
    centre.add<SphereCollider>(populationRadius).asTrigger();
    centre.add<PopulationCentre>();
    auto& spawner = centre.add<CreateAI>();
    // Must be the layer that layNetwork() gives to "Paths".
    spawner.nodeMask = {layers::pathNode};
    spawner.InstantiateTime = 0.7f;
    spawner.offsetDistance = 19;
    spawner.hiddenWithin = 75;
    spawner.humanRadius = 90;
    spawner.vehicleContainer = root.addChild("Traffic Cars");
    spawner.maxVehicleCount = carBudget;
    spawner.destroyCenter = centre;
    // Ten metres beyond the population sphere, so that a car set down at its edge is not removed
    // at once.
    spawner.destroyRadius = populationRadius + 10;
    return manager;
}

Object& parkCars() {
    Object& root = Object::create("Parked Cars");
    Random random(12);
    const auto park = [&](const fleet::Vehicle& vehicle, const Pose& bay) {
        cityCar(vehicle, CarRole::Parked).create(bay.position, bay.rotation, root);
    };
    // The bays come by value, so shuffling leaves the caller's list alone. `count` must not exceed
    // the number of bays.
    const auto fill = [&](std::vector<Pose> bays, int count) {
        random.shuffle(bays);
        for (const Pose& bay : std::span(bays).first(count)) {
            const fleet::Vehicle& vehicle = fleet::showroom()[random.integer(0, fleet::showroomSize)];
            // Anything drawn that is not a car gives way to the first vehicle in the showroom, so
            // no bay chosen stays empty.
            park(vehicle.kind == fleet::Kind::Car ? vehicle : fleet::showroom().front(), bay);
        }
    };
    // One random stream serves all three calls, so a new count or order here also changes the car
    // parks below.
    fill(kerbsideBays(), 30);
    fill(sites::baysOf(sites::townCarPark), 5);
    fill(sites::baysOf(sites::marketCarPark), 4);
    for (const int bay : {1, 5}) park(fleet::special(fleet::Special::Police), sites::policeBays().at(bay));
    return root;
}

}  // namespace kerb::city
