#pragma once

#include "engine/render/sprite_source.h"

namespace kerb {

/// A ribbon through points in the world.
class LineRenderer : public SpriteSource {
public:
    std::vector<Vec3> points;
    float startWidth = 0.1f, endWidth = 0.1f;
    Colour startColour, endColour;
    bool liesFlat = false;  // faces up instead of the camera
    MaterialPtr material;   // none: unlit and translucent. A texture's u runs along it, in metres

    Bounds bounds() const override;
    Material look() const override;
    void addTriangles(Mesh& mesh, const Pose& eye) const override;

protected:
    /// How far point `index` lies from the start's width and colour towards the end's, given its share of the length.
    virtual float progressAt(std::size_t /*index*/, float share) const { return share; }
};

/// A ribbon that its object leaves behind. It starts at the object and ends where it fades.
class TrailRenderer : public LineRenderer {
public:
    float lifetime = 0.5f;  // seconds
    bool emitting = true;

    void clear();

private:
    void onLateFrame() override;
    void onStart() override { clear(); }
    float progressAt(std::size_t index, float share) const override;

    std::vector<float> laidAt_;  // scaled seconds, for each point; the newest is last
};

}  // namespace kerb
