#include "engine/nav/nav_agent.h"

#include <deque>

#include "engine/core/run_state.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"

namespace kerb {
namespace {

constexpr float cornerReach = 0.35f;    // metres from a corner at which it counts as rounded
constexpr float maxStray = 2;           // from the path, before a new one is found
constexpr float noticeDistance = 1.2f;  // beyond touching, at which another agent is avoided
constexpr float stepHeight = 0.6f;
constexpr float heldUp = 0.5f;  // of its step that the mesh's edge lets it walk
constexpr float feelerRadius = 0.22f, feelerReach = 0.6f;
constexpr float feelEvery = 0.4f, groundEvery = 0.1f;  // metres walked
constexpr float lookAhead = 0.2f, sideMemory = 0.8f;   // seconds

constexpr int placesPerFrame = 1200;  // of paths searched in slices, by all agents together: about a sixth of a ms

RunLocal<std::vector<Ref<NavAgent>>> crowd;
RunLocal<std::deque<Ref<NavAgent>>> waiting;  // for paths, the one being searched for first

struct Share {
    long frame = -1;
    int places = 0;  // left to this frame
};
RunLocal<Share> searching;

float levelDistance(Vec3 a, Vec3 b) { return length(flattened(a - b)); }

}  // namespace

void NavAgent::onEnable() { crowd->push_back(this); }

void NavAgent::onDisable() {
    std::erase(*crowd, Ref(this));
    clearPath();
    velocity_ = {};
}

void NavAgent::setDestination(Vec3 destination) {
    destination_ = destination;
    // The farther off a destination is, the less its small moves matter to the next few steps.
    const float tolerance = 0.1f + 0.05f * levelDistance(position(), destination);
    if ((!hasPath() && !planning()) || distance(destination, plannedDestination_) > tolerance) plan();
}

void NavAgent::plan() {
    plannedDestination_ = destination_;
    if (!waitsForPaths) return follow(nav::findPath(position(), destination_, preference));
    clearPath();
    planning_ = std::make_unique<NavPathSearch>(position(), destination_, preference);
    waiting->push_back(this);
}

void NavAgent::follow(NavPath path) {
    legStart_ = position();
    corners_ = std::move(path.corners);
    if (corners_.empty()) corners_.push_back(destination_);
    std::ranges::reverse(corners_);
    dropPassedCorners();
    desiredVelocity_ = steer();
}

/// The first in line searches each frame until the frame's share is spent, which one that finishes leaves to the next;
/// the rest stand and wait.
void NavAgent::searchInTurn() {
    std::erase_if(*waiting, [](const Ref<NavAgent>& agent) { return !agent; });
    if (waiting->empty() || waiting->front().get() != this) return;
    if (searching->frame != time::frameCount()) *searching = {time::frameCount(), placesPerFrame};
    if (searching->places <= 0 || !planning_->advance(searching->places)) return;
    waiting->pop_front();
    follow(std::exchange(planning_, {})->path());
}

void NavAgent::clearPath() {
    corners_.clear();
    desiredVelocity_ = detour_ = {};
    if (std::exchange(planning_, {})) std::erase(*waiting, Ref(this));
}

void NavAgent::warp(Vec3 position) {
    object().setPosition(nav::nearestPoint(position, 10).value_or(position));
    clearPath();
    velocity_ = {};
}

float NavAgent::remainingDistance() const {
    float sum = 0;
    Vec3 from = position();
    for (auto corner = corners_.rbegin(); corner != corners_.rend(); from = *corner++)
        sum += levelDistance(from, *corner);
    return sum;
}

void NavAgent::dropPassedCorners() {
    while (corners_.size() > 1) {
        const Vec3 ahead = flattened(corners_.back() - position());
        if (length(ahead) > cornerReach && dot(ahead, corners_.back() - legStart_) >= 0) return;
        legStart_ = corners_.back();
        corners_.pop_back();
    }
}

Vec3 NavAgent::steer() const {
    const float left = remainingDistance() - stoppingDistance;
    if (stopped || left <= 0) return {};
    const Vec3 heading = normalised(flattened(corners_.back() - position()));
    // The speed from which it can still stop in time, and a little more so that it does get there.
    const float pace = std::min(speed, std::sqrt(acceleration * left) + 0.2f);
    return (detour_ != Vec3() ? detour_ : normalised(heading + sidestep(heading))) * pace;
}

Vec3 NavAgent::sidestep(Vec3 heading) const {
    const Vec3 right = cross(axis::up, heading);
    const Vec3 here = position();
    Vec3 push;
    for (const Ref<NavAgent>& other : *crowd) {
        if (!other || other.get() == this) continue;
        const Vec3 offset = flattened(other->position() - here);
        const float touching = radius + other->radius;
        if (lengthSquared(offset) >= square(touching + noticeDistance) || dot(offset, heading) < 0) continue;
        const float closeness = 1 - (length(offset) - touching) / noticeDistance;
        // Two that meet head-on both keep right.
        push += right * (dot(offset, right) > 0.05f ? -closeness : closeness);
    }
    return clampLength(push, 1.2f);
}

void NavAgent::feelAhead() {
    // One that is held up gets no further, so it cannot wait until it has walked on.
    const bool due = levelDistance(position(), feltAt_) >= feelEvery || time::now() > feltWhen_ + sideMemory;
    if (obstacleLayers.bits == 0 || (detour_ == Vec3() && !due)) return;
    feltAt_ = position(), feltWhen_ = time::now();
    detour_ = {};

    const Vec3 heading = normalised(flattened(corners_.back() - position()));
    const float reach = std::min(feelerReach + speed * lookAhead, remainingDistance());
    if (heading == Vec3()) return;
    const auto wall =
        physics::sphereCast(position() + axis::up * stepHeight, feelerRadius, heading, reach, {obstacleLayers});
    if (!wall) return;
    // It keeps to the way round that it chose, or it would dither in front of a long side.
    const Vec3 along = normalised(cross(axis::up, wall->normal));
    if (time::now() >= keepsSideUntil_) detourSide_ = dot(along, heading) < 0 ? -1 : 1;
    keepsSideUntil_ = time::now() + sideMemory;
    detour_ = along * detourSide_;
}

void NavAgent::onFrame() {
    if (planning()) searchInTurn();
    if (hasPath()) {
        const Vec3 leg = flattened(corners_.back() - legStart_), gone = flattened(position() - legStart_);
        const Vec3 onLeg = leg * clamp01(dot(gone, leg) / std::max(lengthSquared(leg), 1e-6f));
        if (distance(gone, onLeg) > maxStray) plan();
    }
    if (hasPath()) {
        dropPassedCorners();
        feelAhead();
    }
    desiredVelocity_ = steer();
    velocity_ = moveTowards(velocity_, desiredVelocity_, acceleration * time::delta());
    if (velocity_ == Vec3()) return;
    if (movesObject) moveObject();
    if (turnsObject) {
        object().setRotation(rotateTowards(rotation(), euler(0, headingOf(velocity_), 0), turnSpeed * time::delta()));
    }
}

void NavAgent::moveObject() {
    const Vec3 here = position();
    const float stride = length(flattened(velocity_)) * time::delta();
    Vec3 next = nav::slide(here, here + velocity_ * time::delta());
    // Pressed against the mesh's edge, say where others pushed it onto the inside of a corner, it walks along the
    // edge at its pace, towards its next corner: sliding leaves it only the sliver of its step that runs along the
    // edge, which shrinks to nothing as it nears the end of the edge that it has to get round.
    const Vec3 slid = flattened(next - here);
    if (length(slid) < stride * heldUp && length(slid) > 1e-5f && dot(slid, velocity_) > 0) {
        const bool back = hasPath() && dot(slid, corners_.back() - here) < 0;
        next = nav::slide(here, here + slid * ((back ? -stride : stride) / length(slid)));
    }
    const Filter ground{.layers = groundLayers, .ignore = object()};
    if (distance(withY(next, position().y), groundedAt_) < groundEvery) {
        next.y = groundedAt_.y;
    } else if (const auto hit = physics::raycast(next + axis::up * stepHeight, axis::down, 2 * stepHeight, ground)) {
        next = groundedAt_ = hit->point;
    }
    object().setPosition(next);
}

}  // namespace kerb
