/*
 * Runs a scene of scenery, parked cars and traffic for a set time and tallies how the cars behave.
 * The wait loop gives each car it finds an observer, and all the observers add to one shared
 * record. Leaving the road, tipping over and straying count at most once a car, while crossings,
 * turns, red lights and contacts count every time.
 */
#include "playtest/traffic_watch.h"

#include "content/scenes/city/city_plan.h"
#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/city_traffic.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/population_spawner.h"
#include "openworld/population/traffic_manager.h"
#include "playtest/headless_run.h"

namespace kerb {
namespace {

// Height is ignored. The larger of |x| and |z| is tested, so the outer edge of the ring road is a
// square about the origin, and all ground beyond it counts as pavement.
bool onPavement(Vec3 point) {
    const Vec2 spot(point.x, point.z);
    return std::max(std::abs(spot.x), std::abs(spot.y)) > city::ringRoad + city::roadHalfWidth ||
           std::ranges::any_of(city::blocks(), [&](const city::Block& block) { return block.kerb.contains(spot); });
}

/// Rides in one car.
class Observer : public Component {
public:
    // Counted here and never taken back, so a car that is later removed stays in the total.
    explicit Observer(std::shared_ptr<TrafficRecord> record) : record_(std::move(record)) { ++record_->cars; }

private:
    void onFrame() override {
        // The exchange runs only once the test before it holds; it sets the flag and yields the
        // old value, so later frames add nothing.
        if (onPavement(position()) && !std::exchange(leftRoad_, true)) ++record_->offRoad;
        // The y of the up vector is the cosine of the tilt, so 0.7 is passed at about 46 degrees.
        if (object().up().y < 0.7f && !std::exchange(tipped_, true)) ++record_->tippedOver;
        standing_ = get<RigidBody>()->speed() < 0.3f ? standing_ + time::delta() : 0;
        record_->longestStand = std::max(record_->longestStand, standing_);

        const AIVehicle& brain = *get<AIVehicle>();
        const bool crossing = bool(brain.currentNode->get<WaysControl>());
        // Lanes are judged only with both this node and the next outside a junction. Otherwise
        // overLine_ is left as it was, neither growing nor reset.
        if (!crossing && brain.nextNode && !brain.nextNode->get<WaysControl>()) keepsLane(brain);
        // Past this line the state has just changed, so what follows runs once on entering a
        // junction and once on leaving it.
        if (std::exchange(crossing_, crossing) == crossing) return;
        if (!crossing) {
            const float turned = std::abs(deltaAngle(headingIn_, object().angles().y));
            if (turned > turnAngle) ++record_->turns;
            return;
        }
        ++record_->crossings;
        headingIn_ = object().angles().y;
        // Read only on the frame of entry, so a light that turns to Stop with the car already
        // inside is not counted.
        if (brain.lastNode->get<Node>()->trafficMode == TrafficMode::Stop) ++record_->redLightsRun;
    }

    /// Left of the nearest stretch of its path's centre line, for longer than a swerve.
    void keepsLane(const AIVehicle& brain) {
        const Object& path = *brain.currentNode->parent();
        const Vec3 here = flattened(position());
        float nearest = infinity;
        bool left = false;
        for (int i = 0; i + 1 < path.childCount(); ++i) {
            Vec3 from = flattened(path.child(i).position()), to = flattened(path.child(i + 1).position());
            // Puts the ends in the order of travel, since left and right below depend on which way
            // the stretch points.
            if (brain.wayMove == WayMove::Left) std::swap(from, to);
            const Vec3 along = to - from;
            // How far along the stretch the nearest point lies, from 0 to 1. The floor under the
            // divisor covers two nodes at one spot.
            const float share = clamp(dot(here - from, along) / std::max(dot(along, along), 1e-6f), 0, 1);
            if (const float gap = distance(here, from + along * share); gap < nearest) {
                nearest = gap;
                // (along.z, 0, -along.x) points to the right. For a stretch from (0, 0, 0) to (0,
                // 0, 10) and a car at (-2, 0, 4), share is 0.4, gap is 2 and the dot product is
                // -20, so the car is on the left.
                left = dot(here - from, Vec3(along.z, 0, -along.x)) < 0;
            }
        }
        overLine_ = left ? overLine_ + time::delta() : 0;
        if (overLine_ > swerveTime && !std::exchange(strayed_, true)) ++record_->wrongSide;
    }

    void onContactEnter(const Contact& contact) override {
        if (contact.other.object().layer() != layers::ground) ++record_->collisions;
    }

    static constexpr float turnAngle = 45;  // degrees between the headings in and out of a junction
    static constexpr float swerveTime = 1;  // seconds

    std::shared_ptr<TrafficRecord> record_;
    float standing_ = 0, overLine_ = 0, headingIn_ = 0;
    bool leftRoad_ = false, tipped_ = false, crossing_ = false, strayed_ = false;
};

}  // namespace

TrafficRecord watchTraffic(HeadlessRun& game, Vec3 junction, float seconds) {
    scenes::add("Traffic", [junction] {
        city::buildScenery();
        city::parkCars();
        // Cars stop for a player within ten metres, so the watcher stands well back.
        Object& watcher = Object::create("Watcher", junction + Vec3(16, 8, 16), euler(10, 225, 0));
        Camera& camera = watcher.add<Camera>();
        city::buildTraffic(watcher).object().getInChildren<CreateAI>()->Cameras = {camera};
    });
    game.loadScene("Traffic");
    // Shared, because the observers sit on the scene's cars and may outlive this call.
    const auto record = std::make_shared<TrafficRecord>();
    const Ref<Object> cars = findObject("Traffic Cars"), watcher = findObject("Watcher");
    game.waitUntil(seconds, [&] {
        watcher->rotateAround(watcher->position(), axis::up, 10 * time::delta());
        for (const Ref<Object>& car : cars->children()) {
            // Checked at every pass, so that cars which appear during the run are watched too,
            // each by one observer.
            if (!car->get<Observer>()) car->add<Observer>(record);
        }
        // Never satisfied, so the wait lasts its full time.
        return false;
    });
    return *record;
}

}  // namespace kerb
