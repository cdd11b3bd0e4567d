/*
 * Plays missions in the city and in the helicopter level through to their outcomes, and checks
 * that the first outcome is the one that counts. The fixtures load a scene and shorten the
 * mission; the tests then call the same handlers that kills and deaths would, often a winning and
 * a losing one in succession, and read the panels, the purse and the record of levels played.
 * Others cover what surrounds a mission: the phone's lists, walkable ground, the pause panel and
 * the return from a cutscene.
 */
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/scene/find.h"
#include "kits/character/health.h"
#include "openworld/in_the_city.h"
#include "openworld/managers/game_manager.h"
#include "openworld/missions/chasers.h"
#include "openworld/missions/heli_hunter.h"
#include "openworld/missions/mission_handler.h"
#include "openworld/missions/mission_operator.h"
#include "openworld/phone/phone.h"
#include "openworld/phone/phone_rows.h"
#include "openworld/vehicles/wrecks.h"
#include "shell/data_handler.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

class ContactMissionTest : public GameTest {
protected:
    ContactMissionTest() {
        // The purse is emptied after loading, so later checks can read the reward as an absolute
        // sum.
        play("scene OpenWorld_Scene\nwait 0.2\npref Currency int 0");
        MissionHandler::instance->ActiveMission(0);
        script = MissionOperator::instance;
        // With a single item to eliminate, one call of ItemEliminated() wins the mission.
        script->totalItemToEliminate = 1;
    }

    static void killPlayer() { MyGameManager::instance->Player->get<Health>()->set(0); }

    Ref<MissionOperator> script;
};

// After the win, a second elimination and the player's death both arrive. The purse must hold 500,
// one reward, and neither a second payment nor a failure may follow.
TEST_F(ContactMissionTest, APassStandsAndPaysOnce) {
    script->ItemEliminated();
    wait(4);
    script->ItemEliminated();
    killPlayer();
    // Besides the closed panel, the time scale must be back at 1, or the city would stay slowed or
    // frozen after the mission.
    play("wait 1.2\nexpect no text \"Mission passed\"\nexpect timescale 1\nexpect pref Currency 500");
    EXPECT_TRUE(MissionHandler::instance->isMissionAlreadyPlayed(script->object().name));
    EXPECT_FALSE(MissionHandler::instance->IsPlayingMission);
}

// The failure is reported twice before the winning call comes, so this covers a repeated loss as
// well as a late win.
TEST_F(ContactMissionTest, AFailureStands) {
    killPlayer();
    MyGameManager::instance->StartMissionFailed();  // the companion falls too
    script->ItemEliminated();
    // Up to 19 coins are allowed for a failure, far below the 500 that a pass pays.
    play("expect no text \"Mission passed\"\nuntil 6 text \"Mission failed\"\nwait 0.5\nexpect pref Currency <= 19");
    EXPECT_FALSE(script->IsplayedAlready);
}

// With one line in the list, ChangeSubtitle() steps past its end. The text must then be cleared,
// not left standing or read from beyond the list.
TEST_F(ContactMissionTest, SubtitlesThatRunOutLeaveTheLineEmpty) {
    script->MissionSubtitle = {"The only line"};
    play("until 3 text \"The only\"");
    script->ChangeSubtitle();
    wait(1.1f);
    EXPECT_EQ(MissionHandler::instance->SubtitleText->text, "");
}

// Row n of the phone's list belongs to entry n, which is how a button is matched with its mission.
// While the fixture's mission runs, a button may be pressed exactly when its entry is a scene
// mission; rows marked as already played are left out of the check.
TEST_F(ContactMissionTest, WhileOneRunsNoOtherCityMissionCanBeDialledButEventsCan) {
    PlayerMobileHanlder& phone = *PlayerMobileHanlder::Instance;
    // The generic parameter lets one check serve both lists. ASSERT_EQ leaves just this lambda,
    // but that is enough to keep the loop from indexing past the shorter of the two.
    const auto expectDialling = [&](const auto& entries) {
        wait(0.1f);
        const std::vector<Ref<Object>> rows = phone.ContactMissionContent->children();
        ASSERT_EQ(rows.size(), entries.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const ContactMissionPrefab& contact = *rows[row]->get<ContactMissionPrefab>();
            if (!contact.AlreadyPlayed->activeSelf())
                EXPECT_EQ(contact.DialButton->interactable, entries[row].IsSceneMission) << entries[row].MissionName;
        }
    };
    phone.OnContactMissionSelection();
    expectDialling(phone.MissionContact_list);
    phone.OnContactEventSelection();
    expectDialling(phone.EventContact_list);
}

// The stored level is shared between events, so dialling has to overwrite it. It is set three too
// high first; had it been left alone, the test could pass by luck.
TEST_F(ContactMissionTest, AnEventWithLevelsOpensOnTheLevelDialled) {
    PlayerMobileHanlder& phone = *PlayerMobileHanlder::Instance;
    const auto& events = phone.EventContact_list;
    const auto chosen = std::ranges::find_if(events, &EventContactList::hasLevels);
    ASSERT_NE(chosen, events.end());
    DataHandler::Instance->CurrentLevel.set(chosen->LevelIndex + 3);  // as the other event that shares it left it
    phone.OnContactEventSelection();
    wait(0.1f);
    // The rows stand in list order, so the distance from the start of the list picks the row of
    // the chosen event.
    phone.ContactMissionContent->children().at(chosen - events.begin())->get<ContactMissionPrefab>()->OnClickMe();
    EXPECT_EQ(DataHandler::Instance->CurrentLevel(), chosen->LevelIndex);
}

// Looks for walkable ground at two opposite corners of each vehicle's collider, brought down to
// its base plane. A point found within 0.15 would mean that the navigation mesh runs through the
// vehicle.
TEST_F(ContactMissionTest, PathsGoRoundTheVehiclesThatStandInTheYards) {
    int vehicles = 0;
    // Search::All takes in inactive objects too, so vehicles that are still hidden count as well.
    for (const Ref<BoxCollider>& box : findAll<BoxCollider>(Search::All)) {
        const Object& vehicle = box->object();
        if (vehicle.name != "Gun Truck" && vehicle.name != "Gang Car") continue;
        ++vehicles;
        const Bounds body = box->localBounds();
        for (const Vec3 corner : {body.min, body.max})
            EXPECT_FALSE(nav::nearestPoint(vehicle.pointToWorld(flattened(corner)), 0.15f)) << vehicle.path();
    }
    // Without this the test would pass in a scene where neither name occurs.
    EXPECT_GT(vehicles, 0);
}

class HeliHunterTest : public GameTest {
protected:
    HeliHunterTest() { play("scene HeliHunter_Scene\nwait 0.2"); }

    static Health& friendHealth() { return *HeliHunterLevelHandler::instance->FriendCar->get<Health>(); }
    // Ten kills win the level. The chaser is looked up afresh for each kill, since the one just
    // reported may be gone, and all ten are reported with no frame in between.
    static void killTen() {
        for (int kill = 0; kill < 10; ++kill)
            findObject("Chaser(Clone)")->get<OnCarDestroy>()->OnHealthZeroforHeliHunter();
    }
    static bool played() { return MissionDataHandler::shared()->IsLevelPlayed("HeliHunter_Scene", 0); }
};

// The friend dies straight after the tenth kill, before a frame has run. The pass must still be
// shown and recorded.
TEST_F(HeliHunterTest, AWinStands) {
    killTen();
    friendHealth().set(0);
    play("wait 3.1\nexpect text \"Mission passed\"\nexpect no text \"Mission failed\"\nwait 5");
    EXPECT_TRUE(played());
}

// The same two events in the opposite order: ten kills after the friend's death must neither show
// a pass nor mark the level as played.
TEST_F(HeliHunterTest, ALossStands) {
    friendHealth().set(0);
    killTen();
    play("wait 3.1\nexpect text \"Mission failed\"\nexpect no text \"Mission passed\"\nwait 5");
    EXPECT_FALSE(played());
}

TEST_F(HeliHunterTest, TheRoadKeepsAheadAndAPauseSparesTheFriend) {
    wait(16);
    const EndlessPlaneSpawner& road = *EndlessPlaneSpawner::instance;
    // The list runs from the farthest piece backwards at even steps. With a PlaneDistance of d the
    // pieces must lie at 2d, d, 0, -d and so on, and std::exchange hands out one value while
    // stepping to the next.
    float expected = 2 * road.PlaneDistance;
    for (const Ref<Object>& piece : road.SpawnedPlane)
        EXPECT_EQ(piece->position().z, std::exchange(expected, expected - road.PlaneDistance));

    play("tap Pause\nwait 0.1");
    const float health = friendHealth().current();
    // The friend must already have lost health; otherwise the unchanged value after the pause
    // would prove nothing.
    EXPECT_LT(health, friendHealth().maximum);
    wait(1);
    EXPECT_EQ(friendHealth().current(), health);
}

// Escape alone leaves the cursor locked. The pause panel has to release it so that Resume can be
// clicked, and resuming has to lock it again.
TEST_F(HeliHunterTest, TheMouseIsGivenBackForThePausePanel) {
    play("key Escape press\nwait 0.1");
    EXPECT_TRUE(device().cursorLocked());
    play("key P press\nwait 0.1\nexpect control Resume");
    EXPECT_FALSE(device().cursorLocked());
    play("tap Resume\nwait 0.1");
    EXPECT_TRUE(device().cursorLocked());
}

}  // namespace
}  // namespace kerb

namespace kerb {
namespace {

// Starts and ends a cutscene while the player sits in a car. Afterwards the walking camera must
// stay off, and the player must be either inactive or attached to a parent, since an active player
// without one would be standing in the street.
TEST_F(InTheCity, ACutsceneLeftInAVehicleBringsBackOnlyTheCarCamera) {
    getIn();
    MissionHandler& handler = *MissionHandler::instance;
    handler.PlayCinematicFadeEffect({}, true, false);
    wait(3);
    // Makes sure that the cutscene is really under way before it is ended.
    ASSERT_TRUE(handler.SubtitlePanel->activeSelf());
    handler.PlayCinematicFadeEffect(false);
    wait(3);
    EXPECT_FALSE(MyGameManager::instance->PlayerCamera->activeSelf());
    EXPECT_FALSE(player().activeSelf() && !player().parent()) << "the walker stays in the seat";
}

}  // namespace
}  // namespace kerb
