/*
 * The bomb and the pursuer both read the player's `bombHealth`: one turns it into the tempo of its
 * light and beep, the other into the gap that it keeps. The pursuer is not driven by forces but
 * placed anew behind the player in each late frame, and it shoves aside the traffic it touches.
 * The beacon runs by the clock alone.
 */
#include "highway/threats.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "highway/assets.h"
#include "highway/game_flow.h"
#include "highway/player.h"
#include "vehicle/car_views.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

constexpr float closestGap = 5.2f, widestGap = 7;  // metres between the two cars' middles
constexpr Vec3 roomForPursuer{0, 1.7f, -7.4f};     // how far the chase view draws back, to show both
constexpr float bargeSpeed = 14;                   // m/s

}  // namespace

void Mivo_Bomb::onStart() {
    const Ref<Mivo_GamePlayHandler> flow = Mivo_GamePlayHandler::Instance();
    if (!flow || flow->mode != Mivo_GamePlayHandler::Mode::Bomb) return object().setActive(false);

    handler = getInParent<Mivo_PlayerHandler>();
    bombTimerAudioSource = Zavik_CreateAudioSource_Mivo::NewAudioSource(
        object(), "Bomb Timer AudioSource", 0, 0, 0.25f, Mivo_QuellonProperties::Instance().bombTimerAudioClip, false,
        false, false);
    bombLight = getInChildren<Light>();
    bombLight->intensity = 0;
}

void Mivo_Bomb::onPhysicsStep() {
    if (!handler || !handler->bombTriggered) return;
    // Counts in beeps, not seconds: one a second with a full gauge, three at half, five when it is
    // empty. The light is on for the first half of each.
    signalTimer += time::stepLength * lerp(5, 1, handler->bombHealth / Mivo_PlayerHandler::fullGauge);
    bombLight->intensity = lerp(bombLight->intensity, signalTimer < 0.5f, 50 * time::stepLength);
    if (signalTimer < 1) return;
    signalTimer = 0;
    bombTimerAudioSource->play();
}

void PolicePursuer::onEnable() {
    Mivo_PlayerHandler::OnPlayerSpawned->add(*this, [](Mivo_PlayerHandler& player) {
        player.getInChildren<Zavik_TPSCamera_Mivo>()->object().move(roomForPursuer);
    });
}

void PolicePursuer::onDisable() { Mivo_PlayerHandler::OnPlayerSpawned->remove(*this); }

void PolicePursuer::onLateFrame() {
    const Ref<Mivo_PlayerHandler> player = Mivo_PlayerHandler::instance;
    // While the clock stands still, the pose and the eased values stay as they are.
    if (!player || time::delta() == 0) return;
    // Half a lead gives 6.1 m. As `gap_` starts at 30, the police first come up from further back.
    const float wanted = lerp(closestGap, widestGap, player->bombHealth / Mivo_PlayerHandler::fullGauge);
    gap_ = lerp(gap_, wanted, easeRate(1.5f, time::delta()));

    const Vec3 quarry = player->position();
    const float x = smoothDamp(position().x, quarry.x, sidewaysSpeed_, 0.22f, time::delta());
    // `smoothDamp` has just updated the sideways speed. The floor of 15 m/s keeps the car from
    // turning broadside behind a slow player: 3 m/s sideways turns it by about 11 degrees at most.
    const Vec3 heading(sidewaysSpeed_, 0, std::max(player->speed / kmhPerMps, 15.f));
    object().setPose({{x, 0, quarry.z - gap_}, lookRotation(heading)});
}

// Pushed straight ahead, a car would be driven into the player.
void PolicePursuer::onContactStay(const Contact& contact) {
    const Ref<RigidBody> traffic = contact.other.body();
    if (!traffic) return;
    const Vec3 aside = traffic->position().x < position().x ? axis::left : axis::right;
    // Only the speed along the road survives; the rest is replaced by the shove.
    traffic->setVelocity(traffic->velocity() * axis::forward + aside * bargeSpeed);
}

void Beacon::onFrame() {
    // Eight beats take two thirds of a second. Red is lit on 0, 2 and 3, blue on 4, 6 and 7.
    const int beat = int(time::now() * 12) % 8;
    for (const Ref<Light>& lamp : red) lamp->intensity = beat < 4 && beat != 1;
    for (const Ref<Light>& lamp : blue) lamp->intensity = beat >= 4 && beat != 5;
}

}  // namespace kerb
