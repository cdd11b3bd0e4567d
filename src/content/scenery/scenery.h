// Static scenery, merged by chunk so that a whole town takes a few dozen draw calls.
#pragma once

#include <map>

#include "content/models/mesh_builder.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kerb {

/// A small model that stands on its origin and shows its front towards -z.
struct Prop {
    MeshPtr mesh;
    MeshPtr farMesh;  // none: it is left out in the distance
    Bounds solid;     // empty: one passes through it
    Bounds overhang;  // what cameras keep short of, though all else passes: a crown, a canopy
};

/// When a shape is drawn.
enum class Drawn {
    Always,
    Near,    // only close by
    Far,     // only in the distance, in place of near shapes
    Trim,    // only close by, and without a shadow: windows, lettering, road marks
    Ground,  // always, and without a shadow
};

/// Finished scenery. Keep it in `resources::cached`: copies share their meshes.
struct Scenery {
    struct Chunk {
        MeshPtr near, trim, far;
    };
    struct Solid {
        Pose pose;
        Vec3 size;

        Bounds bounds() const {
            return Bounds::around({}, size).transformed(composeMatrix(pose.position, pose.rotation));
        }
    };

    std::vector<Chunk> chunks;
    MeshPtr backdrop, floor;
    std::vector<Solid> solids;
    std::vector<Solid> overhangs;  // seen by cameras alone
    float nearDistance = 0;

    /// Adds a child "Scenery" with the renderers and colliders. The floor is on the ground layer, and the overhangs
    /// are triggers on their own layer, which nothing meets.
    Object& addTo(Object& parent, MaterialPtr material = {}) const;
};

class SceneryBuilder {
public:
    /// A chunk shows its near shapes while any of it lies within `nearDistance` of the camera.
    explicit SceneryBuilder(float chunkSize = 100, float nearDistance = 110, Vec2 gridOrigin = {});

    /// The mesh of the chunk that holds `where`. Draw into it in the scenery's own coordinates.
    MeshBuilder& mesh(Vec3 where, Drawn drawn = Drawn::Always);
    /// One mesh for what surrounds the place: sea, hills, a skyline. It casts no shadow.
    MeshBuilder& backdrop() { return backdrop_; }
    /// Unseen triangles that wheels and feet rest on.
    MeshBuilder& floor() { return floor_; }
    /// An unseen box, centred on `pose`, that blocks the way.
    void solid(const Pose& pose, Vec3 size);
    /// A box, such as an awning, that only cameras keep out of.
    void overhang(const Pose& pose, Vec3 size);
    void place(const Prop& prop, Vec3 position, float yaw = 0, float scale = 1);

    Scenery build();

private:
    float chunkSize_, nearDistance_;
    Vec2 gridOrigin_;
    std::map<std::pair<int, int>, std::array<MeshBuilder, 5>> chunks_;  // each by `Drawn`
    MeshBuilder backdrop_, floor_;
    std::vector<Scenery::Solid> solids_, overhangs_;
};

/// A builder's meshes for one spot, moved to that spot's frame for as long as this lives.
/// Meanwhile draw and place through it alone.
class Site {
public:
    Site(SceneryBuilder& scenery, Vec3 position, float yaw = 0);

    MeshBuilder &always, &near, &far, &trim, &ground;

    /// A box that stands on `base`.
    void solid(Vec3 base, Vec3 size);
    /// A box that only cameras keep out of, standing on `base` and turned by `turn`.
    void overhang(Vec3 base, Vec3 size, Quat turn = {});
    /// A solid box, seen from everywhere.
    void block(Colour colour, Vec3 base, Vec3 size);
    void place(const Prop& prop, Vec3 position, float yaw = 0, float scale = 1);

private:
    SceneryBuilder& scenery_;
    Pose pose_;
    std::array<MeshBuilder::Frame, 5> frames_;
};

}  // namespace kerb
