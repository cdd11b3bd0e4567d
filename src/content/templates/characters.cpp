/*
 * Builds the people who act by giving a root one component after another. Each builder of a person
 * starts with buildWalker, which makes the body, model, health, motor and fists and hands them
 * back as references in a Walker. Those who think for themselves then pass through addMind, which
 * adds navigation and the chosen AI for the builder to tune; addPlayer adds input, a camera and an
 * arsenal with a gun for each slot instead. Companions share the player's layer, so an enemy that
 * detects that layer can pick them as well.
 */
#include "content/templates/characters.h"

#include "content/models/people/weapons.h"
#include "content/sounds/combat_sounds.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"
#include "kits/tags.h"

namespace kerb::characters {
namespace {

constexpr float height = 1.8f, radius = 0.27f, mass = 75;
constexpr float playerHealth = 200, citizenHealth = 60, fighterHealth = 90, companionHealth = 400;
constexpr float enemyShareOfDamage = 0.1f;  // of a gun's, so that a squad is a fair fight

/// What everyone on foot has.
struct Walker {
    Animator& animator;
    RigidBody& body;
    Collider& collider;
    Health& health;
    CharacterMotor& motor;
    Fists& fists;
};

Walker buildWalker(Object& root, const people::Look& look, Layer layer, float maxHealth, Side side) {
    root.setLayer(layer);
    auto& body = root.add<RigidBody>(mass);
    body.useGravity = false;
    body.lockRotation = Locks::all();
    constexpr float clear = CharacterMotor::stepHeight;
    // The capsule starts one step height above the feet, so that low edges pass beneath it, and
    // still ends at the full height. With a step of 0.3 it would be 1.5 tall and centred at 1.05,
    // and so reach from 0.3 to 1.8.
    auto& capsule = root.add<CapsuleCollider>(radius, height - clear, Vec3(0, (height + clear) / 2, 0));
    capsule.material = resources::cached(
        "Slippery", [] { return std::make_shared<const PhysicsMaterial>(PhysicsMaterial{"Person", 0}); });

    Animator& animator = people::build(root, look);
    auto& health = root.add<Health>(maxHealth, side);
    // Neutral people draw the aim too; only those on the player's side do not.
    health.drawsAim = side != Side::Player;
    auto& motor = root.add<CharacterMotor>();
    motor.hurtSound = sounds::grunt(look.male);
    auto& fists = root.add<Fists>();
    fists.combination = {{"Jab", 0.2f, 0.34f}, {"Cross", 0.21f, 0.4f, 1.2f}, {"Kick", 0.28f, 0.62f, 2}};
    fists.swingSound = sounds::swing(), fists.hitSound = sounds::punch();
    return {animator, body, capsule, health, motor, fists};
}

template <class Ai> Ai& addMind(const Walker& walker, const char* tag) {
    Object& root = walker.motor.object();
    root.tag = tag;
    walker.motor.acceleration = 16, walker.motor.turnSpeed = 420;
    auto& agent = root.add<NavAgent>();
    // The agent only finds the way. The motor moves and turns the person, and the two would pull
    // against each other if the agent did so as well.
    agent.movesObject = agent.turnsObject = false;
    agent.radius = radius;
    agent.obstacleLayers = {layers::vehicle};
    return root.add<Ai>();
}

// Adds a new Arsenal, so call it once for each person.
Gun& arm(Animator& person, int slot) {
    auto& arsenal = person.object().add<Arsenal>();
    Gun& gun = addGun(person, slot);
    arsenal.guns = {gun};
    // This is an index into `guns`, not a weapon slot: the list has one gun, whichever slot that
    // came from.
    arsenal.hold(0);
    return gun;
}

OrbitCamera& addCamera(Object& player) {
    // The rig has no parent, so it does not turn with the player. It starts 2 above and 3.6
    // behind: for a player at the origin with heading 0, at (0, 2, -3.6).
    Object& rig = Object::create("PlayerCamera", player.pointToWorld({0, 2, -3.6f}), player.rotation());
    auto& orbit = rig.add<OrbitCamera>();
    orbit.target = player;
    orbit.lens = rig.addChild("Lens").add<Camera>();
    orbit.lens->object().tag = tags::mainCamera;
    orbit.lens->nearClip = 0.15f;
    orbit.lens->sees = layers::visible;
    return orbit;
}

template <class T> T& disabled(T& component) {
    component.setEnabled(false);
    return component;
}

}  // namespace

Player addPlayer(Vec3 position, float heading) {
    // Held until the function returns, so that it spans the adding of every part. The other
    // builders are given a root that is already being built.
    const Construction construction;
    Object& root = Object::create("Player", position, euler(0, heading, 0));
    root.tag = tags::player;
    const Walker walker = buildWalker(root, people::hero(), layers::player, playerHealth, Side::Player);
    walker.motor.staggers = false;
    disabled(root.add<Pedometer>());
    walker.motor.footsteps = root.addChild("Footsteps").add<AudioSource>(sounds::footstep(), 0.35f);

    auto& input = root.add<PlayerInput>();
    input.camera = addCamera(root);
    auto& arsenal = root.add<Arsenal>();
    // Filled in slot order from 0, so that a gun's index in the arsenal equals its slot. `hold`
    // below relies on that.
    for (int slot = 0; slot < weapons::count; ++slot) arsenal.guns.push_back(addGun(walker.animator, slot));
    arsenal.hold(slots::fists);
    // The fields are evaluated in the order written, so the two limbs and the seated aim are added
    // here. The skin is found among the children that buildWalker made.
    return {.object = root,
            .body = walker.body,
            .collider = walker.collider,
            .animator = walker.animator,
            .skin = *root.getInChildren<SkinnedMeshRenderer>(),
            .health = walker.health,
            .motor = walker.motor,
            .input = input,
            .fists = walker.fists,
            .arsenal = arsenal,
            .seatedAim = disabled(root.add<SeatedAim>()),
            .leftHand = disabled(root.add<LimbIk>(Limb::LeftHand)),
            .rightHand = disabled(root.add<LimbIk>(Limb::RightHand)),
            .camera = *input.camera};
}

Brawler& buildBrawler(Object& root, const people::Look& look) {
    const Walker walker = buildWalker(root, look, layers::people, citizenHealth, Side::Neutral);
    walker.fists.damage.amount = 7;
    // Companions are on this layer as well, while other brawlers are not.
    walker.fists.victims = {layers::player};
    auto& brawler = addMind<Brawler>(walker, tags::enemy);
    brawler.walkSpeed = dice().range(1.15f, 1.55f);

    return brawler;
}

Brawler& buildZombie(Object& root, int variant) {
    const Walker walker = buildWalker(root, people::zombie(variant), layers::people, citizenHealth, Side::Hostile);
    walker.animator.setController(moves::zombies().front());
    // Replaces the whole combination from buildWalker with a single blow.
    walker.fists.combination = {{"Claw", 0.47f, 0.9f}};
    walker.fists.damage.amount = 9;
    auto& moan = root.addChild("ZombieSound").add<AudioSource>(sounds::zombieMoan(), 0.5f);
    moan.loop = moan.playOnEnable = moan.positional = true;
    moan.minDistance = 3, moan.maxDistance = 30, moan.pitch = dice().range(0.8f, 1.25f);

    auto& zombie = addMind<Brawler>(walker, tags::enemy);
    zombie.detects = {layers::player};
    zombie.relentless = true;
    zombie.sightRange = zombie.loseRange = 150;
    // Drawn anew for each zombie, so a crowd that starts level soon spreads out.
    zombie.chaseSpeed = dice().range(1.7f, 3);
    zombie.pause = 1.8f;
    return zombie;
}

Gunman& buildGunman(Object& root, const people::Look& look, int slot) {
    const Walker walker = buildWalker(root, look, layers::people, fighterHealth, Side::Hostile);
    auto& gunman = addMind<Gunman>(walker, tags::enemy);
    gunman.detects = {layers::player};
    // Noticed within 30 but lost only beyond 110, so stepping back over the edge of sight does not
    // end the chase.
    gunman.sightRange = 30, gunman.loseRange = 110;
    gunman.preferredRange = dice().range(8, 14);
    Gun& gun = arm(walker.animator, slot);
    // Scales this one gun, not the slot: a gun that does 20 in the player's hands does 2 here.
    gun.damage *= enemyShareOfDamage;
    gun.hitReaction = false;
    return gunman;
}

Companion& buildCompanion(Object& root, const people::Look& look, int slot) {
    const Walker walker = buildWalker(root, look, layers::player, companionHealth, Side::Player);
    auto& companion = addMind<Companion>(walker, tags::companion);
    companion.sightRange = 16;
    // With fists no Arsenal is added at all, so code that uses a companion cannot count on finding
    // one.
    if (slot != slots::fists) arm(walker.animator, slot).damage /= 2;
    return companion;
}

std::vector<ClipPtr> footstepSounds() { return {sounds::footstep(0), sounds::footstep(1), sounds::footstep(2)}; }

}  // namespace kerb::characters
