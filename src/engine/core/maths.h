// Space is left-handed: x right, y up, z forward. Metres, kilograms, seconds; angles in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace kerb {

// Vectors start at zero, rotations and matrices at identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using glm::cross;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float kmhPerMps = 3.6f;

namespace axis {
inline constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
inline constexpr Vec3 left{-1, 0, 0}, down{0, -1, 0}, back{0, 0, -1};
}  // namespace axis

constexpr float radians(float degrees) { return degrees * (pi / 180); }
constexpr float degrees(float radians) { return radians * (180 / pi); }
constexpr float square(float x) { return x * x; }
/// -1 below zero, otherwise 1.
constexpr float sign(float x) { return x < 0 ? -1.f : 1.f; }
/// Unlike std::clamp this stands crossed bounds: `low` is tested first.
constexpr float clamp(float x, float low, float high) { return x < low ? low : x > high ? high : x; }
constexpr float clamp01(float x) { return clamp(x, 0, 1); }
/// Blends with `t` held to 0..1. glm::mix is the unbounded form.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
/// Where `x` lies between `a` and `b`, held to 0..1.
constexpr float inverseLerp(float a, float b, float x) { return a == b ? 0 : clamp01((x - a) / (b - a)); }
/// Blends along 3t² - 2t³.
constexpr float smoothStep(float a, float b, float t) {
    t = clamp01(t);
    return a + (b - a) * t * t * (3 - 2 * t);
}
constexpr float moveTowards(float from, float to, float maxStep) { return from + clamp(to - from, -maxStep, maxStep); }

/// `x` wrapped into 0..period.
float wrap(float x, float period);
/// A triangle wave that rises from 0 to `peak` and falls back.
float pingPong(float x, float peak);
/// The shortest turn from one angle to another, -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
/// A critically damped spring that arrives in about `smoothTime`; `velocity` is its state.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);
/// The blend factor that closes a gap at `rate` per second, whatever the frame rate.
inline float easeRate(float rate, float deltaTime) { return 1 - std::exp(-rate * deltaTime); }

inline float lengthSquared(Vec3 v) { return dot(v, v); }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 withY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 flattened(Vec3 v) { return withY(v, 0); }
/// Unit length, or zero for a vector too short to have a direction.
Vec2 normalised(Vec2 v);
Vec3 normalised(Vec3 v);
Vec2 clampLength(Vec2 v, float maxLength);
Vec3 clampLength(Vec3 v, float maxLength);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
/// Unsigned, 0..180.
float angleBetween(Vec3 a, Vec3 b);
/// Positive when `to` lies clockwise of `from`, seen from the tip of `about`.
float signedAngle(Vec3 from, Vec3 to, Vec3 about = axis::up);
/// The yaw that faces along `direction`.
float headingOf(Vec3 direction);
bool isFinite(Vec3 v);

/// Roll (z), then pitch (x), then yaw (y). Positive yaw turns right, positive pitch looks down.
Quat euler(Vec3 angles);
inline Quat euler(float pitch, float yaw, float roll) { return euler({pitch, yaw, roll}); }
/// The angles of `euler`, each in 0..360.
Vec3 anglesOf(Quat rotation);
Quat angleAxis(float angle, Vec3 about);
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Quat rotationBetween(Vec3 from, Vec3 to);
/// By the shortest way, with `t` held to 0..1.
Quat slerp(Quat a, Quat b, float t);
Quat rotateTowards(Quat from, Quat to, float maxAngle);
float angleBetween(Quat a, Quat b);
bool isFinite(Quat q);

/// A place and an orientation.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 toWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 toLocal(Vec3 world) const { return inverse(rotation) * (world - position); }
    Pose operator*(const Pose& child) const { return {toWorld(child.position), rotation * child.rotation}; }
};

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box; empty until it takes in a point.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    static Bounds around(Vec3 centre, Vec3 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) / 2.f; }
    Vec3 size() const { return max - min; }
    Vec3 closestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool contains(Vec3 point) const { return closestPoint(point) == point; }
    bool overlaps(const Bounds& other) const;
    void include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    void include(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
    Bounds transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 centre() const { return (min + max) / 2.f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect inset(float by) const { return {min + by, max - by}; }
};

}  // namespace kerb
