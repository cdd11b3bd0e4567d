// What the stories share on screen, and their rows on the phone.
#include "content/scenes/city/stories/stories.h"

#include "content/models/fleet.h"
#include "content/scenes/city/city_plan.h"
#include "content/scenes/heli_hunter/heli_hunter_scene.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/map.h"
#include "content/theme/mission_theme.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "kits/layers.h"
#include "kits/minimap/route_line.h"
#include "openworld/managers/followers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/phone/phone.h"
#include "openworld/pickups.h"

namespace kerb::city {
namespace {

using namespace theme;

// The banner's text and the payment both take it from here, so they can't disagree.
constexpr int reward = 500;        // coins
constexpr float barHeight = 110;   // canvas units
constexpr int cutsceneDepth = 10;  // over every camera of play

struct Listing {
    std::string title, event;
    people::Look (*contact)();
    void (*build)(const Story&);
    const fleet::Vehicle& emblem;
};

// The camera stands 2 m in front at head height and looks back. A view of 10 degrees at that
// distance covers about 0.35 m, so the head fills the picture.
Sprite portrait(const people::Look& look) {
    const Shot closeUp{
        .width = 96, .height = 96, .fieldOfView = 10, .sky = true, .from = Pose{{0, 1.69f, 2}, euler(0, 180, 0)}};
    return {photograph([look](Object& root) { people::build(root, look).poseNow(); }, closeUp)};
}

// Makes what the stories share for their films: a hidden camera, black bars, the subtitle and the
// fade. The FilmSet constructor takes its camera from CutsceneBrainCamera, so this has to run
// before any story is built.
void addCinema(MissionHandler& handler, Object& screen) {
    Object& rig = Object::create("Cutscene Camera");
    rig.setActive(false);
    auto& camera = rig.add<Camera>();
    camera.depth = cutsceneDepth;
    camera.nearClip = 0.2f, camera.farClip = viewDistance;
    // Door markers, the route line and the pickups' particles are there for the player, so the
    // films leave out their layers.
    camera.sees = layers::visible.without({layers::doorMarker, layers::guidance});
    handler.CutsceneBrainCamera = rig;

    Object& bars = group(screen, "Bars");
    bars.setActive(false);
    for (const Vec2 edge : {anchor::top, anchor::bottom})
        shape(bars, "Bar", {edge, {}, {0, barHeight}, {1, 0}}, colours::black, 0);
    // The bars follow the camera rig, so whatever turns the rig on or off needs to know nothing
    // about them. The link sits on the screen, outside the object that it hides.
    auto& link = screen.add<ShownWithAny>();
    link.leaders = {rig}, link.follower = bars;

    // Its offset of 110 + 20 = 130 units clears the lower bar.
    handler.SubtitlePanel =
        shape(screen, "Subtitle", {anchor::bottom, {0, barHeight + 20}, {840, 112}}, surface).object();
    handler.SubtitlePanel->setActive(false);
    handler.SubtitleText = label(*handler.SubtitlePanel, "", {.size = {790, 100}}, Text::Body, anchor::left);
    handler.SubtitleText->size = 36;

    handler.FadeImage = shape(screen, "Fade", fill(), colours::clear, 0);
    // Fading in, holding and fading out add up to 0.8 + 0.1 + 0.8 = 1.7.
    handler.fadeInDuration = handler.fadeOutDuration = 0.8f;
    handler.stayDuration = 0.1f;
}

// All the stories share this banner. Turning it on is what pays the reward, so it must be shown
// once per finished mission; it also clears the card and the route.
void addPassedPanel(MissionHandler& handler, Object& screen, GoalCard& card) {
    Object& banner = verdictBanner(screen, "Mission passed", fmt::format("+{} coins", reward), true);
    banner.add<MyEvents>().whenEnabled.add(card, [&handler, &card] {
        card.object().setActive(false);
        handler.SetNullTargetNavmeshPathDrawer();
        CashManager::instance->AddCash(reward, true);
    });
    handler.MissionPassedPanel = banner;
}

// The line in the world and the one on the minimap start from the same follower. The one in the
// world goes on the guidance layer, which the cutscene camera doesn't see.
void addRoute(MissionHandler& handler) {
    Object& follower = Object::create("Route Start");
    follower.add<PlayerFollowPathDrawer>().Y_FollowOffset = 0;
    const RouteLines lines = addRouteLines(follower);
    lines.inWorld->object().setLayer(layers::guidance);
    handler.PathDrawer = lines.inWorld, handler.PathDrawerMiniMap = lines.onMap;
}

// These rows start another scene and have no object in MissionArray. LevelIndex is the hunt's
// place in heliHunts(), so the order there decides which hunt a row opens.
void listHunts(PlayerMobileHanlder& phone) {
    for (int level = 0; level < std::ssize(heliHunts()); ++level) {
        const HeliHunt& hunt = heliHunts()[level];
        const people::Look contact = hunt.animals ? people::rosa() : people::dex();
        phone.MissionContact_list.push_back({.MissionName = hunt.title,
                                             .MissionFirebaseEventName = hunt.event,
                                             .AvatarName = contact.name,
                                             .AvatarIcon = portrait(contact),
                                             .MissionIcon = {pictureOf(hunt)},
                                             .IsSceneMission = true,
                                             .SceneName = heliHunterScene,
                                             .LevelIndex = level});
    }
}

}  // namespace

// The shared screen, card, camera and route come first, because the builders in the loop use them
// through the handler and the card.
void addStories(const Context& city) {
    auto& handler = Object::create("MissionHandler").add<MissionHandler>();
    handler.PlayerCanvas = city.hud.actions.parent()->add<CanvasGroup>();  // all of the HUD
    handler.ZavikCanvas = city.hud.car.add<CanvasGroup>();
    handler.MiniMap = city.manager.MiniMapCanvas->get<CanvasGroup>();

    Object& screen = canvas("Story Screen", order::panels - 1);
    Object& adHold = group(city.hud.covers, "In a Story");  // an empty cover, so that no ad break interrupts one
    adHold.setActive(false);
    GoalCard& card = goalCard(city.hud.status);
    addCinema(handler, screen);
    addPassedPanel(handler, screen, card);
    addRoute(handler);
    // On this layer the particles stay out of the films.
    for (const auto& pickup : city.manager.playerHealthPickupTriggers)
        pickup->pickupHealthParticles->setLayerOfTree(layers::guidance);

    const Listing listings[] = {
        {"Bad for Business", "gang_fight_mission", people::rosa, buildScrapYardStory, fleet::showroom()[14]},
        {"Special Delivery", "truck_bombs_mission", people::dex, buildDepotStory,
         fleet::special(fleet::Special::Truck)},
        {"One Phone Call", "police_station_mission", people::tommy, buildJailbreakStory,
         fleet::special(fleet::Special::Police)}};
    for (const Listing& listing : listings) {
        Object& root = Object::create(listing.title);
        // Hidden before anything is added, so that building a story doesn't start it. Turning the
        // root on later is what fires whenEnabled below.
        root.setActive(false);
        root.add<MyEvents>().whenEnabled.add(adHold, [&adHold, &manager = city.manager] {
            adHold.setActive(true);
            manager.EnableAllMission(false);
        });
        // This Story is a temporary and is gone once the builder returns. A callback that runs
        // later has to copy it or capture single members, as those refer to objects that stay.
        listing.build({city, root, root.add<MissionOperator>(), handler, card});
        // The root and its row on the phone are added in the same pass, which keeps the two lists
        // in the same order.
        handler.MissionArray.push_back(root);
        city.phone.MissionContact_list.push_back({.MissionName = listing.title,
                                                  .MissionFirebaseEventName = listing.event,
                                                  .AvatarName = listing.contact().name,
                                                  .AvatarIcon = portrait(listing.contact()),
                                                  .MissionIcon = {fleet::picture(listing.emblem)},
                                                  .ShowIntersitial = false});
    }
    // Last, so that the hunts are listed after the stories.
    listHunts(city.phone);
}

}  // namespace kerb::city
