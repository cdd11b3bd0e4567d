// The four guns at work: their numbers, flashes and sounds.
#include "content/models/mesh_builder.h"
#include "content/models/people/weapons.h"
#include "content/sounds/combat_sounds.h"
#include "content/templates/characters.h"
#include "content/templates/effects.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/scene/resources.h"
#include "kits/projectiles/projectile.h"

namespace kerb::characters {
namespace {

// The rows below fill these fields by position, so reordering them silently changes the guns
// wherever the types still agree.
struct Performance {
    float damage, interval, range, spread;
    int pellets;
    float knockback;
    int magazine;
};

// A gun's slot is its row number, so the rows must stay in slot order. A missing row would still
// compile and leave a gun with all zeros.
constexpr std::array<Performance, weapons::count> performances{{
    {22, 0.11f, 110, 0.9f, 1, 3, 30},
    {220, 1, 300, 0, 1, 6, 5},
    {20, 0.8f, 40, 4, 8, 6.5f, 6},
    {600, 1, 160, 0, 1, 0, 1},
}};

MeshPtr rocketMesh() {
    MeshBuilder mesh;
    // Turns the lathe's upright axis to lie along z, so the rocket is modelled nose first in its
    // direction of flight.
    const MeshBuilder::Frame flying = mesh.at({}, euler(90, 0, 0));
    mesh.paint(rgb(0xb8482c)).lathe({{0.025f, -0.3f}, {0.03f, 0}, {0.066f, 0.09f}, {0.066f, 0.14f}, {0, 0.3f}}, 8);
    // The flame ends at -0.3, exactly where the body's tail begins, so the two meet without a gap.
    return mesh.paint({rgb(0xffd070), 0, 1}).lathe({{0, -0.9f}, {0.09f, -0.45f}, {0, -0.3f}}, 6).build();
}

}  // namespace

Template rocket() {
    return resources::cached("Rocket", [] {
        return Template("Rocket", [](Object& root) {
            // The mesh has a cache entry of its own, so rockets share one mesh however many are in
            // flight.
            root.add<MeshRenderer>(resources::cached("Weapons/Rocket", rocketMesh));
            auto& smoke = root.add<TrailRenderer>();
            smoke.startWidth = 0.15f, smoke.endWidth = 0.6f;
            smoke.startColour = rgb(0xf0e8dc, 0.7f), smoke.endColour = rgb(0xb0b0b0, 0);
            auto& projectile = root.add<Projectile>();
            projectile.blast = {.radius = 6};
            projectile.impact = effects::explosion();
        });
    });
}

Gun& buildGun(Object& root, int slot, Vec3 muzzle) {
    // `at` throws for a slot outside the table, where plain indexing would read past its end.
    const Performance& performance = performances.at(slot);
    auto& gun = root.add<Gun>();
    gun.damage = performance.damage, gun.interval = performance.interval, gun.range = performance.range;
    gun.spread = performance.spread, gun.pellets = performance.pellets, gun.knockback = performance.knockback;
    gun.magazine = performance.magazine;
    gun.hasScope = slot == slots::sniper;
    if (slot == slots::sniper) gun.ammunitionId = Arsenal::sniperAmmunitionId;
    // For other slots `projectile` stays as Gun leaves it.
    if (slot == slots::launcher) gun.projectile = rocket();
    gun.impact = effects::bulletImpact();
    // A default for guns that nobody holds; `addGun` replaces it with the person.
    gun.owner = root;
    gun.muzzle = root.addChild("Muzzle", muzzle);
    // The flash is created beneath the muzzle so that it moves with the gun, which is why the
    // muzzle must be made first.
    gun.flash = effects::muzzleFlash().createUnder(gun.muzzle).get<ParticleSystem>();
    gun.shotSound = sounds::gunshot(slot);
    gun.reloadSound = sounds::reload();
    return gun;
}

Gun& addGun(Animator& person, int slot) {
    // A hand's fingers point down its own frame, and the gun points along them.
    Object& held =
        person.bone(Bone::RightHand).addChild(weapons::nameOf(slot), {0, -person.skeleton().palm, 0}, euler(90, 0, 0));
    // Wears the slot's first skin, so `skins` must have at least one for it.
    held.add<MeshRenderer>(weapons::mesh(slot), weapons::skins(slot).front().material).maxDistance = 80;
    Gun& gun = buildGun(held, slot, weapons::muzzle(slot));
    // Has to follow `buildGun`, which names the gun's own object as the owner.
    gun.owner = person.object();
    person.setBool("Armed", true);
    return gun;
}

}  // namespace kerb::characters
