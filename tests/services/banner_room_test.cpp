/*
 * Walks the game through its menu, city and races and checks that no banner on show lies over a
 * control, a text or a picture. SetUp brings up the menu with a banner, each stop's script moves
 * the game on, and expectRoomAtEveryShape then resizes the screen and surveys it anew. The stops
 * share one running game, so a script may start from the panel that the stop before it left open.
 * The last test shows the city's ad break panels one by one and makes the same check.
 */
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/ui/survey.h"
#include "services/ad_breaks/ad_break_timer.h"
#include "services/local/ad_stage.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

/// Where the banners and the rectangle stand on screen now, in pixels.
std::vector<Rect> bannersOnShow() {
    std::vector<Rect> banners;
    for (const Ref<Object>& spot : {AdStage::instance->bannerRow, AdStage::instance->rectangleSpot}) {
        for (const Ref<Object>& card : spot->children()) {
            if (card->active()) banners.push_back(card->get<UiRect>()->screenRect());
        }
    }
    return banners;
}

// Names an element for a failure message, by its control if it has one and otherwise by its
// graphic, so an element needs at least one of the two. The cast gives null for a missing graphic,
// and then the name stands alone. An object Close with the text "Close" reads: Close "Close".
std::string describe(const ui::Element& element) {
    const Component& part = element.control ? static_cast<const Component&>(*element.control) : *element.graphic;
    const auto* label = dynamic_cast<const Label*>(element.graphic);
    return part.object().name + (label ? " \"" + label->text + '"' : "");
}

float area(const Rect& rect) { return rect.size().x * rect.size().y; }

/// Every control, text and picture of the game that a banner lies over.
std::vector<std::string> coveredByBanners() {
    const std::vector<Rect> banners = bannersOnShow();
    std::vector<std::string> covered;
    const Rect screen{{0, 0}, app::screenSize()};
    const ui::Survey survey(ui::Survey::Of::Everything);
    for (const ui::Element& element : survey.elements()) {
        const Component& part = element.control ? static_cast<const Component&>(*element.control) : *element.graphic;
        if (part.getInParent<MaxAdsManager>()) continue;  // the ads themselves, and the notices about them
        const auto* label = dynamic_cast<const Label*>(element.graphic);
        const auto* image = dynamic_cast<const Image*>(element.graphic);
        const Rect bounds = element.visibleBounds();
        // A touch area as large as that, to look about or to close a panel, has room enough around a banner.
        const bool touchArea = element.control && area(bounds) > area(screen) / 4;
        // An empty label, or an image with neither texture nor icon such as a plain backing,
        // doesn't count, so a banner may lie over it.
        const bool shows =
            (label && !label->text.empty()) || (image && (image->sprite.texture || !image->sprite.icon.empty()));
        // An ordinary control counts even if it draws nothing, while a touch area counts only if
        // it shows something itself. At 1280x720 the limit is 921,600 / 4 = 230,400 pixels, so a
        // control of 640x360 is still an ordinary one.
        if (!(element.control && !touchArea) && !shows) continue;
        // An element under two banners is listed once. With no banner on show the list is empty
        // whatever the screen holds, so the result means something only when banners are up.
        if (std::ranges::any_of(banners, [&](const Rect& banner) { return banner.overlaps(bounds); }))
            covered.push_back(describe(element));
    }
    return covered;
}

class BannerRoomTest : public GameTest {
protected:
    void SetUp() override {
        // Both values are stored before the restart, so that the restarted game finds them from
        // its first frame.
        prefs::setInt("AdConsent", 1);
        DataHandler::Instance->IsTutorialCompleted.set(1);
        game.restart();
        play("until 7 scene MainMenu_Scene\nuntil 2 text \"Banner placeholder\"\ntap Close");
    }

    /// From a squarish tablet to a long phone.
    void expectRoomAtEveryShape(const std::string& where) {
        // The shapes are 4:3, 21:9 and 16:9. The last one stays set, so the next stop's script
        // runs at 1280x720.
        for (const Vec2 screen : {Vec2(1024, 768), Vec2(1680, 720), Vec2(1280, 720)}) {
            game.engine().resize(screen);
            // A frame has to pass after the resize, or the survey would measure the layout of the
            // previous shape.
            frame();
            // Comparing with an empty list, not just asking whether it is empty, makes a failure
            // print the names of what is covered.
            EXPECT_EQ(coveredByBanners(), std::vector<std::string>{}) << where << " at " << screen.x << "x" << screen.y;
        }
    }
};

TEST_F(BannerRoomTest, BannersCoverNothingInAnyScene) {
    // One place to check: the script that leads there from the previous stop, and whether banners
    // must be up on arrival.
    struct Stop {
        std::string where;
        std::string script;
        bool bannersUp = true;
    };
    const std::string city = "scene OpenWorld_Scene\nwait 1\n";
    const std::string inCar = city + "place Player \"Meridian Door\"\nuntil 1 control \"Get In\"\ntap \"Get In\"\n" +
                              "until 4 control Gas\nwait 1\n";
    // The order matters. "city map" starts with a tap on Resume, which needs the pause panel from
    // "city pause", and "city map closed" needs the open map. The map is the one stop that must
    // have no banners.
    const Stop stops[] = {
        {"menu", "scene MainMenu_Scene\nwait 1"},
        {"daily reward", "tap \"Daily reward\"\nwait 0.5"},
        {"garage", "scene MainMenu_Scene\nwait 0.5\ntap Garage\nwait 0.5"},
        {"achievements", "scene MainMenu_Scene\nwait 0.5\ntap Achievements\nwait 0.5"},
        {"shop", "scene MainMenu_Scene\nwait 0.5\ntap Shop\nwait 0.5"},
        {"settings", "scene MainMenu_Scene\nwait 0.5\ntap Settings\nwait 0.5"},
        {"exit", "scene MainMenu_Scene\nwait 0.5\ntap Exit\nwait 0.5"},
        {"showroom", "scene MainMenu_Scene\nwait 0.5\ntap Play\nwait 1"},
        {"city on foot", city},
        {"city phone", city + "tap Phone\nwait 0.5"},
        {"city phone vehicles", city + "tap Phone\ntap Vehicles\nwait 0.5"},
        {"city phone events", city + "tap Phone\ntap Events\nwait 0.5"},
        {"city phone dial", city + "tap Phone\ntap Dial\nwait 0.5"},
        {"city weapons", city + "tap Weapons\nwait 0.5"},
        {"city pause", city + "tap Pause\nwait 0.5"},
        {"city map", "tap Resume\ntap Map\nwait 0.5", false},
        {"city map closed", "tap \"Close map\"\nwait 0.5"},
        {"city car", inCar},
        {"city car pause", "tap Pause\nwait 0.5"},
        {"city helicopter", "tap Resume\n" + city + "place Player HeliTrigger\nuntil 1 control Fly\ntap Fly\nwait 2"},
        {"heli hunter", "scene HeliHunter_Scene\nwait 3"},
        {"drag race", "scene DragRace_Scene\nwait 1\ntap Start\nwait 5"},
        {"stunt race", "scene StuntRace_Scene\nwait 6"},
        {"stunt jump", "scene StuntOnHighWay_Scene\nwait 6"},
        {"highway menu", "scene HighwayMenu\nwait 1"},
        {"highway", "scene HighwayMenu\nwait 1\ntap Start\nuntil 2 scene HighwaySunny\nuntil 6 text \"GO!\"\nwait 2"},
        {"highway pause", "tap Pause\nwait 0.5"},
        {"highway rain", "scene HighwayRainy\nwait 6"},
        {"highway night", "scene HighwayNight\nwait 6"},
    };
    std::vector<Stop> all(std::begin(stops), std::end(stops));
    // Each race adds three stops that follow on from each other: arrival, racing and paused.
    // Twelve races give 36 stops, which with the 29 above makes 65, each checked at three shapes.
    for (const std::string race : {"Desert", "Egyptian", "Stadium", "Knockout", "TimeTrial", "SpeedTrap", "Checkpoints",
                                   "Elimination", "Drift", "Formula", "Motorbike", "School"}) {
        const bool grid = race != "TimeTrial" && race != "Drift";  // the others start on the move
        all.push_back({race, "scene Race_" + race + (grid ? "\nuntil 8 control Start" : "\nwait 1"), true});
        all.push_back({race + " racing", grid ? "tap Start\nwait 6" : "wait 6", true});
        all.push_back({race + " paused", "tap Pause\nwait 0.5", true});
    }
    for (const Stop& stop : all) {
        play(stop.script);
        // An assertion that ends the test, since the later scripts build on this state. The checks
        // of the shapes let the run go on and so report every stop with a covered element.
        ASSERT_EQ(bannersOnShow().empty(), !stop.bannersUp) << stop.where;
        expectRoomAtEveryShape(stop.where);
    }
}

TEST_F(BannerRoomTest, TheCitysAdBreaksLeaveTheBannersRoom) {
    play("scene OpenWorld_Scene\nwait 1");
    for (const Ref<Object>& offer : GameplayForcedAdScript::instance->adBreakPanels) {
        // The panel is switched on directly instead of waiting for a break to fall due, and off
        // again below, so that each is measured alone.
        offer->setActive(true);
        wait(0.5f);
        expectRoomAtEveryShape(offer->name);
        offer->setActive(false);
    }
}

}  // namespace
}  // namespace kerb
