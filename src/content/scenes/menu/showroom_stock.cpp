/*
 * Stocks the menu's stand. Each showroom vehicle becomes an inactive child of one object, and a
 * record with its price, its ratings and a reference to that child goes into the shared list.
 * Activating a child builds its model the first time and drops it on to the stand; a later showing
 * only repeats the drop. The greeting and the celebration are bursts that don't play on being
 * enabled, so whoever holds them has to set them off.
 */
#include "content/models/fleet.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/sounds/interface_sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"

namespace kerb::menu {
namespace {

constexpr float fastest = 300;                       // km/h that fill the speed bar
constexpr float dropHeight = 0.7f, dropTime = 0.6f;  // it comes to rest as the sparks greet it

/// Drops a vehicle on to the stand whenever it is shown. Most are never looked at, so each is built only then.
class Exhibit : public Component {
public:
    explicit Exhibit(const fleet::Vehicle& vehicle) : vehicle_(vehicle) {}

private:
    void onCreate() override {
        model_ = object().addChild("Model");
        const fleet::Model parts = fleet::build(*model_, vehicle_);
        if (parts.headLamps) parts.headLamps->glow = 1;
        // Raised by half the height so that the box stands on the object's origin: a vehicle 1.5 m
        // tall gets its centre at 0.75 m. It belongs to the exhibit, not the model, so it stays
        // put during the drop.
        object().add<BoxCollider>(vehicle_.size, Vec3(0, vehicle_.size.y / 2, 0));
    }

    void onEnable() override {
        // A drop cut short by hiding may still be running, and two tweens would fight over the
        // position.
        tween::killAll(*model_);
        model_->setLocalPosition({0, dropHeight, 0});
        tween::moveLocal(*model_, {}, dropTime).ease(Ease::OutBounce);
    }

    const fleet::Vehicle& vehicle_;
    Ref<Object> model_;
};

ParticleSystem& addBurst(Object& effect, Colour colour, int count) {
    ParticleSystem& burst = effect.addChild("Burst", {}, lookRotation(axis::up, axis::back)).add<ParticleSystem>();
    burst.playOnEnable = burst.looping = false;
    burst.rate = 0;
    burst.burst = count;
    burst.blend = Blend::Additive;
    burst.startColour = colour;
    burst.endColour = colour.withAlpha(0);
    burst.size = {0.06f, 0.16f};
    return burst;
}

Object& addGreeting(Vec3 stand) {
    Object& effect = Object::create("Greeting", stand);
    ParticleSystem& embers = addBurst(effect, theme::accent, 60);
    embers.area = {5, 5, 0};
    embers.speed = {0.4f, 1.6f};
    embers.lifetime = {0.5f, 1.2f};
    return effect;
}

Object& addCelebration(Vec3 stand) {
    Object& effect = Object::create("Celebration", stand + Vec3(0, 1, 0));
    effect.add<AudioSource>(sounds::victory());
    for (const Colour colour : {theme::accent, theme::gem, theme::text}) {
        ParticleSystem& fountain = addBurst(effect, colour, 70);
        fountain.coneAngle = 60;
        fountain.speed = {3, 7};
        fountain.lifetime = {1, 1.8f};
        fountain.gravity = 0.6f;
        fountain.stretch = 0.04f;
    }
    return effect;
}

}  // namespace

void stockShowroom(MainMenuController& menu) {
    std::vector<MenuVehicle>& records = *MainMenuController::menuVehicles;
    records.clear();
    Object& showroom = Object::create("Showroom");
    for (const fleet::Vehicle& vehicle : fleet::showroom()) {
        Object& exhibit = showroom.addChild(vehicle.name);
        // Switched off before the component goes on, so that adding it builds no model yet.
        exhibit.setActive(false);
        exhibit.add<Exhibit>(vehicle);
        // The list was emptied above, so only the first vehicle finds it empty and starts
        // unlocked. A top speed of 240 fills 240 / 300 = 0.8 of the bar, and anything over 300
        // would pass 1.
        records.push_back({.name = vehicle.name,
                           .VehicleSpeed = vehicle.topSpeed,
                           .resourceName = vehicle.resourceName,
                           .vehicle = exhibit,
                           .price = vehicle.price,
                           .unlocked = records.empty(),
                           .speed = vehicle.topSpeed / fastest,
                           .handling = vehicle.handling,
                           .braking = vehicle.braking});
    }
    menu.rotateSpeed = 12;
    menu.novafire_particle = addGreeting(menu.PlayerSpawnpos->position());
    menu.BuyParticle = addCelebration(menu.PlayerSpawnpos->position());
    menu.OnCarSelectSound = showroom.add<AudioSource>(sounds::whoosh(), 0.7f);
}

}  // namespace kerb::menu
