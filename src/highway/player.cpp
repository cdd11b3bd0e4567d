/*
 * Keeps the tally of a highway run and decides when it ends. Each frame measures the distance
 * moved, then advances the score, the timers and the mode's own rule, and last puts a stranded car
 * back on the road. The physics step looks for traffic beside and ahead, and contacts break the
 * combo, drain the gauge or wreck the car. Frame and physics work both stop counting once
 * `scoring` is false, which `OnGameOver` brings about.
 */
#include "highway/player.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "highway/assets.h"
#include "highway/game_flow.h"
#include "highway/road_pool.h"
#include "highway/score_display.h"
#include "highway/traffic_car.h"
#include "vehicle/highway_car.h"

namespace kerb {
namespace {

using Mode = Mivo_GamePlayHandler::Mode;

// At 100 km/h this gives 5 points a second.
constexpr float pointsPerKmhSecond = 0.05f;
constexpr float comboWindow = 2, bustedTime = 4;                                  // seconds
constexpr float gaugeSpeed = 80, stalledSpeed = 5;                                // km/h
constexpr float gaugeLossPerMps = 0.5f;                                           // of a collision
constexpr float bombRefill = 5, bombDrain = 10, leadRefill = 2, leadDrain = 100;  // a second
constexpr float restartSpeed = 10;                                                // m/s
constexpr Vec3 restartPlace{0, 2, 10};                                            // from the road's axis beside the car

// Metres
constexpr float nearMissReach = 2, highBeamReach = 40, bumperHeight = 0.5f, offRoad = 10;

const Mivo_QuellonProperties& properties() { return Mivo_QuellonProperties::Instance(); }
float minimumSpeedForGainScore() { return float(properties()._minimumSpeedForGainScore); }
float minimumSpeedForHighSpeed() { return float(properties()._minimumSpeedForHighSpeed); }

// Combos of 1 earn 100, of 3 earn 200, and from 30 on the bonus stays at 2000.
float comboBonus(int combo) { return clamp(float(combo) / 1.5f, 1, 20) * 100; }

}  // namespace

void Mivo_PlayerHandler::onCreate() {
    // A car in the garage scores nothing.
    if (!findFirst<Zavik_UIDashboardDisplay_Mivo>()) return setEnabled(false);
    instance = this;
    flow_ = Mivo_GamePlayHandler::Instance();
    carController = get<Zavik_CarControllerV3_Mivo>();
    rigid = get<RigidBody>();
    roadPooling = findFirst<Mivo_RoadPooling>();
    // When the world is shifted, the remembered position moves with it. Otherwise a shift of 1000
    // m would count as a kilometre driven.
    if (roadPooling) roadPooling->worldShifted.add(*this, [this](Vec3 shift) { previousPosition += shift; });
}

void Mivo_PlayerHandler::onEnable() {
    (*OnPlayerSpawned)(*this);
    if (!carController->engineRunning) carController->StartEngine();
}

bool Mivo_PlayerHandler::scoring() const { return !gameOver && flow_ && flow_->gameStarted; }

void Mivo_PlayerHandler::onFrame() {
    // Runs before the scoring test, so that the position is kept up to date while nothing counts.
    // The first scored frame then adds its own movement, not everything since the car appeared.
    const float moved = kerb::distance(std::exchange(previousPosition, position()), position());
    if (!scoring()) return;

    speed = carController->speed;
    distance += moved / 1000;
    if (speed >= minimumSpeedForGainScore()) score += speed * time::delta() * pointsPerKmhSecond;
    runTimers();
    runMode();
    returnToRoad();
}

void Mivo_PlayerHandler::runTimers() {
    const float delta = time::delta(), highSpeed = minimumSpeedForHighSpeed();
    // `current` starts again from 0 when the condition lapses, while `total` keeps what was
    // gathered.
    const auto timeSpell = [delta](bool lasts, float& current, float& total) {
        current = lasts ? current + delta : 0;
        if (lasts) total += delta;
    };
    highSpeedTotal_wothoutTopSpeed += delta;
    timeSpell(speed >= highSpeed, highSpeedCurrent, highSpeedTotal);
    timeSpell(flow_->mode == Mode::TwoWay && speed >= highSpeed / 2 && position().x <= 0, opposideDirectionCurrent,
              opposideDirectionTotal);

    // A combo lives while the next event comes in under 2 seconds; each event sets its timer back
    // to 0.
    if ((comboTime += delta) >= comboWindow) combo = 0;
    if ((trafficComboTime += delta) >= comboWindow) trafficCombo = 0;
}

void Mivo_PlayerHandler::runMode() {
    if (flow_->mode == Mode::TimeAttack) {
        timeLeft = std::max(timeLeft - time::delta(), 0.f);
        if (timeLeft == 0) OnGameOver();
    }
    // The mode is tested first, so that the gauge runs only in the modes that use it. A completed
    // level still moves the gauge but no longer explodes.
    if (flow_->mode == Mode::Bomb && runGauge(bombRefill, bombDrain) && !flow_->isComplete) explode();
    // The gauge stays empty while `getBusted` waits, and the exchange keeps later frames from
    // starting it again.
    if (flow_->mode == Mode::PoliceChase && runGauge(leadRefill, leadDrain) && !std::exchange(busted_, true))
        run(getBusted());
}

// Returns true when the gauge is empty. Nothing fills or drains until the car has first gone above
// 80 km/h; from then on, 80 or less drains it. With 20 left, the bomb's rate of 10 a second allows
// 2 seconds. The clamp also catches what collisions took.
bool Mivo_PlayerHandler::runGauge(float refillRate, float drainRate) {
    const bool fastEnough = speed > gaugeSpeed;
    if (bombTriggered) bombHealth += (fastEnough ? refillRate : -drainRate) * time::delta();
    bombTriggered = bombTriggered || fastEnough;
    bombHealth = clamp(bombHealth, 0, fullGauge);
    return bombHealth == 0;
}

void Mivo_PlayerHandler::explode() {
    properties().explosionEffect.create(position(), rotation());
    wreck();
    OnGameOver();
    log::info("OnGameOver bomb health zero.........");
    flow_->skiplevelbtn->setActive(true);
}

Routine Mivo_PlayerHandler::getBusted() {
    // Besides holding the car still, this keeps `returnToRoad` from moving it while it stands
    // there.
    rigid->setKinematic(true);
    carController->engineRunning = false;
    object().child(bustedMarkerIndex).setActive(true);
    flow_->PoliceCarActivator();
    flow_->bustedpanel->setActive(true);
    co_await seconds(bustedTime);
    OnGameOver();
}

void Mivo_PlayerHandler::wreck() {
    rigid->setKinematic(true);
    if (wreckSmoke) wreckSmoke->setActive(true);
}

void Mivo_PlayerHandler::returnToRoad() {
    if (!roadPooling || rigid->kinematic()) return;
    const Vec3 place = position();
    // Stalling, or straying more than 10 m sideways or in height, brings the car back.
    if (speed >= stalledSpeed && std::abs(place.x) <= offRoad && std::abs(place.y) <= offRoad) return;
    // Only the distance along the road is kept: a car at (14, 0, 500) restarts at (0, 2, 510),
    // upright and on the axis.
    object().setPose({axis::forward * place.z + restartPlace});
    rigid->setAngularVelocity({});
    rigid->setVelocity(axis::forward * restartSpeed);
    // Until the next step the controller would still report the stall.
    carController->speed = rigid->speed() * kmhPerMps;
}

void Mivo_PlayerHandler::onPhysicsStep() {
    if (!scoring()) return;
    watchSide(left, currentTrafficCarNameLeft);
    watchSide(right, currentTrafficCarNameRight);
    if (!carController->highBeamHeadLightsOn) return;
    const Ref<Collider> ahead = trafficAlong(object().forward(), highBeamReach);
    if (const auto car = ahead ? ahead->getInParent<Mivo_TrafficCar>() : nullptr) car->ChangeLines();
}

Ref<Collider> Mivo_PlayerHandler::trafficAlong(Vec3 direction, float reach) const {
    // The direction is flattened so that a pitching or rolling car still looks level, and the
    // layer filter leaves out whatever is not traffic.
    const auto hit = physics::raycast(position() + axis::up * bumperHeight, normalised(flattened(direction)), reach,
                                      {.layers = {properties().trafficCarsLayer}});
    return hit ? hit->collider : nullptr;
}

// A near miss is the moment that a car alongside is no longer there.
void Mivo_PlayerHandler::watchSide(int side, std::optional<std::string>& alongside) {
    if (const Ref car = trafficAlong(side == left ? -object().right() : object().right(), nearMissReach)) {
        alongside = car->object().name;
        return;
    }
    // The name is cleared even when the car is too slow to score, so one passing car cannot count
    // later on.
    if (!std::exchange(alongside, std::nullopt) || speed <= minimumSpeedForGainScore()) return;

    ++nearMisses;
    // The combo grows before the bonus is worked out, so the first near miss earns the bonus for
    // 1.
    maxCombo = std::max(maxCombo, ++combo);
    comboTime = 0;
    score += comboBonus(combo);
    (*OnNearMiss)(*this, int(comboBonus(combo)), side);
}

// Keeps a combo separate from near misses. The bonus is announced and returned but not added to
// the score here.
int Mivo_PlayerHandler::TrafficCarDestroyedBonus() {
    maxTrafficCombo = std::max(maxTrafficCombo, ++trafficCombo);
    trafficComboTime = 0;
    const int bonus = int(comboBonus(trafficCombo));
    (*OnTrafficDestroyed)(*this, bonus);
    return bonus;
}

void Mivo_PlayerHandler::onContactEnter(const Contact& contact) {
    if (!live()) return;
    // Even a light touch with anything ends the near-miss combo, as this comes before the tests
    // for force and layer.
    combo = 0;
    const float impact = length(contact.relativeVelocity);
    if (impact < float(properties()._minimumCollisionForGameOver)) return;
    if (contact.otherObject().layer() != properties().trafficCarsLayer) return;

    if (flow_->mode == Mode::Bomb || flow_->mode == Mode::PoliceChase) {
        // An impact of 20 m/s takes 10 from the gauge. Whether that ends the run is decided by the
        // next `runGauge`.
        bombHealth -= impact * gaugeLossPerMps;
    } else {
        wreck();
        flow_->LevelFAilecustom(Mivo_GamePlayHandler::resultDelay);
    }
}

void Mivo_PlayerHandler::OnGameOver() {
    (*OnPlayerDied)(*this);
    // Set after the listeners have run, so they still find it as it was before this call.
    gameOver = true;
    carController->canControl = carController->engineRunning = false;
    carController->steerInput = 0;
}

}  // namespace kerb
