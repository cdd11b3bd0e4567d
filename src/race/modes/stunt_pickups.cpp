/*
 * Answers what the player's car touches in a stunt race. Trigger volumes are told apart by tag: a
 * coin or colour change plays its effect and is hidden, and a prop's volume starts or stops its
 * animation. Coins also move by themselves, once a frame, while the magnet is on.
 */
#include "race/modes/stunt_pickups.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/time/tween.h"
#include "race/framework/level/player_script.h"
#include "race/framework/level/track_tags.h"
#include "race/framework/optional_parts.h"
#include "race/framework/race_tags.h"

namespace kerb {
namespace {

constexpr float magnetReach = 80;  // metres
constexpr float magnetPull = 2;    // m/s for each metre within that reach

}  // namespace

void CheckPointHandler::onTriggerEnter(Collider& other) {
    if (other.hasTag(tags::track::coin)) {
        starsPickUpAfterEffect.create(other.position() + axis::up);
    } else if (other.hasTag(tags::track::colourChange)) {
        Pelto::show(Matchangeparticle);
    } else {
        // Leaves early so that the parents of other volumes stay visible.
        return;
    }
    Pelto::hide({other.object().parent()});
}

void CheckPointHandler::onContactEnter(const Contact& contact) { slowForOpponent(*this, contact, collide_again); }

void coin_Script::onStart() { player = findTagged(tags::player); }

void coin_Script::onFrame() {
    if (!*Player_Script::magneticPower) return;
    if (!player || !player->active()) return;
    const float gap = Player_Script::check_distance(position(), player->position());
    if (gap >= magnetReach) return;
    // The pull grows as the coin nears: at 30 metres it moves at (80 - 30) * 2 = 100 m/s, at 79
    // only 2.
    object().setPosition(moveTowards(position(), player->position(), (magnetReach - gap) * magnetPull * time::delta()));
}

void Prop_Anim_Player::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    Prop_Animator->setEnabled(!Animloop);
    if (Animloop) log::info("stopmoving...");
    EffectSource->playOneShot(SoundEffect);
}

}  // namespace kerb
