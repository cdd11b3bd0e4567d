/*
 * Makes templates for the people of the town and for the cash they can leave behind. Fighters get
 * their body and mind from `characters`, then `addReactions` ties noticing and dying to a
 * `PedistrianAiHandler`; zombies and officers go through `enlist`, which also makes them hunt and
 * marks them on the map. Wanderers are put together here, around a navigation agent that does the
 * moving. In each builder the body comes first, since the later steps look up its components or
 * subscribe to its events.
 */
#include "content/templates/townsfolk.h"

#include "content/models/mesh_builder.h"
#include "content/sounds/combat_sounds.h"
#include "content/templates/effects.h"
#include "content/templates/map.h"
#include "content/templates/seating.h"
#include "content/theme/theme.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/time/tween.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/population/companion.h"
#include "openworld/population/drivers.h"
#include "openworld/population/pedestrians.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/population/wanderer.h"
#include "openworld/population/waves.h"
#include "openworld/weapons/combat.h"
#include "shell/utilities/motion.h"

namespace kerb::townsfolk {
namespace {

// Metres.
constexpr float lungeReach = 3.2f, armsLength = 0.85f;
constexpr float companionRange = 25;  // he still gets aboard when the player is quick to ride off
constexpr float seenWithin = 80, cashFall = 1.2f;

constexpr float cashLingers = 45, cashFallTime = 0.9f;  // seconds

// Has the handler answer two events of the mind, noticing and dying, and returns it so that
// callers can set more flags. `look` must be the one the body was built with, or the skin shown
// from afar would not match the near one.
PedistrianAiHandler& addReactions(PersonAi& mind, const people::Look& look) {
    auto& handler = mind.object().add<PedistrianAiHandler>();
    handler.Male = look.male;
    handler.PlayerLayer = {layers::player};
    mind.noticed.add(handler, &PedistrianAiHandler::BackToNormal);
    mind.health().died.add(handler, &PedistrianAiHandler::OnMyDeathSpawnAnother);
    people::addDistantSkin(mind.object(), look, seenWithin);
    return handler;
}

PedistrianAiHandler& enlist(PersonAi& mind, const people::Look& look) {
    PedistrianAiHandler& handler = addReactions(mind, look);
    handler.MobileSpawnerAI = true;
    mind.relentless = true;
    // With sight shorter than `loseRange`, a target between the two would be kept once seen but
    // not noticed in the first place. Raising it closes that gap.
    mind.sightRange = mind.loseRange;
    mind.object().add<AiEliminateByDistance>();
    Object& dot = addMapIcon(mind.object(), "", theme::bad, true).object();
    // The dot goes out at the moment of death, even if the body stays for a while.
    mind.health().died.add(dot, [&dot] { dot.setActive(false); });
    return handler;
}

void buildWanderer(Object& root, const people::Look& look) {
    root.tag = tags::human;
    root.setLayer(layers::people);
    // The agent carries it over kerbs, so its capsule clears them, and its own stride must add nothing.
    auto& body = root.add<RigidBody>(70);
    body.useGravity = body.interpolate = false;
    // Physics may neither topple him nor change his height; with gravity off as well, that is left
    // to the agent.
    body.lockRotation = Locks::all();
    body.lockPosition.y = true;
    // The capsule spans heights from 0.4 to 1.8, and its radius is the same as the agent's below.
    root.add<CapsuleCollider>(0.27f, 1.4f, Vec3(0, 1.1f, 0));
    auto& motor = root.add<ThirdPersonCharacter>();
    motor.m_MoveSpeedMultiplier = 0;
    motor.m_GroundCheckDistance = 0.5f;
    motor.m_StepInterval = 0.38f;
    motor.footsSoundActive = true;
    motor.m_FootstepSounds = characters::footstepSounds();
    auto& agent = root.add<NavAgent>();
    // Drawn anew for each wanderer as he is built, so that a crowd from one template does not walk
    // in step.
    agent.speed = dice().range(1.25f, 1.5f);
    agent.radius = 0.27f;
    agent.obstacleLayers = {layers::vehicle};
    agent.preference = NavPreference::Pavements;

    people::build(root, look, moves::wanderer());
    people::addDistantSkin(root, look, seenWithin);
    root.add<Health>(40).drawsAim = true;
    root.add<AICharacterControl>().deathSoundClips = {sounds::grunt(look.male)};
    auto& despawner = root.add<DestroyGameObject>();
    despawner.myRoot = root;
    despawner.human = true;
}

MeshPtr banknotes() {
    MeshBuilder mesh;
    for (const float layer : {0.f, 1.f, 2.f}) {
        // Each wad lies 0.075 higher than the last and is turned 24 degrees further, so the third
        // is at 0.15 and 48 degrees. `wad` is held in a variable so that the frame applies to both
        // boxes below.
        const MeshBuilder::Frame wad = mesh.at({0, 0.075f * layer, 0}, euler(0, 24 * layer, 0));
        mesh.paint({rgb(0x58c468), 0.1f, 0.35f}).bevelledBox({}, {0.46f, 0.07f, 0.22f}, 0.01f);
        // The paper band is slightly taller and deeper than the notes, 0.074 against 0.07 and
        // 0.226 against 0.22, so it shows on their faces without flicker. It still fits within the
        // 0.075 between layers.
        mesh.paint({rgb(0xf6f0d8), 0.1f, 0.35f}).box({}, {0.1f, 0.074f, 0.226f});
    }
    return mesh.build();
}

}  // namespace

// Closes the distance when a punch starts. The fighter must already have `Fists`, since the result
// of the lookup is used unchecked.
void addLunge(Object& fighter) {
    auto& ability = fighter.add<CombatAbility>();
    ability.detectionRadius = lungeReach;
    ability.standOff = armsLength;
    fighter.get<Fists>()->attackStarted.add(ability, [&ability](Fists&) {
        // The tag is read at each attack, not when the fighter is built, so a tag given later
        // still decides whom he moves towards.
        ability.hasTag(tags::player) ? ability.MoveToClosestEnemy() : ability.MoveToClosestPlayer();
    });
}

Template pedestrian(int variant) {
    return {"Pedestrian", [look = people::citizen(variant)](Object& root) {
                Brawler& mind = characters::buildBrawler(root, look);
                PedistrianAiHandler& handler = addReactions(mind, look);
                // The `Damage` is ignored, so a hit from whatever source turns the pedestrian on
                // the player's layer.
                mind.health().damaged.add(handler, [&handler](const Damage&) { handler.SetPlayerLayerTarget(); });
                addLunge(root);
            }};
}

Template wanderer(int variant) {
    return {"Wanderer", [variant](Object& root) { buildWanderer(root, people::citizen(variant)); }};
}

Template driver(const people::Look& look) {
    return {"Driver", [look](Object& root) {
                seating::buildDriver(root, look).poseNow();
                // He sits in a cabin, so like a driver placed by `seat` he casts no shadow.
                root.getInChildren<MeshRenderer>()->castsShadow = false;
                auto& handler = root.add<DriverHandler>();
                handler.Male = look.male;
                handler.off();
            }};
}

Template zombie(int variant) {
    return {"Zombie", [variant](Object& root) {
                // Body and look come from the same variant, so the distant skin that `enlist` adds
                // matches the zombie seen close up.
                enlist(characters::buildZombie(root, variant), people::zombie(variant)).Zombie = true;
                addLunge(root);
            }};
}

Template officer(int variant, int slot) {
    return {"Officer", [look = people::officer(variant), slot](Object& root) {
                // The same enlistment as a zombie's, but without the flag and without a lunge.
                enlist(characters::buildGunman(root, look, slot), look);
            }};
}

Template companion(int slot) {
    return {"Tommy", [slot](Object& root) {
                characters::buildCompanion(root, people::tommy(), slot);
                root.add<CompanionAiHandler>().ChaseStartDistance = companionRange;
                addMapIcon(root, "person", theme::good, true);
            }};
}

Template ally(const people::Look& look, int slot) {
    return {"Ally", [look, slot](Object& root) {
                // The same body as the companion's, but with a shooter's handler in place of the
                // companion's and with no icon on the map.
                characters::buildCompanion(root, look, slot);
                root.add<AiShooterHandler>();
            }};
}

Template cashBundle() {
    return {"Cash", [](Object& root) {
                root.setLayer(layers::trigger);
                Collider& reach = root.add<SphereCollider>(0.8f, Vec3(0, 0.7f, 0)).asTrigger();
                // Off until the notes have landed, so that driving through a falling bundle
                // doesn't collect it.
                reach.setEnabled(false);
                Object& notes = root.addChild("Notes", {0, 0.6f, 0});
                notes.add<MeshRenderer>(resources::cached("Banknotes", banknotes));
                notes.add<rotationScript>().rotation = {0, 120, 0};
                auto& pickup = root.add<MyEvents>();
                pickup.Tag = tags::player, pickup.Tag_1 = tags::car;
                pickup.IsCash = true;
                // It is seen to drop before it can be taken.
                pickup.whenEnabled.add(root, [&root, &notes, &reach] {
                    // Counted from the moment the bundle is enabled, so the fall of 0.9 seconds is
                    // included and about 44 are left to collect it.
                    root.destroy(cashLingers);
                    // The notes are raised before their position is read for the tween, so the
                    // target is where they began: from 0.6 up to 1.8, then back down to 0.6. With
                    // the two steps swapped they would end 1.2 m too low.
                    notes.move(axis::up * cashFall);
                    tween::move(notes, notes.position() + axis::down * cashFall, cashFallTime)
                        .ease(Ease::OutBounce)
                        .onComplete(reach, [&reach] { reach.setEnabled(true); });
                });
                // The sparkle is created at the notes' position and not under them, so it can play
                // on when the bundle is gone.
                pickup.whenEntered.add(notes, [&notes] { effects::sparkle().create(notes.position()); });
            }};
}

}  // namespace kerb::townsfolk
