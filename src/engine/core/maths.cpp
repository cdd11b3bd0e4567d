/*
 * Works out the vector, angle, rotation and box arithmetic of the engine without keeping any
 * state; a spring's velocity belongs to the caller. Directions are normalised through one helper
 * that gives an exact zero vector when there is no direction, and the rotation builders compare
 * against that zero to choose a fallback. Angles are brought into range by wrap, which the turning
 * and easing functions build on.
 */
#include "engine/core/maths.h"

namespace kerb {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class V> V unitOrZero(V v) {
    const float size = length(v);
    return size > shortestDirection ? v / size : V(0);
}

template <class V> V limited(V v, float maxLength) {
    const float size = length(v);
    // The test for a size above zero matters when maxLength is negative: a zero vector would
    // otherwise be divided by its own length.
    return size > maxLength && size > 0 ? v * (maxLength / size) : v;
}

// The exact solution of a critically damped spring over deltaTime, so towards a fixed target two
// half steps land where one whole step does. From 0 to 10 at rest, with smoothTime 1 and deltaTime
// 0.5: omega is 2, decay 0.368, gap -10 and travel -10, giving position 2.64 and velocity 7.36.
template <class V> V springTowards(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const V gap = from - to;
    const V travel = (velocity + omega * gap) * deltaTime;
    velocity = (velocity - omega * travel) * decay;
    return to + (gap + travel) * decay;
}

Vec3 anyPerpendicular(Vec3 unit) { return normalised(cross(std::abs(unit.y) < 0.9f ? axis::up : axis::forward, unit)); }

}  // namespace

float wrap(float x, float period) {
    const float wrapped = x - std::floor(x / period) * period;
    // Minus a billionth in a period of 360 rounds to 360 itself, which is outside the range and
    // becomes 0. So does the NaN that a zero period produces.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;  // rounding can land on either end
}

float pingPong(float x, float peak) { return peak > 0 ? peak - std::abs(wrap(x, 2 * peak) - peak) : 0; }

float deltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20. An exact half turn comes out as 180, not -180.
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) { return lerp(from, from + deltaAngle(from, to), t); }

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return springTowards(from, to, velocity, smoothTime, deltaTime);
}

float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // The target is moved to the equivalent angle nearest `from`, so the result may leave 0..360:
    // going from 350 to 10 it heads for 370.
    return springTowards(from, from + deltaAngle(from, to), velocity, smoothTime, deltaTime);
}

Vec2 normalised(Vec2 v) { return unitOrZero(v); }
Vec3 normalised(Vec3 v) { return unitOrZero(v); }
Vec2 clampLength(Vec2 v, float maxLength) { return limited(v, maxLength); }
Vec3 clampLength(Vec3 v, float maxLength) { return limited(v, maxLength); }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    // Returning `to` itself within reach makes arrival exact, so callers may compare for equality.
    return distance(from, to) <= maxStep ? to : from + limited(to - from, maxStep);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return springTowards(from, to, velocity, smoothTime, deltaTime);
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    normal = normalised(normal);
    return v - normal * dot(v, normal);
}

// atan2 needs no unit vectors and stays accurate near 0 and 180, where acos does not. Adding 0
// turns a dot product of -0 into 0, which would otherwise make the angle with a zero vector 180.
float angleBetween(Vec3 a, Vec3 b) { return degrees(std::atan2(length(cross(a, b)), dot(a, b) + 0.f)); }

float signedAngle(Vec3 from, Vec3 to, Vec3 about) { return angleBetween(from, to) * sign(dot(about, cross(from, to))); }

float headingOf(Vec3 direction) { return degrees(std::atan2(direction.x, direction.z)); }

bool isFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }
bool isFinite(Quat q) { return std::isfinite(q.x + q.y + q.z + q.w); }

Quat angleAxis(float angle, Vec3 about) {
    about = normalised(about);
    return about == Vec3(0) ? Quat() : glm::angleAxis(radians(angle), about);
}

Quat euler(Vec3 angles) {
    return glm::angleAxis(radians(angles.y), axis::up) * glm::angleAxis(radians(angles.x), axis::right) *
           glm::angleAxis(radians(angles.z), axis::forward);
}

Vec3 anglesOf(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where forward ends up, and its level length is the cosine of the pitch.
    // That is never negative, so pitch stays within 90 degrees of level: euler(100, 0, 0) reads
    // back as 80, 180, 180, the same rotation.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    const bool locked = level < 1e-4f;
    const float yaw = locked ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = locked ? 0 : std::atan2(m[0].y, m[1].y);
    return {wrap(degrees(pitch), 360), wrap(degrees(yaw), 360), wrap(degrees(roll), 360)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = normalised(forward);
    if (forward == Vec3(0)) return {};
    // With `up` along `forward` the cross product vanishes, and world right takes over; when
    // `forward` also lies along world right, any perpendicular serves.
    Vec3 right = normalised(cross(up, forward));
    if (right == Vec3(0)) right = normalised(projectOnPlane(axis::right, forward));
    if (right == Vec3(0)) right = anyPerpendicular(forward);
    return glm::quat_cast(glm::mat3(right, cross(forward, right), forward));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    from = normalised(from), to = normalised(to);
    const float cosine = dot(from, to);
    // For opposite directions both 1 + cosine and the cross product vanish, leaving nothing to
    // normalise, so a half turn about any perpendicular is used.
    if (cosine < -0.999999f) return angleAxis(180, anyPerpendicular(from));
    return glm::normalize(Quat(1 + cosine, cross(from, to)));
}

Quat slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, 0..180.
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat rotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = angleBetween(from, to);
    // Equal rotations return here, so the division never meets a zero angle. A negative maxAngle
    // stays at `from`, since slerp holds its factor at 0.
    return angle <= std::max(maxAngle, 0.f) ? to : slerp(from, to, maxAngle / angle);
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::transformed(const Mat4& m) const {
    // An empty box has infinite corners, whose centre would be NaN.
    if (empty()) return {};
    const Vec3 s = size();
    // Absolute columns times the side lengths give the box around the turned box without visiting
    // its corners: 2 by 1 by 4 turned 90 degrees about y becomes 4 by 1 by 2.
    return around(m * Vec4(centre(), 1), glm::abs(m[0]) * s.x + glm::abs(m[1]) * s.y + glm::abs(m[2]) * s.z);
}

}  // namespace kerb
