// What each event brings to its venue: a start line where its grid stands, and its own sky.
#include <fmt/core.h>

#include "content/scenery/lettering.h"
#include "content/scenery/props.h"
#include "content/scenery/track/road.h"
#include "content/scenery/track/trackside.h"
#include "content/scenes/race/race_events.h"
#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"

namespace kerb {
namespace {

/// Over whatever the venue has set.
void light(Atmosphere& air, Sky sky) {
    // A case writes only the fields it names, and the venue's values show through the rest. It
    // must therefore run after the venue has set its sky, and a new Sky value without a case would
    // change nothing.
    switch (sky) {
        case Sky::Own: return;
        case Sky::Morning:  // cool, with a haze that the sun has yet to burn off
            air.sunAngles = {24, -150, 0};
            air.sunlight = rgb(0xfff6e6);
            air.skyAmbient = rgb(0xa4bcdc);
            air.zenith = rgb(0x4f95e0);
            air.horizon = rgb(0xe4ecf0);
            air.clouds = rgb(0xfafcff);
            air.cloudCover = 0.3f;
            air.fogStart = 120;
            air.fogEnd = 1100;
            return;
        // Fog is left to the venue here: the Egyptian circuit, for one, keeps its 260 to 1900.
        case Sky::Golden:  // the last hour before sunset
            air.sunAngles = {15, 120, 0};
            air.sunlight = rgb(0xffc68a);
            air.skyAmbient = rgb(0x8c98c0);
            air.groundAmbient = rgb(0x8a5c40);
            air.zenith = rgb(0x2a64c0);
            air.horizon = rgb(0xf6c48c);
            air.clouds = rgb(0xffdcb0);
            air.cloudCover = 0.4f;
            return;
        case Sky::Sunset:
            air.sunAngles = {6, 75, 0};
            air.sunlight = rgb(0xff9c62);
            air.skyAmbient = rgb(0x9080b0);
            air.groundAmbient = rgb(0x7a4a3c);
            air.zenith = rgb(0x34418e);
            air.horizon = rgb(0xff9a5a);
            air.clouds = rgb(0xf27a6a);
            air.cloudCover = 0.45f;
            air.fogStart = 180;
            air.fogEnd = 1400;
            return;
        // lampsLit() names this sky and Storm as well. A further dark sky has to be added there,
        // or its lamps stay off.
        case Sky::Dusk:  // the sun is down; the lamps are on
            air.sunAngles = {10, 160, 0};
            air.sunlight = rgb(0xa89ad0);
            air.skyAmbient = rgb(0x6a6ea8);
            air.groundAmbient = rgb(0x5a4a50);
            air.zenith = rgb(0x141a48);
            air.horizon = rgb(0xc0708a);
            air.clouds = rgb(0x5a4a78);
            air.cloudCover = 0.3f;
            air.stars = 0.6f;
            air.fogStart = 160;
            air.fogEnd = 1300;
            return;
        case Sky::Dawn:
            air.sunAngles = {9, 40, 0};
            air.sunlight = rgb(0xffd8c4);
            air.skyAmbient = rgb(0xb0a4cc);
            air.groundAmbient = rgb(0x8a6c66);
            air.zenith = rgb(0x5a7cc4);
            air.horizon = rgb(0xf8c8c0);
            air.clouds = rgb(0xffd4dc);
            air.cloudCover = 0.5f;
            air.fogStart = 140;
            air.fogEnd = 1300;
            return;
        // From the origin, the pyramid at (30, 640) is about 641 away, well past the fog's end at
        // 420, while the one at (-145, -130) is 195 away and still shows faintly.
        case Sky::Sandstorm:  // dust over the sun, and the far pyramids lost in it
            air.sunAngles = {40, -100, 0};
            air.sunlight = rgb(0xf0cc94);
            air.skyAmbient = rgb(0xc4a478);
            air.groundAmbient = rgb(0x9a7450);
            air.zenith = rgb(0xb89462);
            air.horizon = rgb(0xe2b67a);
            air.clouds = rgb(0xd8b484);
            air.cloudCover = 0.9f;
            air.shadowStrength = 0.55f;
            air.fogStart = 25;
            air.fogEnd = 420;
            return;
        // The sun keeps the venue's angles, and weaker shadows with near-full cloud make its
        // direction matter less.
        case Sky::Overcast:
            air.sunlight = rgb(0xd4d8de);
            air.skyAmbient = rgb(0xaab2be);
            air.groundAmbient = rgb(0x7c7670);
            air.zenith = rgb(0x7e8a9a);
            air.horizon = rgb(0xc8ccd0);
            air.clouds = rgb(0xb4bac4);
            air.cloudCover = 0.95f;
            air.shadowStrength = 0.4f;
            air.fogStart = 140;
            air.fogEnd = 1000;
            return;
        case Sky::Storm:  // a wet night in the bowl
            air.sunlight = rgb(0x9aa6c0);
            air.skyAmbient = rgb(0x5c6888);
            air.zenith = rgb(0x06080f);
            air.horizon = rgb(0x1a2234);
            air.clouds = rgb(0x1c2232);
            air.cloudCover = 0.9f;
            // Written out because a venue's sky may have stars, and a case that does not name them
            // lets them stand.
            air.stars = 0;
            air.fogStart = 50;
            air.fogEnd = 650;
            return;
        // Replaces every field that this switch touches except shadowStrength, since the stadium's
        // own sky is one that goes with lit lamps and little of it should remain.
        case Sky::Daylight:  // the bowl with its roof open
            air.sunAngles = {50, -40, 0};
            air.sunlight = rgb(0xfff2dc);
            air.skyAmbient = rgb(0x94aad0);
            air.groundAmbient = rgb(0x5a6a50);
            air.zenith = rgb(0x2f7ae0);
            air.horizon = rgb(0xd2e6f6);
            air.clouds = colours::white;
            air.cloudCover = 0.35f;
            air.stars = 0;
            air.fogStart = 200;
            air.fogEnd = 1500;
            return;
    }
}

// The stadium counts as lit under its own sky, but an event that gives it Daylight turns the lamps
// off. The answer becomes the glow of the start line's material in addSetting().
bool lampsLit(const RaceEvent& event) {
    const Sky sky = event.setting.sky;
    return sky == Sky::Dusk || sky == Sky::Storm || (event.venue == Venue::Stadium && sky == Sky::Own);
}

std::string upper(std::string text) {
    // Taking the letter as unsigned char matters: std::toupper is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return char(std::toupper(letter)); });
    return text;
}

/// Cones on the inside of every bend, for a driver to clip.
void coneApexes(SceneryBuilder& scenery, const TrackLine& line, float tightest, float spacing) {
    // Despite its name, tightest is the widest radius that still gets cones: 70 admits bends with
    // a curvature above 1 / 70, and raising it to 90 brings in gentler ones. The sign of the
    // curvature is also the inner side, and the offset of -0.6 puts the cone on the road.
    for (float distance = 0; distance < line.length(); distance += spacing) {
        const float bend = line.curvatureAt(distance);
        if (std::abs(bend) > 1 / tightest)
            scenery.place(props::trafficCone(), line.edge(distance, sign(bend), -0.6f), distance * 37, 1.3f);
    }
}

/// The black arcs that earlier runs have left, swept from the outside of each bend to its apex and out again.
void layTyreMarks(SceneryBuilder& scenery, const TrackLine& line) {
    constexpr float patch = 1.6f, sweep = 36;
    // Sweeps of 36 start every 30, so neighbours overlap by 6 through a long bend. Curvature is
    // read at the middle of the sweep, where the apex will be, and bends wider than a radius of 60
    // are left bare.
    for (float entry = 0; entry < line.length(); entry += 30) {
        const float bend = line.curvatureAt(entry + sweep / 2);
        if (std::abs(bend) < 1 / 60.f) continue;
        const float reach = line.widthAt(entry) * 0.32f;
        MeshBuilder& mesh = scenery.mesh(line.at(entry).position, Drawn::Trim).paint(rgb(0x2c2d33));
        for (float along = 0; along < sweep; along += patch) {
            // The cosine goes 1, -1, 1 over the sweep, so with the leading minus the car is
            // outside at 0, inside at 18 and outside again at 36. On a road 14 wide it swings 4.48
            // to either side of the middle.
            const float across = -sign(bend) * reach * std::cos(along / sweep * 2 * pi);
            for (const float wheel : {-0.8f, 0.8f})
                markRoad(mesh, line, entry + along, across + wheel, {0.28f, patch * 1.2f});
        }
    }
}

/// Rings of rubber where a car has spun on the spot, `ahead` metres past a line.
void layDonuts(SceneryBuilder& scenery, const TrackLine& line, float ahead) {
    constexpr int patches = 28;
    MeshBuilder& mesh = scenery.mesh(line.at(ahead).position, Drawn::Trim).paint(rgb(0x2c2d33));
    // Both rings reach 6.45 from the middle of the road, as 2.5 + 3.2 + 0.75 and 2.8 + 2.9 + 0.75.
    // A road narrower than 12.9 would not hold them.
    for (const auto [along, across, radius] : {std::array{ahead, -2.5f, 3.2f}, {ahead + 9, 2.8f, 2.9f}}) {
        for (int i = 0; i < patches; ++i) {
            // The number of dabs is fixed, so their gaps grow with the radius: in the first ring
            // they are 0.55 apart on the inner wheel's path and 0.89 on the outer.
            const float turn = 2 * pi * float(i) / patches;
            for (const float wheel : {-0.75f, 0.75f}) {
                markRoad(mesh, line, along + (radius + wheel) * std::sin(turn),
                         across + (radius + wheel) * std::cos(turn), Vec2(0.5f));
            }
        }
    }
}

/// Boards that tell the crowd, and the driver, where the sliding starts.
void driftBoards(SceneryBuilder& scenery, const TrackLine& line, float start) {
    constexpr Colour board = rgb(0xff3d9a);
    // Covers one lap from the start line, so distance can pass line.length(). The loop relies on
    // TrackLine accepting that, as it must for the negative distances used before a start.
    for (float distance = start + 25; distance < start + line.length(); distance += 160) {
        // Looks 40 ahead so that the board suits the coming bend and not the one it stands in. A
        // straight counts as not above zero and gets side 1.
        const float side = line.curvatureAt(distance + 40) > 0 ? -1.f : 1.f;  // on the outside of what comes
        const Pose pose = line.at(distance);
        const Vec3 place = line.edge(distance, side, 6);
        MeshBuilder& mesh = scenery.mesh(place, Drawn::Near);
        const auto frame = mesh.at(place, pose.rotation * euler(0, side * 35, 0));
        for (const float x : {-2.6f, 2.6f}) mesh.paint(rgb(0x3a414d)).block({x, -1, 0.1f}, {0.16f, 4.6f, 0.16f});
        signBoard(mesh, "DRIFT ZONE", {0, 3, 0}, {6.4f, 1.6f}, board);
    }
}

/// Standing water that shines under the lamps, more of it at the edges where the road drains.
void layPuddles(SceneryBuilder& scenery, const TrackLine& line, Random& random) {
    // The step is drawn afresh after each puddle, so the gaps vary between 9 and 22 and the number
    // of puddles is not fixed.
    for (float distance = 0; distance < line.length(); distance += random.range(9, 22)) {
        const float reach = line.widthAt(distance) / 2 - 1.5f;
        // Six in ten lie in the outer part of the road. With a width of 14 the reach is 5.5, so
        // those fall 3.3 to 5.5 from the middle, and the others anywhere between -5.5 and 5.5.
        const float across = random.chance(0.6f)
                                 ? random.pick(std::array{-1.f, 1.f}) * random.range(reach * 0.6f, reach)
                                 : random.range(-reach, reach);
        MeshBuilder& mesh = scenery.mesh(line.at(distance).position, Drawn::Trim);
        mesh.paint({rgb(0x30394a), 1});
        // Three overlapping patches, each moved and sized at random, give the puddle an uneven
        // outline.
        for (int blot = 0; blot < 3; ++blot) {
            const Vec2 size{random.range(1.2f, 3.4f), random.range(1.5f, 4.5f)};
            markRoad(mesh, line, distance + random.range(-1.5f, 1.5f), across + random.range(-0.8f, 0.8f), size);
        }
    }
}

/// Red boards along the lap that tell who is out, each glowing through the rain.
void warningBoards(SceneryBuilder& scenery, const TrackLine& line, float start) {
    constexpr Finish red{.colour = rgb(0xe0202a), .glow = 1};
    int index = 0;
    // Stops 60 short of a full lap, so that the last board does not crowd the start line or the
    // first board beyond it.
    for (float distance = start + 120; distance < start + line.length() - 60; distance += 210) {
        const float side = index++ % 2 == 0 ? -1.f : 1.f;
        const Pose pose = line.at(distance);
        const Vec3 place = line.edge(distance, side, 6.2f);
        MeshBuilder& mesh = scenery.mesh(place, Drawn::Near);
        const auto frame = mesh.at(place, pose.rotation * euler(0, side * 25, 0));
        for (const float x : {-3.2f, 3.2f}) mesh.paint(rgb(0x2c3340)).block({x, -1, 0.1f}, {0.18f, 5.2f, 0.18f});
        mesh.paint(rgb(0x1a1d24)).box({0, 3.4f, 0.1f}, {7.2f, 1.9f, 0.2f});
        // This paint carries over to the lettering and to the two lamps on the posts, so nothing
        // painted in another colour may come between them.
        mesh.paint(red);
        // The board's front face is at z = 0, and the letters sit 0.05 before it so that they are
        // not buried.
        lettering(mesh, "LAST PLACE OUT", {0, 3.4f, -0.05f}, {6.4f, 1.1f});
        for (const float x : {-3.2f, 3.2f}) mesh.ellipsoid({x, 4.45f, 0.1f}, Vec3(0.22f));
    }
}

// Builds what belongs to the event and not to the venue. The road, the land and the crowds are in
// the circuit already, so several events can share one circuit with different starts.
Scenery layStart(const RaceEvent& event, const Circuit& circuit) {
    const TrackLine& line = circuit.line;
    SceneryBuilder scenery = venues::newScenery();
    // An event with no racers still gets a grid of one place.
    trackside::startLine(scenery, line, std::max(event.racers, 1), circuit.livery, event.setting.start,
                         upper(event.title));
    if (event.drift()) {
        layTyreMarks(scenery, line);
        layDonuts(scenery, line, event.setting.start + 14);
        // Lines both edges from 40 before the start to 65 past it, 22 pairs of cones in all, which
        // frames the rings laid from 14 on.
        for (float distance = event.setting.start - 40; distance < event.setting.start + 70; distance += 5) {
            for (const float side : {-1.f, 1.f})
                scenery.place(props::trafficCone(), line.edge(distance, side, -0.6f), distance * 53, 1.3f);
        }
        // A limit of 70 against the 60 used for tyre marks means that a bend with a radius of 65
        // has cones but no marks.
        coneApexes(scenery, line, 70, 7);
        driftBoards(scenery, line, event.setting.start);
    }
    if (event.entry == RaceEvent::Entry::SchoolCar) coneApexes(scenery, line, 90, 10);
    if (event.type == Pelto::RaceType::Elimination) warningBoards(scenery, line, event.setting.start);
    if (event.setting.sky == Sky::Storm) {
        // Seeded by the start's whole-number part, so an event finds its puddles in the same
        // places each time it is built.
        Random random(int(event.setting.start));
        layPuddles(scenery, line, random);
    }
    return scenery.build();
}

// The venue has to come first: the last line changes the Atmosphere found under root and
// dereferences the result without a test, so one must exist by then.
void addSetting(Object& root, const RaceEvent& event, const Circuit& circuit, const Scenery& start) {
    addVenue(root, event.venue, circuit);
    start.addTo(root, makeMaterial({.glow = lampsLit(event) ? 1.f : 0}));
    light(*root.getInChildren<Atmosphere>(Search::All), event.setting.sky);
}

}  // namespace

// The start is cached under sceneName alone. Events that share a name share a start line, and a
// changed setting under the same name does not reach a copy that is already cached.
void addSetting(Object& root, const RaceEvent& event) {
    const Circuit& circuit = circuitAt(event.venue);
    addSetting(root, event, circuit,
               resources::cached(fmt::format("Race/Start/{}", event.sceneName),
                                 [&event, &circuit] { return layStart(event, circuit); }));
}

// Goes round the cache for the start and builds its own circuit, so edits to a layout or an event
// show at once. The circuit is a local and ends with this call.
void addSettingAfresh(Object& root, const RaceEvent& event) {
    const Circuit circuit = buildCircuit(event.venue);
    addSetting(root, event, circuit, layStart(event, circuit));
}

}  // namespace kerb
