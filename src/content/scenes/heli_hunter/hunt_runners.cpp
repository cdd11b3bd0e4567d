// The friend's car, and the cars and beasts that are after it.
#include "content/models/mesh_builder.h"
#include "content/scenes/heli_hunter/hunt_parts.h"
#include "content/sounds/combat_sounds.h"
#include "content/templates/characters.h"
#include "content/templates/effects.h"
#include "content/templates/wrecks.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/scene/resources.h"
#include "engine/time/tween.h"
#include "kits/layers.h"
#include "openworld/missions/chasers.h"
#include "openworld/vehicles/wrecks.h"

namespace kerb::hunt {
namespace {

constexpr float friendHealth = 1500, carHealth = 400, animalHealth = 330;
constexpr float animalScale = 2.2f;
// Together with flyingSpeed this sets followDistance in addChase: -(21 × 21) / 14 = -31.5 m, twice
// the 15.75 m that braking from 21 m/s takes. A change here moves the point that each runner
// steers for.
constexpr float acceleration = 14;     // m/s²
constexpr float entranceLag = 110;     // metres
constexpr float entranceTime = 3.2f;   // seconds
constexpr float shotInterval = 0.16f;  // seconds
constexpr float reach = 6;             // metres from its place, within which a chaser does harm
constexpr float damageEachFrame = 0.3f;
constexpr int friendRow = 8;  // in the showroom

// Shared by the friend's car and its chasers. The body is kinematic because the agent moves it,
// not forces. The speeds passed in, 25, 30 and 31, are all above flyingSpeed, so a runner that has
// fallen behind can catch up.
CustomCarChaseController& addChase(Object& root, float speed, float radius) {
    root.setLayer(layers::vehicle);
    root.add<RigidBody>().setKinematic(true);
    auto& agent = root.add<NavAgent>();
    agent.acceleration = acceleration, agent.radius = radius;
    agent.turnSpeed = 90;
    auto& chase = root.add<CustomCarChaseController>();
    chase.chaseSpeed = speed;
    // An agent slows for its destination. With one this far ahead, it keeps pace when level with its target.
    chase.followDistance = -square(flyingSpeed) / acceleration;
    chase.stoppingDistance = 0.1f;
    return chase;
}

void addDust(Object& body, Vec3 where) { effects::groundDust(0xd8c09a).createUnder(body).setLocalPosition(where); }

/// A chaser appears close to the friend's car, so all that is seen of it starts far back and races up.
void makeHostile(Object& root, Object& body) {
    // Call this last: the root must already have its chase, its Health and its OnCarDestroy.
    auto& chase = *root.get<CustomCarChaseController>();
    chase.DamageDistance = reach, chase.damageValue = damageEachFrame;
    Health& health = *root.get<Health>();
    health.side = Side::Hostile;
    health.drawsAim = true;
    health.died.add(*root.get<OnCarDestroy>(), &OnCarDestroy::OnHealthZeroforHeliHunter);
    health.died.add(chase, &CustomCarChaseController::OnDead);
    // Only the body is set back; the root stays where the chase has put it. The centre of the
    // health moves by the same amount, so that it stays with the chaser that is seen and not with
    // the empty root.
    const auto lag = [&body, &health](float metres) {
        body.setLocalPosition(axis::back * metres);
        health.centre.z = -metres;
    };
    // Applied once at the start, so the body isn't seen at the root before the tween's first step.
    // The tween then closes 110 m in 3.2 s, about 34 m/s on average on top of the root's own
    // speed.
    lag(entranceLag);
    tween::value(root, entranceLag, 0, entranceTime, lag);
}

/// The wreck tumbles on down the road.
Template rolling(Template wreck) {
    return {"Wreck", [wreck](Object& root) {
                // The wreck must have a RigidBody. It sets off at 21 × 0.85 = 17.85 m/s, a little
                // slower than the helicopter, so it drops back out of view instead of stopping
                // dead.
                wreck.createUnder(root).get<RigidBody>()->setVelocity(axis::forward * flyingSpeed * 0.85f);
                root.destroy(8);
            }};
}

fleet::Model buildCar(Object& root, Object& body, int row, float speed, float health) {
    // The row isn't checked, so it must exist in the showroom.
    const fleet::Vehicle& vehicle = fleet::showroom()[row];
    const fleet::Model model = fleet::build(body, vehicle, fleet::Detail::Traffic);
    for (const Bounds& box : {model.hull, model.cabin}) body.add<BoxCollider>(box.size(), box.centre());
    // The colliders are on the body, so it takes the layer as well as the root.
    body.setLayer(layers::vehicle);
    addDust(body, {0, 0.2f, model.hull.min.z});

    auto& chase = addChase(root, speed, 1.7f);
    // The model must list at least four wheels, in the order front left, front right, rear left,
    // rear right.
    chase.frontLeftTire = model.wheels.at(0), chase.frontRightTire = model.wheels.at(1);
    chase.rearLeftTire = model.wheels.at(2), chase.rearRightTire = model.wheels.at(3);
    chase.tireRotationSpeed = 60;  // true speed would strobe

    // This has to come before the Health is used below, since buildCar adds none itself.
    OnCarDestroy& watcher = makeDestructible(root, vehicle, model);
    watcher.CarBodyPosition = body;
    watcher.ParticlePoint = body.addChild("Bonnet", model.bonnet);
    root.get<Health>()->maximum = health;
    return model;
}

MeshPtr tracerMesh() {
    return MeshBuilder().paint({rgb(0xffd070), 0, 1}).box(axis::forward, {0.07f, 0.07f, 1.6f}).build();
}

Template tracer() {
    return {"Bullet", [](Object& root) {
                root.add<MeshRenderer>(resources::cached("Hunt/Bullet", tracerMesh)).castsShadow = false;
                auto& bullet = root.add<Bullet>();
                // A tracer flies 70 × 0.2 = 14 m before it ends.
                bullet.speed = 70, bullet.lifeTime = 0.2f;
            }};
}

/// He stands up through the roof.
void addShooter(CustomCarChaseController& chase, Object& body, const fleet::Model& model, int variant) {
    // The feet are 0.95 m below the roof, so the rest of the figure rises above it.
    const Vec3 feet(0, model.cabin.max.y - 0.95f, model.cabin.centre().z);
    Animator& shooter = people::build(body.addChild("Shooter", feet), people::gangster(variant));
    Gun& gun = characters::addGun(shooter, slots::rifle);
    chase.MyShooterAniator = shooter;
    chase.bulletSpawnPoint = gun.muzzle;
    chase.MuzzleFlash = gun.flash->object();
    chase.bulletPrefab = tracer();
    // Two are enough: a bullet lives 0.2 s and shots come every 0.16 s, so the first has gone
    // before the third is fired at 0.32 s.
    chase.poolSize = 2;
    chase.shotInterval = shotInterval;
    chase.fired.add(gun, [&gun] {
        gun.flash->play();
        audio::playAt(gun.shotSound, gun.position(), 0.35f, 15);
    });
}

Animator& buildBeast(Object& parent, people::Animal animal) {
    Object& beast = parent.addChild("Beast");
    beast.setLocalScale(Vec3(animalScale));
    return people::build(beast, animal);
}

}  // namespace

Template chasingCar(int row) {
    return {"Chaser", [row](Object& root) {
                Object& body = root.addChild("Car");
                const fleet::Model model = buildCar(root, body, row, 30, carHealth);
                model.repaint(people::gangColour);
                OnCarDestroy& watcher = *root.get<OnCarDestroy>();
                watcher.TrafficCar = true;
                // Wraps the wreck already set by buildCar. The old template is read and copied
                // into the wrapper before the field is overwritten.
                watcher.DestroyedCar = rolling(watcher.DestroyedCar);
                // The row also serves as the gangster's variant, so each kind of car has its own
                // shooter.
                addShooter(*root.get<CustomCarChaseController>(), body, model, row);
                makeHostile(root, body);
            }};
}

Template chasingAnimal(people::Animal animal) {
    return {"Chaser", [animal](Object& root) {
                addChase(root, 31, 0.9f).IsAnimal = true;
                Object& body = root.addChild("Body");
                body.add<BoxCollider>(Vec3(1.5f, 2, 3.2f), axis::up);
                buildBeast(body, animal).setBool("run", true);
                addDust(body, axis::back);

                // A beast doesn't go through makeDestructible, so its Health and watcher are added
                // by hand, before makeHostile looks for them.
                auto& health = root.add<Health>(animalHealth);
                auto& watcher = root.add<OnCarDestroy>();
                watcher.IsAnimal = true;
                watcher.DestroyedCar = {"Carcass", [animal](Object& carcass) {
                                            // The carcass is a fresh beast with its animation
                                            // stopped, so it holds still for its 2 s.
                                            buildBeast(carcass, animal).speed = 0;
                                            effects::splinters().createUnder(carcass);
                                            carcass.destroy(2);
                                        }};
                health.died.add(watcher, &OnCarDestroy::OnHealthZero);
                makeHostile(root, body);
            }};
}

CustomCarChaseController& buildFriendCar(Object& root) {
    // The friend's car shares the chasers' build but skips makeHostile, so it gets no entrance
    // from behind, does no damage and stays on the player's side. Its Target is left for the
    // caller to set.
    buildCar(root, root.addChild("Car"), friendRow, 25, friendHealth).repaint(rgb(0x35c24a));
    root.get<Health>()->side = Side::Player;
    root.get<OnCarDestroy>()->FriendCar = true;
    auto& chase = *root.get<CustomCarChaseController>();
    chase.isFriendCar = true;
    return chase;
}

}  // namespace kerb::hunt
