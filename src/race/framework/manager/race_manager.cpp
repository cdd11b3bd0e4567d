/*
 * Prepares a race when the scene starts, then handles its pauses, respawns and changes of state.
 * The settings are final only after the stored preferences, the mode and the race type have been
 * applied in that order; the racers are spawned last. `SwitchRaceState` pairs each new state with
 * a refresh of the panels. Respawning depends on the set-up too, since it uses the directions that
 * `ConfigureNodes` gives the track nodes.
 */
#include "race/framework/manager/race_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "engine/scene/singleton.h"
#include "kits/layers.h"
#include "race/framework/driving/opponent_control.h"
#include "race/framework/driving/player_control.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/data_loader.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/standings/statistics.h"
#include "race/framework/standings/waypoint_circuit.h"

namespace kerb::Pelto {
namespace {

constexpr float respawnLift = 0.1f;  // metres above the node

}  // namespace

void RaceManager::onCreate() { claimInstance(instance, *this); }

void RaceManager::onStart() {
    if (loadRacePreferences) {
        if (const auto loader = findFirst<DataLoader>()) {
            loader->LoadRacePreferences();
        } else {
            log::warning("Add a DataLoader component to your scene to load race preferences!");
        }
    }
    // Must follow the preferences, which may replace the race type and the numbers of racers and
    // laps that `setUpRaceType` adjusts.
    setUpMode();
    setUpRaceType();
    if (!RaceUI::instance->StuntModeDrag) ConfigureNodes();
    SpawnRacers();
}

void RaceManager::setUpRaceType() {
    using enum RaceType;
    const bool countsDown = _raceType == Checkpoints || _raceType == Elimination || (_raceType == Drift && timeLimit);
    timerType = countsDown ? TimerType::CountDown : TimerType::CountUp;
    // A knock-out needs someone to lose, so a lone racer becomes two.
    if (_raceType == LapKnockout || _raceType == Elimination) totalRacers = std::max(totalRacers, 2);
    // One lap for each racer to be knocked out: 4 racers make 3 laps, whatever number was stored.
    if (_raceType == LapKnockout) totalLaps = totalRacers - 1;
    if (_raceType == Elimination) eliminationCounter = eliminationTime;
    if (_raceType == TimeTrial || _raceType == Drift) {
        totalRacers = 1;
        showStartingGrid = false;
    }
    if (_raceType == TimeTrial) {
        enableReplay = false;
        // A time trial has no countdown for the music to wait on.
        SoundManager::MusicStart& music = SoundManager::instance->musicStart;
        if (music == SoundManager::MusicStart::BeforeCountdown) music = SoundManager::MusicStart::AfterCountdown;
    }
}

// Turns each node towards the next, so that a racer respawned with a node's rotation faces along
// the track. The remainder closes the loop: of 4 nodes, index 3 looks at index 0. With no nodes
// the loop body never runs, so there is no division by zero.
void RaceManager::ConfigureNodes() {
    const std::vector<Ref<Object>> nodes = descendants(pathContainer);
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->lookAt(nodes[(i + 1) % nodes.size()]->position());
    raceDistance = pathContainer->get<WaypointCircuit>()->Length();
}

void RaceManager::SwitchRaceState(RaceState state) {
    _raceState = state;
    RaceUI::instance->UpdateUIPanels();
}

// A second call resumes. The state has to be saved before `SwitchRaceState` overwrites it, so that
// resuming returns to the same one.
void RaceManager::PauseRace() {
    if (raceCompleted || _raceState == RaceState::StartingGrid) return;
    if (_raceState == RaceState::Paused) {
        SwitchRaceState(stateBeforePause_);
        time::setScale(1);
        SoundManager::SetVolume();
    } else {
        stateBeforePause_ = _raceState;
        SwitchRaceState(RaceState::Paused);
        time::setScale(0);
        SoundManager::silence(true);
    }
}

void RaceManager::RespawnRacer(Object& racer, Object& node, float ignoreCollisionTime) {
    if (raceStarted) run(respawn(racer, node, ignoreCollisionTime));
}

// Takes `Ref` values because the routine goes on after its caller has returned. In a drag race the
// vehicle stays where it is and keeps its heading; otherwise it goes to the node, slightly raised.
Routine RaceManager::respawn(Ref<Object> racer, Ref<Object> node, float ignoreCollisionTime) {
    const RaceUI& ui = *RaceUI::instance;
    racer->setPose(ui.DragRaceMode ? Pose{racer->position(), lookRotation(racer->forward())}
                                   : Pose{node->position() + axis::up * respawnLift, node->rotation()});
    // Both velocities are cleared, or the vehicle would carry its old motion into the new pose.
    racer->get<RigidBody>()->setVelocity({});
    racer->get<RigidBody>()->setAngularVelocity({});
    ChangeLayer(*racer, passThroughLayer());
    // In the stunt race the vehicle stays on its pass-through layer.
    if (ui.StuntModeDrag) co_return;

    co_await seconds(ignoreCollisionTime);
    // The racer may have gone or been knocked out during the wait, so both are checked before it
    // can collide again.
    if (racer && !racer->get<Statistics>()->knockedOut) ChangeLayer(*racer, layers::vehicle);
}

Layer RaceManager::passThroughLayer() const {
    return RaceUI::instance->StuntModeDrag ? layers::stuntAi : layers::ignoreCollision;
}

// Also marks the racer as finished, whichever kind of driver it has.
void RaceManager::DisableRacerInput(Object& racer) {
    if (const auto control = racer.get<PlayerControl>()) control->setEnabled(false);
    if (const auto driver = racer.get<OpponentControl>()) driver->setEnabled(false);
    if (const auto stats = racer.get<Statistics>()) stats->finishedRace = true;
}

std::string RaceManager::ReplaceString(std::string stringValue, std::string_view toRemove) {
    // An empty text is found at every position and erasing it changes nothing, so the loop would
    // never end.
    if (toRemove.empty()) return stringValue;
    for (auto at = stringValue.find(toRemove); at != std::string::npos; at = stringValue.find(toRemove, at))
        stringValue.erase(at, toRemove.size());
    return stringValue;
}

// Fractions are cut, not rounded: 59.999 gives 00:59:99. Minutes are not wrapped into hours, so
// 3661 gives 61:01:00.
std::string RaceManager::FormatTime(float time) {
    const auto part = [](int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); };
    return part(int(std::floor(time / 60))) + ":" + part(int(time) % 60) + ":" + part(int(time * 100) % 100);
}

}  // namespace kerb::Pelto
