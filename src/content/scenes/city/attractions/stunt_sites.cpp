// The fixed ramps, and the speed cameras on the long straights.
#include "content/scenes/city/attractions/attractions.h"
#include "content/scenes/city/districts.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/map.h"
#include "content/templates/ramps.h"
#include "content/theme/theme.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/missions/side_missions.h"
#include "openworld/missions/stunt_ramps.h"

namespace kerb::city {
namespace {

constexpr RampShape rampShapes[] = {
    {11, 2.8f, 6, rgb(0x2f9ec4)}, {13, 3.6f, 6.5f, rgb(0xe0532f)}, {16, 4.6f, 7, rgb(0x8a56c9)}};
constexpr float rampSight = 240, gantrySight = 190;  // metres
// From the middle of the road to a post. The mesh and the post pair in `addSpeedCameras` both use
// this and `gantryPost`, so what is seen and what stands there stay aligned.
constexpr float gantryReach = roadHalfWidth + 0.7f;
constexpr Vec2 gantryPost{0.34f, 6.8f};

MeshPtr gantryMesh() {
    // The beam is centred 0.2 m below the top of the posts. Being 0.3 m thick, it spans 6.45 to
    // 6.75 m and stays under their 6.8 m.
    constexpr float height = gantryPost.y - 0.2f;
    MeshBuilder mesh;
    mesh.paint(palette::ironwork).bothSides([&] {
        mesh.block({gantryReach, 0, 0}, {gantryPost.x, gantryPost.y, gantryPost.x});
    });
    mesh.box({0, height, 0}, {2 * gantryReach, 0.3f, 0.3f});
    for (const float yaw : {0.f, 180.f}) {
        const auto face = mesh.at({}, euler(0, yaw, 0));
        signBoard(mesh, "Speed Camera", {0, height + 0.2f, -0.2f}, {7, 1.1f}, palette::amberPaint, rgb(0x1c2028));
        mesh.paint(palette::amberPaint).box({5, height - 0.5f, -0.2f}, {0.9f, 0.7f, 1});
        // The housing is 1 m deep around -0.2, so its front is at -0.7. The lens sits 0.01 m
        // before it to stay visible.
        mesh.paint(rgb(0x14181f)).disc({5, height - 0.5f, -0.71f}, axis::back, 0.24f, 8);
    }
    return mesh.build();
}

}  // namespace

Object& addStuntSites() {
    // Each has a clear run up to it, and room to come down.
    const std::pair<const char*, Pose> spots[] = {
        {"Park South", sites::spot(180, -166, 90)},  {"Park North", sites::spot(222, -134, 270)},
        {"Beach West", sites::spot(-150, -335, 90)}, {"Beach East", sites::spot(60, -335, 270)},
        {"Quay South", sites::spot(321, -170)},      {"Quay North", sites::spot(321, 230, 180)}};
    Object& root = Object::create("Stunt Sites");
    for (const auto& [name, spot] : spots) {
        Object& site = root.addChild(name, spot.position, spot.rotation);
        // An empty marker 55 m behind the ramps, on the line of approach. Its name is made from
        // the site's, such as "Park South Run-up", so renaming a spot renames this too.
        site.addChild(site.name + " Run-up", {0, 0.05f, -55});
        addMapIcon(site, "trending_up", rgb(0xf08a1c)).meaning = "Ramps";
        auto& choice = site.add<RampSel>();
        // Ramp and ring are pushed together, so the same index in both lists means the same shape.
        for (const RampShape& shape : rampShapes) {
            choice.ramps.push_back(addRamp(site, shape));
            choice.rings.push_back(addRing(site, shape));
        }
    }
    // Runs after all sites are built, and with `Search::All`, so that ramps and rings that are
    // switched off get the same limit.
    for (const auto& renderer : root.getAllInChildren<MeshRenderer>(Search::All)) renderer->maxDistance = rampSight;
    return root;
}

void addSpeedCameras(MyOpenWorldManager& manager) {
    // Clear of the time attacks' checkpoints.
    const Pose spots[] = {{{-66, 0, -300}, euler(0, 90, 0)},
                          {{34, 0, -200}, euler(0, 90, 0)},
                          {{-300, 0, 66}},
                          {{-34, 0, 300}, euler(0, 90, 0)},
                          {{300, 0, -34}},
                          {{0, 0, 166}}};
    Object& root = Object::create("Speed Cameras");
    AudioSource& shutter = root.add<AudioSource>(sounds::tick());
    // Cameras are numbered from 0 in the order of the table, so reordering the spots changes the
    // value each one carries.
    for (int number = 0; const Pose& spot : spots) {
        Object& camera = root.addChild("Speed Camera", spot.position, spot.rotation);
        camera.tag = speedCameraTag;
        addTrinket(camera, "Gantry", resources::cached("City/Speed camera", gantryMesh), gantrySight);
        // The posts go under the root because `spot` is a place in the city, not one relative to
        // the camera object.
        addPostPair(root, spot, gantryReach, gantryPost);
        // As wide as the road alone and 6 m high from the ground, so it ends short of the posts
        // and below the beam.
        camera.add<BoxCollider>(Vec3(2 * roadHalfWidth, 6, 1), axis::up * 3.f).asTrigger();
        camera.add<OpenWorldCheckPointTrigger>().TriggerPosValue = number++;
        auto& trap = camera.add<SpeedTrapOpenWorld>();
        trap.myOpenWorldManager = manager;
        trap.audioSource = shutter;
    }
}

}  // namespace kerb::city
