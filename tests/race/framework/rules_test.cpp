/*
 * Plays circuit, knockout, elimination, drift, speed-trap and time-trial races and checks their
 * rules on ranking, lap times, pay, ghosts, replays and pauses. A typical test stores its
 * settings, starts a scene that reads them, forces an event by calling the race's own methods or
 * by moving a car, lets game time pass and then compares state or HUD text. No test here sends
 * driving input, so the cars get where a case needs them by being placed there. Expected balances
 * are written as 500 plus the reward, 500 being what the profile holds before the race pays.
 */
#include "content/scenes/race/circuit_race.h"
#include "content/scenes/race/race_events.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "kits/layers.h"
#include "openworld/vehicles/open_world_car_settings.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/level/player_script.h"
#include "race/framework/race_tags.h"
#include "race/framework/race_test.h"
#include "race/framework/replay/ghost_vehicle.h"
#include "race/framework/replay/replay_manager.h"
#include "race/framework/scoring/drift_point_controller.h"
#include "race/framework/standings/waypoint_circuit.h"
#include "race/modes/speed_camera.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {
namespace {

TEST(RaceTime, IsCutToHundredthsAndNeverRoundedUp) {
    // At 59.999 s the hundredths are 99.9 and are cut to 99; rounding would show a full minute
    // that has not been reached. Minutes do not carry into hours, so 3600 s reads as 60 minutes.
    for (const auto& [seconds, text] :
         {std::pair{0.f, "00:00:00"}, {59.999f, "00:59:99"}, {75.5f, "01:15:50"}, {3600.f, "60:00:00"}}) {
        EXPECT_EQ(RaceManager::FormatTime(seconds), text);
    }
}

TEST_F(EngineTest, ARouteWrapsBothWaysAndPassesThroughItsNodes) {
    Object& square = Object::create("Route");
    for (const Vec3 corner : {Vec3(0, 0, 0), {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}) square.addChild("Node", corner);
    auto& route = square.add<WaypointCircuit>();
    route.AddWaypointsFromChildren();

    // The length is that of the straight sides, 4 x 10, even though positions between the nodes
    // lie on a curve.
    EXPECT_FLOAT_EQ(route.Length(), 40);
    EXPECT_TRUE(near(route.GetRoutePosition(0), {}));
    // On a lap of 40, -10 wraps to 30, which is the fourth corner.
    EXPECT_TRUE(near(route.GetRoutePosition(-10), {10, 0, 0}));
    // 45 wraps to 5, half way along the first side. The curve takes in the corners on either side:
    // a Catmull-Rom midpoint gives x = (-10 + 0 + 0 - 10) / 16 = -1.25, a slight bulge outside the
    // square, and z = (0 + 0 + 90 - 10) / 16 = 5.
    EXPECT_TRUE(near(route.GetRoutePosition(45), {-1.25f, 0, 5}));

    // A strip that never joins up runs straight on beyond its end, rather than back to its start.
    Object& strip = Object::create("Strip");
    for (const float z : {0.f, 100.f, 200.f}) strip.addChild("Node", {0, 0, z});
    auto& line = strip.add<WaypointCircuit>();
    // Must be set before the nodes are read, so that the stretch back from 200 to 0 is not counted
    // in the length.
    line.open = true;
    line.AddWaypointsFromChildren();
    EXPECT_FLOAT_EQ(line.Length(), 200);
    EXPECT_TRUE(near(line.GetRoutePosition(230), {0, 0, 230}));
}

TEST_F(RaceTest, StoredSettingsAreHeldToWhatTheSceneHas) {
    prefs::setString("PlayerVehicle", "No Such Car");
    // INT_MAX is the hardest case for the limit: adding the player to it before cutting it down
    // would overflow.
    prefs::setInt("Opponents", INT_MAX);
    prefs::setInt("Laps", 0);
    prefs::setString("AiDifficulty", "medium");
    load("Race_Desert");

    // Each bad value falls back on its own: an unknown car to a known one, too many rivals to a
    // grid of eight, no laps to one lap, and an unknown difficulty to the easy one.
    EXPECT_EQ(player().racerDetails.vehicleName, "Meridian");
    EXPECT_EQ(RankManager::instance->totalRacers, 8);
    EXPECT_EQ(race().totalLaps, 1);
    EXPECT_EQ(race().aiDifficulty, AiDifficulty::Easy);
}

TEST_F(RaceTest, RivalsDrawnWithoutRepeatsFillTheGridFromAListThatRunsShort) {
    // Road cars are drawn from the third place on, so a list just long enough for the grid runs out before it.
    scenes::add("Race_Drawn", [] {
        // The scene is an ordinary circuit race until its manager is switched to random draws
        // without repeats. This happens while the scene is being built, before the grid is filled.
        buildCircuitRace(raceEvents()[0]);
        RaceManager& race = *findFirst<RaceManager>();
        race._aiSpawnType = RaceManager::AISpawnType::Randomized;
        race.allowDuplicateRacers = false;
    });
    prefs::setInt("RivalType", 1);
    prefs::setInt("Opponents", 7);
    load("Race_Drawn");

    // Checks that the draw really emptied the list. With cars left over, the count of eight below
    // (seven rivals and the player) would not show what happens when it runs short.
    ASSERT_EQ(race().opponentCars.size(), 0u);
    EXPECT_EQ(findAll<Statistics>().size(), 8u);
}

TEST_F(RaceTest, TheKnockedOutRankLastInTheOrderTheyWent) {
    start("Race_Checkpoints");
    wait(3);
    // Both are held by reference before anyone is knocked out, since the places shift afterwards
    // and asking for place 2 again could give another racer.
    Statistics &leader = placed(1), &second = placed(2);
    race().KnockoutRacer(leader);
    race().KnockoutRacer(second);
    wait(1);

    // The knocked out keep their entries, so the list stays at four. The first to go takes place 4
    // and the next place 3, which leaves the player last among the two still racing.
    EXPECT_EQ(RankManager::instance->racerRanks.size(), 4u);
    EXPECT_EQ(leader.rank, 4);
    EXPECT_EQ(second.rank, 3);
    EXPECT_EQ(&race().GetLastPlace(), &player());
}

TEST_F(RaceTest, ATimerThatRunsOutStopsAtNought) {
    start("Race_Checkpoints");
    ASSERT_TRUE(game.waitUntil(30, [] { return player().knockedOut; }));
    // Another half second past the knockout gives the clock the chance to run below zero.
    wait(0.5f);
    EXPECT_EQ(player().currentLapTime, "00:00:00");
}

TEST_F(RaceTest, StatisticsThatAreSwitchedOffBookNothingAtTheLine) {
    start("Race_Desert");
    // Checked beforehand, as the final check on the same image says nothing if it was never up.
    ASSERT_TRUE(ui().startimage->active());
    Statistics& rival = placed(1);
    // Switched off before the car is put on the line, so that the crossing itself meets statistics
    // that are not running.
    rival.setEnabled(false);
    rival.object().setPose(findTagged(tags::finishLine)->pose());
    wait(0.3f);
    EXPECT_TRUE(ui().startimage->active());
}

TEST_F(RaceTest, APauseReturnsAKnockedOutPlayerToTheFailPanel) {
    start("Race_Knockout");
    race().KnockoutRacer(player());
    // The same call pauses and resumes. The second one has to bring back the state from before the
    // pause, here the knockout, and not plain racing.
    race().PauseRace();
    race().PauseRace();
    EXPECT_EQ(race()._raceState, RaceState::KnockedOut);
    EXPECT_TRUE(ui().failRacePanel->active());
    // The position text is refreshed by a frame, not by the calls above. First out of four racers
    // means place 4.
    frame();
    EXPECT_EQ(ui().racingUI.rank->text, "Pos 4/4");
}

TEST_F(RaceTest, UnderACountdownALapIsTheTimeDrivenAndEliminationsEndWithThePlayersRace) {
    start("Race_Elimination");
    wait(5);
    // The clock on show runs down in this mode, yet the best lap has to be the 5 s that were
    // driven and not the time left.
    player().NewLap();
    EXPECT_NEAR(prefs::getFloat("BestTimeFloatRace_Elimination"), 5, 0.05f);

    // Leaves one second to the next elimination. Two seconds after the player has finished, all
    // six racers must still be in.
    race().eliminationCounter = 1;
    player().FinishRace();
    wait(2);
    EXPECT_EQ(RankManager::instance->currentRacers, 6);
}

TEST_F(RaceTest, TheFirstOverTheLineIsPaidAsTheWinnerAndDoublesOnlyOnce) {
    start("Race_Desert");
    // Standing last on the grid makes the pay telling: going by the running rank would pay place
    // 8, while the first to finish is owed the winner's 1500.
    ASSERT_EQ(player().rank, 8);
    player().FinishRace();
    EXPECT_EQ(DataHandler::Instance->Currency(), 500 + 1500);
    // The second request comes a frame later, so it is refused because the reward was already
    // doubled and not because both fell in one frame. 1500 becomes 3000, not 4500 or 6000.
    for (int i = 0; i < 2; ++i) {
        GameManager::instance->Double_the_reward();
        frame();
    }
    EXPECT_EQ(DataHandler::Instance->Currency(), 500 + 3000);
}

TEST_F(RaceTest, TheNextLevelStaysInsideTheTableAndIsTakenOnceHoweverOftenItIsTapped) {
    struct Case {
        int level, taps, next;
    };
    // From index 2, the last of three levels, a tap stays at 2. From 0, three taps with no frame
    // between them still lead only to 1.
    for (const auto [level, taps, next] : {Case{2, 1, 2}, {0, 3, 1}}) {
        load("Race_Desert");
        ui().LevelArray = {0, 1, 2};
        DataHandler::Instance->CurrentLevel.set(level);
        for (int i = 0; i < taps; ++i) GameManager::instance->Nextbtn();
        EXPECT_EQ(DataHandler::Instance->CurrentLevel(), next) << "from " << level;
    }
}

TEST_F(RaceTest, TheFirstTapOfTheSteeringSwitchChangesTheSteering) {
    using enum Zavik_Settings_Original::MobileController;
    for (const auto [chosen, next] : {std::pair{SteeringWheel, TouchScreen}, {TouchScreen, SteeringWheel}}) {
        // Stored before the scene loads, so that the scene comes up with this steering; a switch
        // that assumed a fixed start would need two taps in one of the two cases.
        Zavik_Settings_Original::Instance()->mobileController = chosen;
        load("Race_Desert");
        GameManager::instance->ControlChanger();
        EXPECT_EQ(Zavik_Settings_Original::Instance()->mobileController, next);
    }
}

TEST_F(RaceTest, TheLevelsPauseMutesOnlyAPlayerWhoHasTheSoundFullyOn) {
    // Full volume drops to 0 during the pause, while a player at 0.5 keeps hearing 0.5. Either way
    // time stops, and resuming brings back both the clock and the chosen volume.
    for (const auto& [volume, paused] : {std::pair{1.f, 0.f}, {0.5f, 0.5f}}) {
        DataHandler::Instance->MasterVolume.set(volume);
        load("Race_Desert");
        GameManager::instance->Pause();
        EXPECT_EQ(time::scale(), 0);
        EXPECT_EQ(audio::listenerVolume(), paused);
        GameManager::instance->Resume();
        EXPECT_EQ(time::scale(), 1);
        EXPECT_EQ(audio::listenerVolume(), volume);
    }
}

TEST_F(RaceTest, WaitingMessagesShowLastFirst) {
    start("Race_Desert");
    // The first message goes up at once and the others wait behind it. The newest waiting one
    // comes next, hence third before second, and an empty text once none is left.
    for (const char* message : {"first", "second", "third"}) ui().ShowRaceInfo(message);
    for (const char* expected : {"first", "third", "second", ""}) {
        EXPECT_EQ(ui().racingUI.raceInfo->text, expected);
        wait(2.7f);
    }
}

TEST_F(RaceTest, TheGhostDrivesTheBestLapAndOnlyItPassesThroughOthers) {
    start("Race_TimeTrial");
    std::vector<int> ghostSteps;
    // The 2 s lap sets the ghost, the 3 s lap is slower and leaves it alone, and the 1 s lap
    // replaces it. The counts of 100 and 50 follow from fifty recorded steps a second.
    for (const float lap : {2.f, 3.f, 1.f}) {
        wait(lap);
        player().NewLap();
        ghostSteps.push_back(int(race().activeGhostCar->get<GhostVehicle>()->vehicleState.size()));
    }
    EXPECT_NEAR(ghostSteps[0], 100, 2);
    EXPECT_EQ(ghostSteps[1], ghostSteps[0]);
    EXPECT_NEAR(ghostSteps[2], 50, 2);

    // A lap that only equals the best counts as a slower one: the best is raced again, and a fresh lap recorded.
    const float lapStart = player().totalTimeCounter;
    wait(1);
    // Sets the best lap to exactly the time driven so far. Waiting for an equal lap would leave
    // the two floats a little apart and miss the case.
    player().bestLapCounter = player().totalTimeCounter - lapStart;
    player().NewLap();
    // The player's own recorder starts empty for the new lap, while the ghost keeps the roughly 50
    // steps of the best one.
    EXPECT_TRUE(player().get<GhostVehicle>()->vehicleState.empty());
    EXPECT_NEAR(int(race().activeGhostCar->get<GhostVehicle>()->vehicleState.size()), 50, 2);

    // Made at the origin, it is put where its lap begins rather than shown gliding there across the map.
    frame();
    frame();
    const Vec3 shown = race().activeGhostCar->position();
    const auto& lap = race().activeGhostCar->get<GhostVehicle>()->vehicleState;
    // The ghost has already moved on by a few steps, so lying within a metre of some recorded
    // position is enough; the origin would not pass.
    EXPECT_TRUE(
        std::ranges::any_of(lap, [&](const VehicleState& state) { return distance(state.Position, shown) < 1; }));
    EXPECT_EQ(race().activeGhostCar->layer(), layers::ignoreCollision);
    EXPECT_EQ(race().player->layer(), layers::vehicle);
    EXPECT_FALSE(race().activeGhostCar->get<Statistics>());
    EXPECT_FALSE(race().activeGhostCar->get<Player_Script>()) << "it would drive the player's dials and pickups";
    for (const auto& part : race().activeGhostCar->getAllInChildren<MeshRenderer>(Search::All)) {
        EXPECT_FALSE(part->castsShadow) << "a see-through car under a solid shadow";
    }
    // The lap on show lasts about one second, so after 1.2 s the ghost has driven it out and is
    // gone.
    wait(1.2f);
    EXPECT_FALSE(race().activeGhostCar);
}

TEST_F(RaceTest, AReplayLoopsAndRewindingStopsAtItsStart) {
    start("Race_Desert");
    wait(2);
    player().FinishRace();
    wait(3.1f);
    ReplayManager& replay = *ReplayManager::instance;
    replay.ViewReplay();
    wait(2.5f);
    // 25 fits fifty frames a second: 2 s of racing record 100, and 2.5 s of replay run through
    // 125, so playback has wrapped once and stands 25 frames into its second round.
    EXPECT_NEAR(replay.CurrentFrame, 25, 5);
    EXPECT_FALSE(ui().RaceWonPanel->active()) << "the results would stand over the replay";

    // At forty times backwards a tenth of a second is enough to reach the start from there.
    // Playback must then return to normal speed rather than run below frame 0.
    replay.AdjustPlaybackSpeed(-40);
    wait(0.1f);
    EXPECT_EQ(replay.PlaybackSpeed, 1);
    EXPECT_GE(replay.CurrentFrame, 0);

    // Back at the results, the replay plays on behind them with the player's car in it.
    replay.ExitReplay();
    wait(0.5f);
    EXPECT_EQ(race()._raceState, RaceState::Complete);
    EXPECT_TRUE(race().player->active());
}

TEST_F(RaceTest, ThoseBeyondThePaidPlacesSeeWhatTheirPlaceIsPaid) {
    start("Race_Desert");
    std::vector<Ref<Statistics>> ahead;
    for (int place = 1; ahead.size() < 4; ++place) {
        // The four rivals are gathered before any of them finishes, because finishing may reorder
        // the ranks being walked. The player is passed over wherever it stands.
        if (!placed(place).isPlayer()) ahead.push_back(placed(place));
    }
    for (const Ref<Statistics>& racer : ahead) racer->FinishRace();
    player().FinishRace();
    ASSERT_TRUE(game.waitUntil(4, [] { return race()._raceState == RaceState::Complete; }));
    frame();
    EXPECT_EQ(ui().racingUI.finishedText->text, "") << "it would show through the results";
    EXPECT_EQ(player().rank, 5);
    EXPECT_EQ(ui().postfixe_text->text, " th");
    // The rows count from 0, so row 4 is the player's fifth place, which earns nothing, and row 0
    // shows the winner's pay.
    EXPECT_EQ(ui().raceResults.at(4).PositionReward->text, "0");
    EXPECT_EQ(ui().raceResults.at(0).PositionReward->text, std::to_string(race().coinsFor(1)));
}

TEST_F(RaceTest, TheSpeedCameraSnapsOnlyAPlayerStillRacing) {
    start("Race_SpeedTrap");
    const auto cameras = findAll<SpeedTrapbool_Script>();
    const auto camera = std::ranges::find_if(cameras, [](const auto& script) { return script->isSpeedTrap; });
    ASSERT_NE(camera, cameras.end());
    Object& car = *race().player;
    const Object& panel = *GameManager::instance->PlayerSpeedcam_panel;
    for (const bool racing : {true, false}) {
        // The second pass repeats the first with one difference, that the player has finished.
        if (!racing) player().FinishRace();
        const Pose away = car.pose();
        car.setPose((*camera)->object().pose());
        wait(0.2f);
        EXPECT_EQ(panel.active(), racing);
        car.setPose(away);
        // Gives the panel time to close again; left open from the first pass, it would fail the
        // second.
        wait(3.5f);
    }
}

TEST_F(RaceTest, ASpeedTrapBooksMilesPerHourWhateverTheDialReads) {
    start("Race_SpeedTrap");
    RaceVehicle& car = *race().player->get<RaceVehicle>();
    // With a dial already in miles per hour, a missing conversion would go unnoticed.
    ASSERT_EQ(car._speedUnit, RaceVehicle::SpeedUnit::KPH);
    for (const float mph : {80.f, 95.f}) {
        // Turns the wanted speed into whole units on the dial: 80 mph is 128.7 km/h, set as 129,
        // and 95 mph is 152.9, set as 153. Converted back they are 80 and 95, which add up to the
        // 175 below.
        car.currentSpeed = std::nearbyint(mph / mphPerMps * car.unitsPerMps());
        player().RegisterCheckpoint(CheckpointType::Speedtrap, 0);
    }
    EXPECT_EQ(player().speedRecord, 175);
}

/// Holds a car in a slide, at speed, on the spot.
class Slide : public Component {
public:
    bool sliding = true;

private:
    // Runs late in the frame so that its values replace those the other components have just
    // worked out. Resetting the pose cancels the movement the velocity would cause, and at a
    // height of 50 the car is clear of the track. The car must already have both components
    // fetched here.
    void onLateFrame() override {
        get<DriftPointController>()->drifting = sliding;
        get<RigidBody>()->setVelocity(axis::forward * 15.f);
        object().setPose({axis::up * 50.f});
    }
};

TEST_F(RaceTest, ADriftMultipliesAndIsBankedThreeSecondsAfterItEnds) {
    start("Race_Drift");
    // A racing car of the track's own, not a motorbike for lacking the city's controller.
    EXPECT_EQ(ui()._playertype, RaceUI::playertype::car);
    EXPECT_TRUE(ui().PlayerControlPanel->active());
    // The car's own driving code is switched off so that it does not work against the forced
    // slide.
    race().player->get<RaceVehicle>()->setEnabled(false);
    const DriftPointController& score = *race().player->get<DriftPointController>();
    auto& slide = race().player->add<Slide>();
    wait(12);
    slide.sliding = false;
    // 2.8 s is still inside the three seconds of grace, so nothing is banked; the further 0.4 s
    // passes it. The 12 s slide is worth 6000 points, 500 a second, and is banked three times over
    // as 18000.
    wait(2.8f);
    EXPECT_EQ(score.driftMultiplier, 3);
    EXPECT_EQ(score.totalDriftPoints, 0);
    wait(0.4f);
    EXPECT_NEAR(score.totalDriftPoints, 3 * 6000, 60);

    // The drift that is open at the flag still counts for the medal.
    race().silverDriftPoints = 18500;
    slide.sliding = true;
    wait(2);
    player().FinishRace();
    EXPECT_EQ(DataHandler::Instance->Currency(), 500 + race().coinsFor(2));
    // Nor does the car score on after the flag, with the medal paid.
    wait(2);
    EXPECT_EQ(score.currentDriftPoints, 0);
}

TEST_F(RaceTest, ACrashLosesTheOpenDrift) {
    start("Race_Drift");
    race().player->get<RaceVehicle>()->setEnabled(false);
    race().player->add<Slide>();
    const DriftPointController& score = *race().player->get<DriftPointController>();
    // Waits for a raised multiplier, so that the crash has both open points and a multiplier to
    // take away.
    play("until 8 text \"x 2\"");
    // Placed just ahead of the spot where the slide pins the car, which makes the contact without
    // any driving.
    Object::create("Wall", axis::up * 50.f + axis::forward * 2.f).add<BoxCollider>(Vec3(10, 10, 1));
    play("until 2 text \"Drift Failed!\"");
    EXPECT_EQ(score.totalDriftPoints, 0);
    EXPECT_EQ(score.driftMultiplier, 1);
}

}  // namespace
}  // namespace kerb::Pelto
