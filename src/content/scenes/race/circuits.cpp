/*
 * Keeps one recipe for each venue and hands out its circuit or its line, made on first request and
 * cached. buildCircuit runs the same recipe past the cache, and addVenue puts a circuit's scenery,
 * crowds and sky under a root.
 */
#include "content/scenes/race/circuits.h"

#include "content/scenery/track/trackside.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"

namespace kerb {
namespace {

// The line has a key and a maker of its own, so that lineAt need not ask for a whole circuit.
struct Recipe {
    const char* key;
    Circuit (*build)();
    const char* lineKey;
    TrackLine (*line)();
    void (*dress)(Object&);
    bool floodlit = false;
};

// Indexed by the Venue's number, so the rows have to stay in the enum's order.
constexpr Recipe recipes[venueCount] = {
    {"Circuits/Desert", venues::desert, "Circuits/Desert/Line", venues::desertLine, venues::dressDesert},
    {"Circuits/Egyptian", venues::egyptian, "Circuits/Egyptian/Line", venues::egyptianLine, venues::dressEgyptian},
    {"Circuits/Stadium", venues::stadium, "Circuits/Stadium/Line", venues::stadiumLine, venues::dressStadium, true},
};

}  // namespace

Camera& addRaceLens(Object& mount, int depth, float fieldOfView) {
    auto& camera = mount.add<Camera>();
    camera.depth = depth;
    camera.fieldOfView = fieldOfView;
    camera.farClip = raceViewDistance;
    camera.sees = layers::visible;
    return camera;
}

SceneryBuilder venues::newScenery() { return SceneryBuilder(130, 150, {-65, -65}); }

const Circuit& circuitAt(Venue venue) {
    const Recipe& recipe = recipes[int(venue)];
    return resources::cached(recipe.key, recipe.build);
}

const TrackLine& lineAt(Venue venue) {
    const Recipe& recipe = recipes[int(venue)];
    return resources::cached(recipe.lineKey, recipe.line);
}

Circuit buildCircuit(Venue venue) { return recipes[int(venue)].build(); }

void addVenue(Object& root, Venue venue, const Circuit& circuit) {
    const Recipe& recipe = recipes[int(venue)];
    // The stadium is the floodlit one, so its scenery gets a glow of 1 and the others' 0.
    circuit.scenery.addTo(root, makeMaterial({.glow = recipe.floodlit ? 1.f : 0}));
    root.addChild("Crowds").add<MeshRenderer>(circuit.crowds, trackside::crowdMaterial()).castsShadow = false;
    recipe.dress(root);
}

}  // namespace kerb
