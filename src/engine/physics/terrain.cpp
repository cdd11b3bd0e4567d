/*
 * Reports the ground layers at a world point by having the painter fill zeroed weights, if the
 * point is within the area.
 */
#include "engine/physics/terrain.h"

namespace kerb {

Ref<Terrain> Terrain::active() { return latest_ && latest_->live() ? latest_ : nullptr; }

std::vector<float> Terrain::weightsAt(Vec3 point) const {
    const Vec3 local = point - position();
    if (!paint || !area.contains({local.x, local.z})) return {};
    std::vector<float> weights(layers.size());
    paint(point, weights);
    return weights;
}

int Terrain::mainLayerAt(Vec3 point) const {
    const std::vector<float> weights = weightsAt(point);
    // Without weights, max_element returns begin(), hence 0.
    return int(std::ranges::max_element(weights) - weights.begin());
}

}  // namespace kerb
