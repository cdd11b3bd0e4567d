#pragma once

#include <deque>
#include <span>

#include "engine/render/gl/lamps.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_source.h"

namespace kerb::gl {

/// What the shaders are told of one copy of a mesh.
struct Instance {
    std::array<Vec4, 3> rows{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
    Colour tint;
    Vec3 normalScale{1};  // undoes what an uneven scale does to normals
    float glow = 1;
};

/// One draw call.
struct Batch {
    const MeshPtr* mesh = nullptr;  // none: the list's sprites
    const Material* material = nullptr;
    int firstIndex = 0, indexCount = 0;
    int firstInstance = 0, instanceCount = 1;
    bool mirrored = false;
    bool shadowed = false;  // within the shadow zone
    unsigned lamps = 0;     // a bit for each of the list's lamps that reaches it
    float order = 0;
};

/// All that one view draws: culled, sorted and gathered into as few calls as may be. It lasts for one draw.
class DrawList {
public:
    std::vector<Batch> casters, solid, translucent;
    std::vector<Instance> instances;
    Mesh sprites;
    std::vector<Lamp> lamps;

    DrawList(const View& view, std::span<MeshRenderer* const> renderers, std::span<SpriteSource* const> sources,
             std::vector<Lamp> lamps);

private:
    /// A renderer or a sprite source that is in sight.
    struct Item {
        Batch batch;
        Instance instance;
        const SpriteSource* source = nullptr;
    };

    static Item itemOf(const MeshRenderer& renderer);
    static std::vector<const Item*> inOrder(const std::vector<Item>& items);
    unsigned lampsReaching(const Bounds& bounds) const;
    void append(const Item& item, std::vector<Batch>& batches);
    void appendSprites(const Item& item, const Pose& eye);
    void gatherAlike(const std::vector<Item>& items, std::vector<Batch>& batches);

    std::deque<Material> spriteLooks_;
};

}  // namespace kerb::gl
