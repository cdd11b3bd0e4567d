// People who act. Each builder fills a root that is still being built, so that a scene or a template can add
// the game's own components to it.
#pragma once

#include "content/models/people/people.h"
#include "kits/character/arsenal.h"
#include "kits/character/character_motor.h"
#include "kits/character/fists.h"
#include "kits/character/orbit_camera.h"
#include "kits/character/person_ai.h"
#include "kits/character/player_input.h"

namespace kerb {

class SkinnedMeshRenderer;

namespace characters {

/// The player. Every component here is on `object`, but for the skin and the camera.
struct Player {
    Object& object;  // named and tagged "Player"
    RigidBody& body;
    Collider& collider;
    Animator& animator;
    SkinnedMeshRenderer& skin;
    Health& health;
    CharacterMotor& motor;
    PlayerInput& input;
    Fists& fists;
    Arsenal& arsenal;              // each gun's object has its `MeshRenderer`
    SeatedAim& seatedAim;          // disabled
    LimbIk &leftHand, &rightHand;  // disabled
    OrbitCamera& camera;           // on "PlayerCamera", at the top of the scene; its child "Lens" has the `Camera`
};

/// Adds the player, unarmed, and the camera to the scene. The controls are in on_foot_controls.h.
Player addPlayer(Vec3 position, float heading = 0);

// These have a body, a capsule, health, a motor and a navigation agent. They start peaceful: set `detects`.
/// Tagged "Enemy".
Brawler& buildBrawler(Object& root, const people::Look& look);
/// A brawler that hunts the player from afar. Its child "ZombieSound" moans.
Brawler& buildZombie(Object& root, int variant);
/// Tagged "Enemy". It attacks the player on sight.
Gunman& buildGunman(Object& root, const people::Look& look, int slot = slots::rifle);
/// Tagged "CompanionAI", on the player's layer and side.
Companion& buildCompanion(Object& root, const people::Look& look, int slot = slots::fists);

/// Puts a working gun in the right hand of any built person.
Gun& addGun(Animator& person, int slot);
/// Makes any object a gun like that slot's, without a model: a muzzle, a flash, sounds and impacts.
Gun& buildGun(Object& root, int slot, Vec3 muzzle = {});
/// A `Projectile` that explodes.
Template rocket();
/// Footfalls on paving, for a motor that picks among them.
std::vector<ClipPtr> footstepSounds();

}  // namespace characters
}  // namespace kerb
