/*
 * Sprays icons around a spawn point one after another and sends each flying to a target,
 * destroying it when the flight ends.
 */
#include "shell/rewards/animated_object.h"

#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_rect.h"

namespace kerb {

Vec3 Utils::GetRandomVector3(Vec3 a, Vec3 b) {
    return {dice().range(a.x, b.x), dice().range(a.y, b.y), dice().range(a.z, b.z)};
}

void AnimatedObject::Fly(Vec2 destination) {
    constexpr float flight = 1;  // seconds
    UiRect& rect = *get<UiRect>();
    // The flight puts tweens on both the object and its rect, so both are cleared, or older ones
    // would fight the new.
    tween::killAll(object());
    tween::killAll(rect);
    tween::moveOnScreen(rect, destination, flight).ease(Ease::InBack);
    tween::spin(object(), {0, 0, 225}, flight).ease(Ease::InBack);
    tween::scale(object(), Vec3(1), flight).ease(Ease::InBack);
    object().destroy(flight);
}

Routine AnimatedObjectManager::spray() {
    for (int i = 0; i < ObjectCount; ++i) {
        // Only x and y are kept, each drawn between plus and minus SpawnRadious, so the icons
        // start within a square.
        const Vec2 offset(Utils::GetRandomVector3(Vec3(SpawnRadious), Vec3(-SpawnRadious)));
        Object& icon = FlyingObjectPrefab.createUnder(SpawnPointparent);
        icon.get<UiRect>()->setScreenPosition(SpawnPoint->get<UiRect>()->screenPosition() + offset * Canvas::scale());
        icon.get<AnimatedObject>()->Fly(movePoint->get<UiRect>()->screenPosition());
        co_await realSeconds(dice().range(SpawnDelayRange.x, SpawnDelayRange.y));
    }
}

}  // namespace kerb
