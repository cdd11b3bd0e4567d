// Turns a row of the table into meshes, and those into objects.
#include <fmt/format.h>

#include <unordered_map>

#include "content/models/vehicles/kit.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"

namespace kerb::fleet {
namespace {

constexpr float farDistance = 45;         // m; beyond it traffic is one coarse mesh
constexpr float spareWheelWidth = 0.76f;  // as a share of its radius

/// The finished meshes of a kit, each about its pivot.
struct Meshes {
    // A part that is listed here has something to draw and, `DoorGlass` apart, an entry in
    // `pivots`.
    std::map<Part, MeshPtr> parts;
    std::map<Part, Pose> pivots;
    MeshPtr wheel;
    std::vector<Vec3> hubs;
    Points points;
};

/// Shares equal vertices, which keeps panels smooth when a dent has their normals worked out again.
MeshPtr welded(MeshPtr mesh) {
    // The keys below are views into this array, so it must stay put and unchanged until the loop
    // ends.
    const std::vector<Vertex> loose = std::exchange(mesh->vertices, {});
    std::unordered_map<std::string_view, std::uint32_t> places;
    for (std::uint32_t& index : mesh->indices) {
        // Compares whole vertices byte by byte: the same position with another normal or colour
        // stays separate, which keeps hard edges hard. If vertices 3 and 4 of six repeat 0 and 2,
        // the indices 0 1 2 3 4 5 become 0 1 2 0 2 3 and four vertices remain.
        const std::string_view bytes(reinterpret_cast<const char*>(&loose[index]), sizeof(Vertex));
        const auto [place, isNew] = places.try_emplace(bytes, std::uint32_t(mesh->vertices.size()));
        if (isNew) mesh->vertices.push_back(loose[index]);
        index = place->second;
    }
    mesh->vertices.shrink_to_fit();
    mesh->changed();
    return mesh;
}

void draw(Kit& kit) {
    switch (kit.design.style) {
        case Style::Formula: return drawFormulaCar(kit);
        case Style::SportBike:
        case Style::Cruiser: return drawMotorbike(kit);
        case Style::Quad: return drawQuad(kit);
        case Style::Helicopter: return drawHelicopter(kit);
        default: return drawCar(kit);
    }
}

const Meshes& meshesOf(const Vehicle& vehicle, Grain grain, bool seeThrough = false) {
    // The key holds the name but not the design, so two vehicles must not share a name.
    return resources::cached(fmt::format("fleet/{}/{}/{}", vehicle.name, int(grain), seeThrough), [&] {
        Kit kit{*vehicle.design, coachworkOf(vehicle.design->style).chassis, grain,
                fmt::format("KB {:.0f}", vehicle.topSpeed), seeThrough};
        // Has to run first, as the pivots, hubs and points are copied from the kit it fills.
        draw(kit);
        Meshes meshes{{}, kit.pivots, {}, kit.hubs, kit.points};
        for (auto& [part, drawn] : kit.parts) {
            // Merely asking a kit for a part creates it, so some may have nothing in them.
            if (drawn.empty()) continue;
            // Door glass swings about the door's pivot. For a part without a pivot the lookup adds
            // one at the origin, and `mergedMesh` counts on finding it.
            const Pose pivot = meshes.pivots[part == Part::DoorGlass ? Part::Door : part];
            MeshBuilder mesh;
            // The inverse of the pivot's pose. A steering wheel drawn round (0, 0.62, 0.38) is
            // moved by (0, -0.62, -0.38), so its centre becomes the origin and it turns on the
            // spot.
            const auto aboutPivot = mesh.at(pivot.toLocal({}), inverse(pivot.rotation));
            meshes.parts[part] = welded(mesh.add(*drawn.build()).build());
        }
        if (!kit.hubs.empty()) {
            // Bodywork hides the inner side of other cars' wheels, so those get one face.
            // Motorbikes get two at every grain, and the rest of the open ones only when fine.
            const bool inTheOpen = vehicle.kind != Kind::Car || kit.design.style == Style::Formula;
            const bool twoFaced = vehicle.kind == Kind::Motorbike || (inTheOpen && kit.fine());
            meshes.wheel = drawWheel(kit.design.rim, kit.chassis.wheelRadius, kit.chassis.tyreWidth, grain, twoFaced);
        }
        return meshes;
    });
}

/// The one wheel mesh is turned round for the left side, so that all of them draw in one call.
Quat facingOut(Vec3 hub) { return euler(0, hub.x < 0 ? 180 : 0, 0); }

MeshPtr mergedMesh(const Vehicle& vehicle, Grain grain) {
    return resources::cached(fmt::format("fleet/{}/{}/merged", vehicle.name, int(grain)), [&] {
        // Asks for dark glass, which `addGlass` puts into the shell or door. One opaque mesh can
        // then hold it all, and no `DoorGlass` turns up without a pivot.
        const Meshes& meshes = meshesOf(vehicle, grain);
        MeshBuilder merged;
        for (const auto& [part, mesh] : meshes.parts) {
            // Relies on the lamps coming last in `Part`. Their meshes are the lit lenses, which
            // would otherwise shine all the time; the unlit ones are in the shell.
            if (part >= Part::HeadLamps) continue;
            const auto placed = merged.at(meshes.pivots.at(part).position, meshes.pivots.at(part).rotation);
            merged.add(*mesh);
        }
        for (const Vec3 hub : meshes.hubs) {
            const auto placed = merged.at(hub, facingOut(hub));
            merged.add(*meshes.wheel);
        }
        return merged.build();
    });
}

/// Hangs a vehicle's meshes on objects.
class Assembly {
public:
    Assembly(const Meshes& meshes, Model& model) : meshes_(meshes), model_(model) {}

    // Gives an empty reference if the part has no mesh, and keeps that out of the list that
    // `repaint` walks through.
    Ref<MeshRenderer> panel(Object& object, Part part) {
        const Ref<MeshRenderer> renderer = show(object, part);
        if (renderer) model_.painted.push_back(renderer);
        return renderer;
    }

    /// An object that starts unturned, below a mount that holds its place and tilt.
    Ref<Object> turning(const std::string& name, Part part) {
        // Asks for a pivot, not a mesh: a single-seater's steering has a mesh only when fine, but
        // its object is there at each grain.
        if (!meshes_.pivots.contains(part)) return {};
        const Pose& pivot = meshes_.pivots.at(part);
        Object& object = model_.body->addChild(name + " Mount", pivot.position, pivot.rotation).addChild(name);
        panel(object, part);
        return object;
    }

    void glass(Object& parent, Part part) {
        if (!meshes_.parts.contains(part)) return;
        const Ref<MeshRenderer> renderer = show(parent.addChild("Glass"), part);
        renderer->material = resources::cached("fleet/glass", [] { return makeMaterial({.blend = Blend::Alpha}); });
        renderer->castsShadow = false;
        model_.panes.push_back(renderer);
    }

    Ref<MeshRenderer> lamp(const std::string& name, Part part) {
        if (!meshes_.parts.contains(part)) return {};
        const Ref<MeshRenderer> renderer = show(model_.body->addChild(name), part);
        // Hidden until something raises the glow; until then the unlit lens in the shell is what
        // shows.
        renderer->glow = 0;
        renderer->onlyWhileGlowing = true;
        renderer->castsShadow = false;
        return renderer;
    }

private:
    Ref<MeshRenderer> show(Object& object, Part part) const {
        if (!meshes_.parts.contains(part)) return {};
        return object.add<MeshRenderer>(meshes_.parts.at(part));
    }

    const Meshes& meshes_;
    Model& model_;
};

void addWheels(Object& root, const Meshes& meshes, Model& model) {
    for (const Vec3 hub : meshes.hubs) {
        // A hub on the centre line has no side, so a wheel there is plainly "Front Wheel" or "Rear
        // Wheel".
        const char* side = hub.x == 0 ? "" : hub.x < 0 ? " Left" : " Right";
        Object& wheel = root.addChild(fmt::format("{}{} Wheel", hub.z > 0 ? "Front" : "Rear", side), hub);
        // The half turn for the left side sits on a child, so each wheel object itself starts
        // unturned and they all share the same axes.
        wheel.addChild("Tyre", {}, facingOut(hub)).add<MeshRenderer>(meshes.wheel);
        model.wheels.push_back(wheel);
    }
}

/// Swaps all but the lamps for one mesh in the distance.
void addFarLevel(const Vehicle& vehicle, Model& model) {
    // A copy, taken before the far mesh joins `painted`, which would otherwise be given the near
    // parts' limit. Panels, panes and wheels must be in the model by now.
    std::vector<Ref<MeshRenderer>> near = model.painted;
    near.insert(near.end(), model.panes.begin(), model.panes.end());
    for (const Ref<Object>& wheel : model.wheels) near.push_back(wheel->getInChildren<MeshRenderer>());
    // Distances are to each part's own bounds, so a small part must last a vehicle's length longer than the shell.
    for (const Ref<MeshRenderer>& part : near) part->maxDistance = farDistance + vehicle.size.z;
    // Replaces the limit that the loop has just set. For a vehicle 4 m long, the far mesh appears
    // at 45 m, the shell goes at 45.5 and the other parts at 49, so there is no distance at which
    // nothing is drawn.
    model.shell->maxDistance = farDistance + 0.5f;

    auto& far = model.body->addChild("Far").add<MeshRenderer>(distantMesh(vehicle));
    far.minDistance = farDistance;
    model.painted.push_back(far);
}

const Meshes& meshesOf(const Vehicle& vehicle, Detail detail) {
    // Full detail is fine with clear glass, traffic is medium with dark glass, and anything else
    // is medium with clear glass.
    return meshesOf(vehicle, detail == Detail::Full ? Grain::Fine : Grain::Medium, detail != Detail::Traffic);
}

bool hasFarLevel(const Vehicle& vehicle, Detail detail) {
    return detail != Detail::Full && vehicle.kind != Kind::Helicopter;
}

}  // namespace

void Model::repaint(Colour paint) const {
    for (const Ref<MeshRenderer>& renderer : painted) renderer->tint = paint;
}

// Panels, panes and wheels come first, then the far level that limits them, and the paint last so
// that it reaches the far mesh too.
Model build(Object& root, const Vehicle& vehicle, Detail detail) {
    const Meshes& meshes = meshesOf(vehicle, detail);
    Model model;
    static_cast<Points&>(model) = meshes.points;
    model.body = root.addChild("Body");

    Assembly assembly(meshes, model);
    model.shell = assembly.panel(model.body->addChild("Shell"), Part::Shell);
    assembly.glass(*model.body, Part::Glass);
    if (meshes.parts.contains(Part::Door)) {
        model.door = model.body->addChild("Door", meshes.pivots.at(Part::Door).position);
        assembly.panel(*model.door, Part::Door);
        assembly.glass(*model.door, Part::DoorGlass);
    }
    model.steering = assembly.turning("Steering", Part::Steering);
    model.mainRotor = assembly.turning("Main Rotor", Part::MainRotor);
    model.tailRotor = assembly.turning("Tail Rotor", Part::TailRotor);
    model.headLamps = assembly.lamp("Head Lamps", Part::HeadLamps);
    model.brakeLamps = assembly.lamp("Brake Lamps", Part::BrakeLamps);
    model.reverseLamps = assembly.lamp("Reverse Lamps", Part::ReverseLamps);
    model.leftIndicators = assembly.lamp("Left Indicators", Part::LeftIndicators);
    model.rightIndicators = assembly.lamp("Right Indicators", Part::RightIndicators);
    model.redBeacon = assembly.lamp("Red Beacon", Part::RedBeacon);
    model.blueBeacon = assembly.lamp("Blue Beacon", Part::BlueBeacon);
    addWheels(root, meshes, model);

    if (hasFarLevel(vehicle, detail)) addFarLevel(vehicle, model);
    model.repaint(vehicle.paint);
    return model;
}

// Fills the same cache entries that `build` reads, so that a later `build` need not draw them.
void prepare(const Vehicle& vehicle, Detail detail) {
    meshesOf(vehicle, detail);
    if (hasFarLevel(vehicle, detail)) distantMesh(vehicle);
}

MeshPtr solidMesh(const Vehicle& vehicle) { return mergedMesh(vehicle, Grain::Medium); }

MeshPtr distantMesh(const Vehicle& vehicle) { return mergedMesh(vehicle, Grain::Coarse); }

TexturePtr picture(const Vehicle& vehicle) {
    // The inner function keeps its own copy of the vehicle and does not depend on the caller's.
    return resources::cached(fmt::format("fleet/{}/picture", vehicle.name),
                             [&] { return photograph([vehicle](Object& root) { build(root, vehicle); }); });
}

MeshPtr wheelMesh(Rim rim, float radius) {
    return resources::cached(fmt::format("fleet/wheel/{}/{}", int(rim), radius),
                             [&] { return drawWheel(rim, radius, radius * spareWheelWidth, Grain::Fine, true); });
}

}  // namespace kerb::fleet
