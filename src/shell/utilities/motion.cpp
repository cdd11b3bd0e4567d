/*
 * Scrolls textures, bends the view and places objects from values worked out afresh on each call,
 * after giving a scrolled renderer a material of its own.
 */
#include "shell/utilities/motion.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace kerb {

MaterialPtr ownMaterial(Object& rendered) {
    MaterialPtr& material = rendered.get<MeshRenderer>()->material;
    return material = makeMaterial(material ? *material : Material());
}

void TextureScroller::onStart() { material_ = ownMaterial(object()); }

void TextureScroller::onFrame() {
    // Taken from the total time, not added up: at a speed of 0.5, 3 s gives an offset of 1.5.
    if (material_) material_->uvOffset = direction_ * time::now() * scrollSpeed;
}

void WorldCurver::onFrame() {
    if (const Ref<Atmosphere> air = Atmosphere::current()) air->curvature = curveStrength / 100;
}

void Positioner::GetChilds() {
    if (Objects.empty()) Objects.emplace_back();
    Objects.front() = Container->child(0);
}

void Positioner::PositionThem() {
    for (int place = 0; const Ref<Object>& item : Objects) item->setPosition({0, 0, spacing * place++});
}

}  // namespace kerb
