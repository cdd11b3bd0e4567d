/*
 * Turns one view's renderers and sprite sources into ordered draw batches, all within the
 * constructor. Renderers are culled by layer, range and sight, and one may end up among the shadow
 * casters, in the picture's own lists, or in both. Casters and solids are regrouped so that like
 * ones share a batch, while blended things keep their strict order and merge with a neighbour at
 * most. Batches point into shared instance and sprite arrays, so the lists are filled one after
 * another.
 */
#include "engine/render/gl/draw_list.h"

#include "engine/render/frustum.h"

namespace kerb::gl {
namespace {

constexpr float smallestCaster = 4;  // texels of the shadow map across
constexpr float groundBelow = 10;    // metres under the camera or a caster that the ground may lie
// These offsets split the sort keys into bands: ordinary solids by their distance, ground around
// 10000, decals around 100000. The bands stay apart only while distances and heights are well
// below 10000.
constexpr float groundOrder = 1e4f, decalOrder = 1e5f;

const Material& materialOf(const MeshRenderer& renderer) {
    // One shared object, so that all renderers without a material have the same material address
    // and can be batched together.
    static const Material plain;
    return renderer.material ? *renderer.material : plain;
}

bool seeThrough(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}

/// A camera cannot draw into a texture and read it at once.
bool shows(const Material& material, const TexturePtr& target) {
    return target && (material.texture == target || material.reflection == target);
}

/// Near things go first, so that the pixels they hide are never shaded. The ground is near, yet hides nothing:
/// it follows them, uppermost layer first. Decals need what they lie on to be there.
float solidOrder(const Material& material, const Bounds& bounds, float away) {
    if (material.decal) return decalOrder + bounds.max.y;
    const Vec3 size = bounds.size();
    // Flat means a height under a twentieth of the longer side: a slab 100 m wide is ground at 4 m
    // thick (80 < 100) but not at 5 m.
    const bool ground = size.y * 20 < std::max(size.x, size.z);
    return ground ? groundOrder - bounds.max.y : away + length(size) / 4;
}

/// Far things go first, after the decals that lie under them all.
float translucentOrder(const Material& material, const Bounds& bounds, Vec3 eye) {
    // Keys sort ascending: a thing 50 m away gets -50 and precedes one at 10 m with -10, while a
    // decal at height 2 gets -99998 and precedes both.
    return material.decal ? bounds.max.y - decalOrder : -distance(bounds.centre(), eye);
}

auto likeness(const Batch& batch) {
    // Meshes and materials compare by address. Shadow and lamp flags are left out because append
    // merges them.
    return std::tuple(batch.mesh ? batch.mesh->get() : nullptr, batch.material, batch.mirrored);
}

}  // namespace

DrawList::DrawList(const View& view, std::span<MeshRenderer* const> renderers, std::span<SpriteSource* const> sources,
                   std::vector<Lamp> chosenLamps)
    : instances(1), lamps(std::move(chosenLamps)) {  // the first instance is the sprites'
    const Frustum sight(view.worldToClip), shadowZone(view.shadows.worldToClip);
    const Vec3 eye = view.eye.position;
    // A shadow matters only if it falls in sight: somewhere along the sun's rays from its caster to the ground.
    const Vec3 sunRay = euler(view.air.sunAngles) * axis::forward;
    const auto shadowInSight = [&](Bounds bounds) {
        // With a top at 12, a bottom at 2 and the eye at 5, the drop is 12 - 2 + 10 = 20 m. The
        // 0.1 below keeps a sun at or under the horizon from stretching the shadow without limit.
        const float drop = bounds.max.y - std::min(bounds.min.y, eye.y) + groundBelow;
        const Vec3 cast = sunRay * (drop / std::max(-sunRay.y, 0.1f));
        bounds.include({bounds.min + cast, bounds.max + cast});
        return sight.touches(bounds);
    };

    std::vector<Item> casting, opaque, blended;
    for (const MeshRenderer* renderer : renderers) {
        if (!view.camera.sees.has(renderer->object().layer())) continue;
        if (renderer->onlyWhileGlowing && renderer->glow <= 0) continue;
        const Bounds bounds = renderer->bounds();
        if (bounds.empty()) continue;
        const float away = distance(bounds.closestPoint(eye), eye), span = length(bounds.size());
        const float seemsAway = away / view.camera.magnification;
        // The range includes its near end and excludes its far end, so two levels of detail that
        // meet at one distance are never both drawn there.
        if (seemsAway < renderer->minDistance || seemsAway >= renderer->maxDistance) continue;

        const Material& material = materialOf(*renderer);
        const bool inZone = view.shadows && shadowZone.touches(bounds);
        const bool casts = inZone && renderer->castsShadow && !seeThrough(material) && !material.decal &&
                           span > smallestCaster * view.shadows.texel && span <= view.settings.largestCaster &&
                           shadowInSight(bounds);
        const bool seen = sight.touches(bounds) && span * view.pixelsPerMetre(away) >= view.settings.smallestDrawn &&
                          !shows(material, view.camera.target);
        if (!casts && !seen) continue;

        Item item = itemOf(*renderer);
        // The copy is taken before order is set, so casters all keep 0 and stay in the order they
        // were found.
        if (casts) casting.push_back(item);
        if (!seen) continue;
        item.batch.shadowed = inZone && material.lit;
        item.batch.lamps = material.lit ? lampsReaching(bounds) : 0;
        item.batch.order =
            seeThrough(material) ? translucentOrder(material, bounds, eye) : solidOrder(material, bounds, away);
        (seeThrough(material) ? blended : opaque).push_back(item);
    }

    for (const SpriteSource* source : sources) {
        if (!view.camera.sees.has(source->object().layer())) continue;
        const Bounds bounds = source->bounds();
        if (!sight.touches(bounds)) continue;
        // A deque keeps its elements in place as it grows, which the batches' pointers to these
        // materials rely on.
        Material& look = spriteLooks_.emplace_back(source->look());
        blended.push_back(
            {.batch = {.material = &look, .order = translucentOrder(look, bounds, eye) + source->sortBias},
             .source = source});
    }

    gatherAlike(casting, casters);
    gatherAlike(opaque, solid);
    for (const Item* item : inOrder(blended))
        item->source ? appendSprites(*item, view.eye) : append(*item, translucent);
}

std::vector<const DrawList::Item*> DrawList::inOrder(const std::vector<Item>& items) {
    std::vector<const Item*> sorted;
    for (const Item& item : items) sorted.push_back(&item);
    // The address breaks ties by place in the vector, since this sort is not stable by itself. The
    // pointers hold only while the items stay put.
    std::ranges::sort(sorted, {}, [](const Item* item) { return std::pair(item->batch.order, item); });
    return sorted;
}

DrawList::Item DrawList::itemOf(const MeshRenderer& renderer) {
    const auto [mesh, matrix] = renderer.shape();
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const Mat4 rows = glm::transpose(matrix);
    // A negative determinant marks a matrix that turns the mesh inside out. The normal scale is
    // one over each axis's squared length: an axis stretched to 2 gets 1/4, and the floor keeps a
    // flattened axis from dividing by zero.
    return {
        .batch = {.mesh = &mesh,
                  .material = &materialOf(renderer),
                  .indexCount = int(mesh->indices.size()),
                  .mirrored = dot(cross(x, y), z) < 0},
        .instance = {{rows[0], rows[1], rows[2]},
                     renderer.tint,
                     1.f / glm::max(Vec3(dot(x, x), dot(y, y), dot(z, z)), 1e-8f),
                     renderer.glow},
    };
}

unsigned DrawList::lampsReaching(const Bounds& bounds) const {
    unsigned reaching = 0;
    // Lamps 0 and 2 give binary 101. The mask has 32 bits, so the list must hold no more lamps
    // than that.
    for (std::size_t i = 0; i < lamps.size(); ++i) reaching |= unsigned(lamps[i].reach.overlaps(bounds)) << i;
    return reaching;
}

void DrawList::append(const Item& item, std::vector<Batch>& batches) {
    // Only the last batch can grow, because its instances must lie in one unbroken run. Another
    // list's append in between would break that run.
    if (!batches.empty() && likeness(batches.back()) == likeness(item.batch)) {
        Batch& batch = batches.back();
        ++batch.instanceCount;
        batch.shadowed |= item.batch.shadowed;
        batch.lamps |= item.batch.lamps;
    } else {
        batches.emplace_back(item.batch).firstInstance = int(instances.size());
    }
    instances.push_back(item.instance);
}

void DrawList::appendSprites(const Item& item, const Pose& eye) {
    const int first = int(sprites.indices.size());
    item.source->addTriangles(sprites, eye);
    if (int(sprites.indices.size()) == first) return;
    // Every source has its own copy of its material, so these compare by value, unlike likeness. A
    // mesh batch in between starts a new sprite batch, which preserves the back-to-front order.
    if (translucent.empty() || translucent.back().mesh || *translucent.back().material != *item.batch.material) {
        translucent.emplace_back(item.batch).firstIndex = first;
    }
    translucent.back().indexCount = int(sprites.indices.size()) - translucent.back().firstIndex;
}

void DrawList::gatherAlike(const std::vector<Item>& items, std::vector<Batch>& batches) {
    // Each group takes the place of its first member.
    std::map<decltype(likeness(Batch())), std::size_t> groupOf;
    std::vector<std::vector<const Item*>> groups;
    for (const Item* item : inOrder(items)) {
        const auto [known, fresh] = groupOf.try_emplace(likeness(item->batch), groups.size());
        if (fresh) groups.emplace_back();
        groups[known->second].push_back(item);
    }
    for (const auto& group : groups) {
        for (const Item* item : group) append(*item, batches);
    }
}

}  // namespace kerb::gl
