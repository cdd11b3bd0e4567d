#include "kits/minimap/minimap.h"

#include "engine/core/run_state.h"
#include "engine/render/camera.h"

namespace kerb {
namespace {

constexpr float rimInset = 14;  // canvas units
// Degrees. Upright reaches a little past a quarter turn to the left, so that names which run up the screen, as on the
// unturned large map, read from the bottom; and a name turns over only once it is well past the edge.
constexpr float uprightBias = 15, turnOverMargin = 10;
constexpr Colour glyphColour = rgb(0x11151d);

RunLocal<std::vector<Ref<MapIcon>>> liveIcons;

Image& addImage(Object& parent, std::string name, float size) {
    Object& element = parent.addChild(std::move(name));
    element.add<UiRect>().size = Vec2(size);
    return element.add<Image>();
}

/// From the world to canvas units from the middle of the view.
auto projectionOf(const Minimap::View& view) {
    const float unitsPerMetre = view.picture->extent().y / (2 * view.camera->orthographicSize);
    return [=, middle = view.camera->position(), turn = view.picture->object().localRotation()](Vec3 point) {
        return Vec2(turn * Vec3(point.x - middle.x, point.z - middle.z, 0) * unitsPerMetre);
    };
}

void putOn(const Minimap::View& view, Object& element, Vec2 where) {
    if (element.parent() != view.icons) element.setParent(view.icons, Keep::LocalPose);
    element.get<UiRect>()->anchoredPosition = where;
}

}  // namespace

void MapIcon::onEnable() { liveIcons->push_back(this); }

void MapIcon::onDisable() {
    std::erase(*liveIcons, Ref(this));
    if (badge_) std::exchange(badge_, {})->destroy();
}

Object& MapIcon::badge(Object& parent) {
    if (badge_) return *badge_;
    Image& disc = addImage(parent, "Icon", size);
    disc.colour = colour;
    disc.cornerRadius = size;
    if (sprite != Sprite()) {
        Image& glyph = addImage(disc.object(), "Glyph", size * 0.72f);
        glyph.sprite = sprite;
        glyph.colour = sprite.texture ? colours::white : glyphColour;
    }
    badge_ = disc.object();
    return *badge_;
}

void Minimap::ToggleSize() {
    fullScreen_ = !fullScreen_;
    mini.root->setActive(!fullScreen_);
    full.root->setActive(fullScreen_);
    sizeChanged(fullScreen_);
}

void Minimap::onLateFrame() {
    if (target) follow();
    placeIcons(fullScreen_ ? full : mini);
    keepLetteringUpright(fullScreen_ ? full : mini);
}

void Minimap::keepLetteringUpright(const View& view) {
    const Quat turn = view.picture->object().localRotation();
    for (Lettering& names : lettering) {
        const Vec3 up = turn * Vec3(names.up, 0);
        // How far the tops of the letters lean from the top of the screen, anticlockwise.
        const float lean = deltaAngle(uprightBias, degrees(std::atan2(-up.x, up.y)));
        if (std::abs(lean) < 90 - turnOverMargin) names.turnedShows = false;
        if (std::abs(lean) > 90 + turnOverMargin) names.turnedShows = true;
        if (names.asLaid) names.asLaid->setActive(!names.turnedShows);
        if (names.turned) names.turned->setActive(names.turnedShows);
    }
}

void Minimap::follow() {
    mini.camera->object().setPosition(withY(target->position(), mini.camera->position().y));
    const Ref<Camera> eye = Camera::main();
    if (!turnsWithCamera || !eye) return;
    // Taken from the camera's side, which stays level however steeply it looks down.
    mini.picture->object().setLocalAngles({0, 0, headingOf(eye->object().right()) - 90});
}

void Minimap::placeIcons(const View& view) {
    const Vec2 reach = view.picture->extent() / 2.f - rimInset;
    const auto withinRim = [&](Vec2 where) {
        return fullScreen_ ? glm::clamp(where, -reach, reach) : clampLength(where, reach.y);
    };
    const auto project = projectionOf(view);
    for (const Ref<MapIcon>& icon : *liveIcons) {
        const Vec2 where = project(icon->position());
        const bool shown = icon->staysOnRim || withinRim(where) == where;
        if (icon->badge_) icon->badge_->setActive(shown);
        if (shown) putOn(view, icon->badge(*view.icons), withinRim(where));
    }

    const Quat turn = view.picture->object().localRotation();
    if (north && !fullScreen_) north->get<UiRect>()->anchoredPosition = Vec2(turn * axis::up) * (reach.y + rimInset);
    targetArrow->setActive(bool(target));
    if (!target) return;
    putOn(view, *targetArrow, withinRim(project(target->position())));
    targetArrow->setLocalRotation(turn * euler(0, 0, -headingOf(target->forward())));
    const int top = view.icons->childCount() - 1;
    if (targetArrow->siblingIndex() != top) targetArrow->setSiblingIndex(top);
}

}  // namespace kerb
