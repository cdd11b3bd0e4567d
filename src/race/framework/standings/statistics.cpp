/*
 * Follows one racer through its race: nodes, clocks, wrong-way driving and respawns by the frame,
 * the finish line and checkpoints by trigger. Nodes and direction are judged at the look-ahead
 * target, which ProgressTracker must have set before the first frame. The gates that count and
 * their passed flags are two lists that share an index, so they have to change together.
 */
#include "race/framework/standings/statistics.h"

#include "engine/physics/rigid_body.h"
#include "race/framework/driving/opponent_control.h"
#include "race/framework/driving/player_control.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/race_tags.h"

namespace kerb::Pelto {
namespace {

constexpr float wrongWayFrom = 120, wrongWayTo = 230;  // degrees off the route
constexpr float wrongWaySpeed = 5;                     // m/s
constexpr float wrongWayGrace = 1;                     // seconds
constexpr float flippedRoll = 80;
constexpr float reviveSeconds = 5;
constexpr float passThroughSeconds = 3;

/// Switches one kind of driver for another, unless the vehicle never had the first.
template <class From, class To> void handOver(Object& vehicle) {
    const Ref<From> from = vehicle.get<From>();
    if (!from) return;
    from->setEnabled(false);
    // The old driver is switched off rather than removed, so a later handover finds it and only
    // has to switch it on again.
    if (!vehicle.get<To>()) vehicle.add<To>();
    vehicle.get<To>()->setEnabled(true);
}

// What the lap clock shows at the start, in seconds. Race types without a limit of their own begin
// at 0.
float startingTime(const RaceManager& race) {
    if (race._raceType == RaceType::Drift && race.timeLimit) return race.driftTimeLimit;
    if (race._raceType == RaceType::Elimination) return race.eliminationTime;
    return race._raceType == RaceType::Checkpoints ? race.initialCheckpointTime : 0;
}

}  // namespace

Ref<Statistics> Statistics::of(const Collider& part) { return part.getInParent<Statistics>(); }

bool Statistics::isPlayer() const { return hasTag(tags::player); }

void Statistics::onStart() {
    // The frame code reads the race manager without a test, so the component switches itself off
    // where there is none.
    if (!RaceManager::instance) return setEnabled(false);
    const RaceManager& race = *RaceManager::instance;
    body_ = get<RigidBody>();
    path = descendants(race.pathContainer);
    // Gives a respawn somewhere to go before any node is passed. With an empty route this stays
    // unset and respawn does nothing.
    if (!path.empty()) lastPassedNode = path.front();

    if (race.checkpointContainer &&
        (race._raceType == RaceType::SpeedTrap || race._raceType == RaceType::Checkpoints)) {
        const auto wanted =
            race._raceType == RaceType::SpeedTrap ? CheckpointType::Speedtrap : CheckpointType::TimeCheckpoint;
        checkpoints = race.checkpointContainer->getAllInChildren<Checkpoint>();
        // Gates of the other kind are dropped, so they are neither booked by this racer nor
        // offered as its next checkpoint.
        std::erase_if(checkpoints, [&](const Ref<Checkpoint>& point) { return point->checkpointType != wanted; });
    }
    // Sized only after the filtering, so that each flag matches the gate at the same index.
    passedcheckpoints.assign(checkpoints.size(), false);

    lap = 1;
    lapTimeCounter = startingTime(race);
    infiniteLaps = race._raceType == RaceType::TimeTrial;
}

void Statistics::onFrame() {
    passNodes();
    runTimers();
    watchDirection();
    watchForRespawn();
}

/// Nodes count only in order, so passing the last means having passed them all.
void Statistics::passNodes() {
    const int count = int(path.size());
    if (count == 0 || distance(path[currentNodeNumber]->position(), target->position()) > registerDistance) return;
    // The look-ahead point reaches a node before the racer does, so the node before that one is
    // kept for respawns. With 8 nodes, reaching node 3 keeps node 2, and reaching node 0 keeps
    // node 7.
    lastPassedNode = path[(currentNodeNumber + count - 1) % count];
    if (++currentNodeNumber == count) {
        currentNodeNumber = 0;
        // Stays set until NewLap clears it, so the finish line may be crossed some time after the
        // last node.
        passedAllNodes = true;
    }
}

void Statistics::runTimers() {
    RaceManager& race = *RaceManager::instance;
    if (race.raceStarted && stillRacing()) {
        const bool countsDown = race.timerType == RaceManager::TimerType::CountDown;
        lapTimeCounter += countsDown ? -time::delta() : time::delta();
        totalTimeCounter += time::delta();
        if (countsDown && lapTimeCounter <= 0) {
            // Held at zero so that the display never runs negative. Only checkpoint and drift
            // races act on it here: the first knocks the racer out, the second finishes its race.
            lapTimeCounter = 0;
            if (race._raceType == RaceType::Checkpoints) race.KnockoutRacer(*this);
            if (race._raceType == RaceType::Drift) FinishRace();
        }
    }
    currentLapTime = RaceManager::FormatTime(lapTimeCounter);
    totalRaceTime = RaceManager::FormatTime(totalTimeCounter);
}

void Statistics::watchDirection() {
    goingWrongway = wrongwayTimer >= wrongWayGrace;
    const float off = std::abs(target->angles().y - object().angles().y);
    // The upper bound takes care of angles that wrap: yaws of 350 and 10 differ by 340, which is
    // really 20 degrees off and counts as the right way.
    const bool against = off >= wrongWayFrom && off <= wrongWayTo && body_->speed() >= wrongWaySpeed;
    // One frame on course or below the speed starts the count again, so only an unbroken second
    // raises the flag.
    wrongwayTimer = against ? wrongwayTimer + time::delta() : 0;
}

void Statistics::watchForRespawn() {
    if (finishedRace && knockedOut) return;
    const bool flipped = std::abs(deltaAngle(0, object().localAngles().z)) > flippedRoll;
    const bool needsHelp = flipped || (RaceManager::instance->forceWrongwayRespawn && goingWrongway);
    reviveTimer = needsHelp ? reviveTimer + time::delta() : 0;
    if (reviveTimer < reviveSeconds) return;
    // Gives the racer a full five seconds to recover before it can be respawned again.
    reviveTimer = 0;
    respawn();
}

void Statistics::respawn() {
    if (RaceManager::instance && lastPassedNode) {
        RaceManager::instance->RespawnRacer(object(), *lastPassedNode, passThroughSeconds);
    }
}

void Statistics::onTriggerEnter(Collider& other) {
    // Volumes reach a switched-off component too, such as the ghost's copy of these on its way out.
    if (!live()) return;
    if (tags::isFinishLine(other)) return crossFinishLine();

    const Ref<Checkpoint> point = other.get<Checkpoint>();
    for (std::size_t i = 0; point && i < checkpoints.size(); ++i) {
        // A gate counts once a lap, however often it is entered; NewLap clears the flags.
        if (checkpoints[i] != point || passedcheckpoints[i]) continue;
        passedcheckpoints[i] = true;
        RegisterCheckpoint(point->checkpointType, point->timeToAdd);
    }
}

void Statistics::AIMode() { handOver<PlayerControl, OpponentControl>(object()); }
void Statistics::PlayerMode() { handOver<OpponentControl, PlayerControl>(object()); }

}  // namespace kerb::Pelto
