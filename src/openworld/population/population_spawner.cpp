/*
 * Keeps the streets round a moving centre populated, creating cars and pedestrians while the
 * manager's counts are below their limits. Each frame tries one pedestrian, while cars come in
 * rounds that start when a timer has run out. Both kinds must pass a test against the active
 * camera, and a car is then given a direction along its path and a place across the road. What is
 * created is counted at once, so whatever removes it has to lower the count again.
 */
#include "openworld/population/population_spawner.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "kits/tags.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/traffic_manager.h"

namespace kerb {
namespace {

// Metres.
constexpr float nodeSearchRadius = 100, nearestNode = 10, farthestNode = 180, humanClearance = 25;
constexpr float underTheNose = 25;  // from the camera, where a glance round would catch anything appearing
constexpr float carDrop = 1 / 0.9f, busDrop = 1.f / 3;

constexpr float openingMoment = 0.1f;  // seconds in which all is new to the eye, so the streets in view may fill

bool anyTagged(Vec3 centre, float radius, std::initializer_list<std::string_view> tagList) {
    const auto tagged = [&](const Collider& collider) {
        return std::ranges::find(tagList, collider.object().tag) != tagList.end();
    };
    return !physics::overlapSphere(centre, radius, {.accepts = tagged}).empty();
}

bool inViewport(Vec3 point) { return Rect{{0, 0}, {1, 1}}.contains(point); }

}  // namespace

void CreateAI::onStart() {
    // The manager is set in AIContoller::onCreate and used unchecked in onFrame, so it must exist
    // before this runs.
    AICScript = AIContoller::manager;
    cachedDestroyCenter = destroyCenter ? destroyCenter->position() : position();
    if (!destroyCenter) log::warning("Destroy center not assigned, defaulting to this object's position.");
}

void CreateAI::onFrame() {
    if (createHumans && !AICScript->humansPrefabs.empty()) CeateAIHuman(dice().pick(AICScript->humansPrefabs));
    if (createVehicles && !AICScript->vehiclesPrefabs.empty()) {
        // moveTowards stops exactly at 0, so the comparison holds. A round that finds no usable
        // node leaves the timer at 0 and is tried again on the next frame.
        if (vehicleTimer == 0) {
            spawnVehicles();
        } else {
            vehicleTimer = moveTowards(vehicleTimer, 0, time::delta());
        }
    }
    if (destroyCenter) cachedDestroyCenter = destroyCenter->position();
}

void CreateAI::spawnVehicles() {
    auto found = physics::overlapSphere(position(), nodeSearchRadius, {.layers = nodeMask, .triggers = true});
    for (const Ref<Collider>& collider : found) {
        const Ref<Node> node = collider->get<Node>();
        if (!node || node->NodeTaken) continue;
        if (const float away = distance(node->position(), position()); away <= nearestNode || away >= farthestNode)
            continue;
        // A node must lie within the outline of the view and yet be out of sight, behind scenery
        // for example, or farther off than hiddenWithin.
        if (!IsSpawnLocationInsideCameraView(node->position()) || wouldBeSeen(node->position())) continue;
        // This may decline, but the node is taken and the timer restarted all the same.
        InstantiateVehicle(*node);
        vehicleTimer = InstantiateTime;
        node->TakeNode();
    }
}

Ref<Camera> CreateAI::activeCamera() const {
    const auto active =
        std::ranges::find_if(Cameras, [](const Ref<Camera>& camera) { return camera && camera->object().active(); });
    return active == Cameras.end() ? nullptr : *active;
}

/// Depth is not tested, so what lies straight behind the camera counts too.
bool CreateAI::IsSpawnLocationInsideCameraView(Vec3 point) const {
    const Ref<Camera> camera = activeCamera();
    if (!camera) log::warning("Main camera reference is missing!");
    return camera && inViewport(camera->worldToViewport(point));
}

// The order of the tests decides. With hiddenWithin at 120, a point 150 m off passes, and one 20 m
// off is refused even in the opening moment. One 60 m off passes in that moment, and later is
// refused only if it is in view with a clear line to either end. A hiddenWithin of 0 refuses
// nothing.
bool CreateAI::wouldBeSeen(Vec3 point) const {
    const Ref<Camera> camera = activeCamera();
    if (!camera || distance(camera->position(), point) >= hiddenWithin) return false;
    if (distance(camera->position(), point) < underTheNose) return true;
    if (time::sinceSceneLoad() < openingMoment) return false;
    if (!camera->canSee(Bounds::around(point, Vec3(10)))) return false;
    // Both ends of a car must be behind something taller than a fence.
    return std::ranges::any_of(std::array{-4.f, 4.f}, [&](float side) {
        return !physics::linecast(camera->position(), point + camera->object().right() * side + axis::up * 2.f,
                                  {.layers = layers::scenery});
    });
}

void CreateAI::cullFarVehicle() {
    for (const Ref<Object>& child : vehicleContainer->children()) {
        const Ref<AIVehicle> car = child->get<AIVehicle>();
        // A doomed child can still be listed, and taking it a second time would lower the count
        // twice.
        if (!car || child->doomed() || distance(child->position(), cachedDestroyCenter) <= destroyRadius) continue;
        if (car->vehicleStatus != VehicleStatus::EmptyOff && car->vehicleStatus != VehicleStatus::AI) continue;
        child->destroy();
        // This removal does not go through DestroyGameObject::despawn, so the count is lowered
        // here.
        --AICScript->currentVehicles;
        return;
    }
}

void CreateAI::InstantiateVehicle(Node& node) {
    if (vehicleContainer && vehicleContainer->childCount() >= maxVehicleCount) cullFarVehicle();
    if (AICScript->currentVehicles >= AICScript->maxVehicles ||
        anyTagged(node.position(), offsetDistance, {tags::vehicle, tags::car}))
        return;
    const Template model = dice().pick(AICScript->vehiclesPrefabs);
    const auto road = physics::raycast(node.position(), axis::down);
    if (!model || !road) return;

    // Counted only after the refusals above, or a car that was never created would keep a place in
    // the budget.
    ++AICScript->currentVehicles;
    const Construction untilPlaced;
    Object& car =
        model.create(road->point + axis::up * (model.name() == "Bus" ? busDrop : carDrop), {}, vehicleContainer);
    car.get<RigidBody>()->setKinematic(false);
    startOnPath(*car.get<AIVehicle>(), node);
}

void CreateAI::startOnPath(AIVehicle& car, Node& node) {
    const bool twoWay = node.mode == twoWayRoad, backwards = twoWay && dice().chance(0.5f);
    car.wayMove = backwards ? WayMove::Left : WayMove::Right;
    car.myStatue = backwards ? nextPoint : previousPoint;
    car.currentNode = node.object();
    car.nextNode = backwards ? node.previousNode : node.nextNode;
    // The chosen direction needs a neighbouring node. The turn comes before the sideways move,
    // because right() depends on it.
    car.object().setRotation(lookRotation(flattened(car.nextNode->position() - node.position())));
    // With a widthDistance of 3, cars on a two-way road shift 3 m to their own right, so the two
    // directions end up 6 m apart. On a one-way road the shift lies between -1.5 and 1.5 m.
    car.object().move(car.object().right() * node.widthDistance * (twoWay ? 1 : dice().range(-0.5f, 0.5f)));
}

void CreateAI::CeateAIHuman(const Template& human) {
    if (AICScript->currentHumans >= AICScript->maxHumans) return;
    const auto spot = nav::nearestPoint(position() + dice().insideSphere() * humanRadius, humanRadius);
    if (!spot || wouldBeSeen(*spot) || anyTagged(*spot, humanClearance, {tags::human, tags::vehicle})) return;
    ++AICScript->currentHumans;
    human.create(*spot);
}

void PopulationCentre::onLateFrame() {
    const Ref<Object> player = AIContoller::manager->player;
    if (!player) return;
    const Ref<RigidBody> body = player->getInParent<RigidBody>();
    // With a lead of 3 s, 10 m/s puts the centre 30 m ahead, while the 90 m due at 30 m/s are cut
    // to 65.
    const Vec3 ahead = body ? clampLength(flattened(body->velocity()) * lead, maxLead) : Vec3();
    // Eased, so that hard braking does not jerk the radius away from cars near its edge, which are
    // removed when they leave it.
    offset_ = lerp(offset_, ahead, easeRate(1, time::delta()));
    object().setPosition(flattened(player->position()) + offset_);
}

}  // namespace kerb
