/*
 * Renders the scene a second time through a camera of its own and hands the texture to the
 * material of the mesh beside it. Each late frame makes whatever is missing, copies the main
 * camera's settings, and sets the mirror plane from this object's pose.
 */
#include "race/framework/cameras/reflection.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "kits/layers.h"

namespace kerb::Pelto {
namespace {

constexpr int smallestTexture = 256;  // pixels; each quality doubles it

}  // namespace

void Reflection::onLateFrame() {
    const Ref<MeshRenderer> surface = get<MeshRenderer>();
    const Ref<Camera> viewer = Camera::main();
    if (!surface || !surface->material || !viewer) return;
    CreateMirrorObjects();
    UpdateCameraModes(*viewer);
    surface->material->reflection = m_ReflectionTexture;
}

void Reflection::CreateMirrorObjects() {
    // Low gives 256 pixels, Medium 512 and High 1024; a changed quality replaces the texture on
    // the next frame.
    const int size = smallestTexture << int(reflectionQuality);
    if (!m_ReflectionTexture || m_ReflectionTexture->width != size) m_ReflectionTexture = renderTarget(size, size);
    if (!reflectionCamera_) reflectionCamera_ = Object::create("Mirror Refl Camera").add<Camera>();
    reflectionCamera_->target = m_ReflectionTexture;
}

void Reflection::UpdateCameraModes(const Camera& source) {
    // As the viewer's child it keeps up even when the viewer moves later in this frame.
    Camera& mirror = *reflectionCamera_;
    // The parent changes only when another camera has become the main one.
    if (mirror.object().parent().get() != &source.object()) mirror.object().setParent(source.object(), Keep::LocalPose);
    mirror.clear = source.clear;
    mirror.background = source.background;
    mirror.nearClip = source.nearClip;
    mirror.farClip = source.farClip;
    mirror.fieldOfView = source.fieldOfView;
    mirror.shadows = false;
    mirror.sees = m_ReflectLayers.without({layers::water, layers::minimap});
    const Vec3 normal = object().up();
    // The plane holds the points where dot(normal, point) + w is 0. For a level mirror at height
    // 3, w is -3.02, so the plane lies 0.02 above the surface.
    mirror.reflectionPlane = Vec4(normal, -dot(normal, position()) - m_ClipPlaneOffset);
}

void Reflection::onDisable() {
    // The camera hangs under the viewer, not under this object, so it has to be destroyed by hand.
    // Emptying the reference lets the next late frame build a new one.
    if (reflectionCamera_) std::exchange(reflectionCamera_, {})->object().destroy();
    if (const auto surface = get<MeshRenderer>(); surface && surface->material) surface->material->reflection = nullptr;
    m_ReflectionTexture = nullptr;
}

}  // namespace kerb::Pelto
