#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kerb {
class Camera;
}

namespace kerb::Pelto {

/// Makes the mesh beside it a flat mirror, facing its object's up. Its material says how strongly it reflects.
class Reflection : public Component {
public:
    enum class ReflectionQuality { Low, Medium, High };

    ReflectionQuality reflectionQuality = ReflectionQuality::Low;
    float m_ClipPlaneOffset = 0.02f;  // metres, so that the mirror's own rim does not show in it
    LayerMask m_ReflectLayers = LayerMask::all();

private:
    void onLateFrame() override;
    void onDisable() override;
    void CreateMirrorObjects();
    void UpdateCameraModes(const Camera& source);

    Ref<Camera> reflectionCamera_;
    TexturePtr m_ReflectionTexture;
};

}  // namespace kerb::Pelto
