// When particles are born. Where they go and how they look is in particle_sprites.cpp.
#include "engine/render/particles.h"

#include "engine/core/random.h"

namespace kerb {
namespace {

/// A stream of their own, so that a change to an effect never changes how a game goes.
Random& scatter() {
    static RunLocal<Random> stream;
    return *stream;
}

float draw(Spread spread) { return scatter().range(spread.low, spread.high); }

/// Evenly over the cap of a cone round the forward axis.
Vec3 directionWithin(float angle) {
    // Equal steps along the axis cut equal areas from a sphere, so a uniform `ahead` spreads
    // evenly: 60 degrees gives 0.5 to 1.
    const float ahead = scatter().range(std::cos(radians(angle)), 1), turn = scatter().range(0, 2 * pi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(0.f, 1 - square(ahead))), ahead};
}

Ray pointOn(const Mesh& mesh) {
    const std::uint32_t* corners = &mesh.indices[3 * std::size_t(scatter().integer(0, mesh.triangleCount()))];
    const Vertex &a = mesh.vertices[corners[0]], &b = mesh.vertices[corners[1]], &c = mesh.vertices[corners[2]];
    const Vec3 onEdge = lerp(b.position, c.position, scatter().value());
    // The square root makes up for the narrowing towards a: the half nearest to it holds a quarter
    // of the area, and 0.25 becomes 0.5.
    return {lerp(a.position, onEdge, std::sqrt(scatter().value())), a.normal};
}

Ray pointIn(Vec3 area, float coneAngle) {
    const Vec3 share{scatter().value(), scatter().value(), scatter().value()};
    return {(share - 0.5f) * area, directionWithin(coneAngle)};
}

}  // namespace

void ParticleSystem::play() {
    for (const auto& system : object().getAllInChildren<ParticleSystem>()) system->begin();
}

void ParticleSystem::stop() {
    // Ends births only; particles already out live on, as the clock keeps running.
    for (const auto& system : object().getAllInChildren<ParticleSystem>(Search::All)) system->running_ = false;
}

void ParticleSystem::clear() {
    particles_.clear();
    // A last death no later than the clock means that none is alive, which `spawn` and `playing`
    // rely on.
    lastDeath_ = clock_;
}

void ParticleSystem::emit(int count) { spawn(count, 0); }

bool ParticleSystem::playing() const { return live() && (running_ || clock_ < lastDeath_); }

int ParticleSystem::particleCount() const {
    return int(std::ranges::count_if(particles_, [this](const Particle& particle) { return alive(particle); }));
}

void ParticleSystem::onEnable() {
    SpriteSource::onEnable();
    clear();
    running_ = false;
    if (playOnEnable) begin();
}

void ParticleSystem::begin() {
    // Playing a running loop again changes nothing, while a one-shot effect starts over.
    if (running_ && looping) return;
    running_ = burstDue_ = played_ = true;  // the burst waits for the late frame, by when the object is in place
    beganAt_ = clock_;
    lastPosition_.reset();
}

void ParticleSystem::onLateFrame() {
    const float delta = time::delta();
    clock_ += delta;
    if (!running_) {
        if (destroyWhenDone && played_ && clock_ >= lastDeath_) object().destroy();
        return;
    }

    // The burst is used up even if `emitting` is off.
    if (std::exchange(burstDue_, false) && emitting) emit(burst);
    if (emitting && rate > 0) {
        owed_ += rate * delta;
        // At 30 a second and a frame of 0.05 s, 1.5 are owed: one is born and 0.5 waits.
        const int due = int(owed_);
        owed_ -= float(due);
        spawn(due, delta);
        lastPosition_ = position();
    } else {
        // Births that resume later must not be strung out from an old place.
        lastPosition_.reset();
    }
    running_ = looping || clock_ - beganAt_ < duration;
}

void ParticleSystem::shift(Vec3 offset) {
    if (followsObject) return;
    for (Particle& particle : particles_) particle.position += offset;
    // Otherwise the next births would be strung across the offset.
    if (lastPosition_) *lastPosition_ += offset;
}

void ParticleSystem::spawn(int count, float period) {
    if (count <= 0) return;
    // The dead are swept out only when room runs short or none is alive, not at each birth.
    if (int(particles_.size()) + count > maxParticles || clock_ >= lastDeath_) {
        std::erase_if(particles_, [this](const Particle& particle) { return !alive(particle); });
    }
    count = std::min(count, maxParticles - int(particles_.size()));

    // Followers are kept relative to the object; the others are placed in the world at birth.
    const Pose frame = followsObject ? Pose() : object().pose();
    const Vec3 scale = object().scale();
    const Vec3 wayBack = followsObject || period <= 0 ? Vec3(0) : lastPosition_.value_or(position()) - position();
    for (int i = 0; i < count; ++i) {
        // Four births are 0.75, 0.5, 0.25 and 0 of a period old, which spaces them along the
        // object's way since the last frame.
        const float earlier = float(count - 1 - i) / float(count);
        const Ray start = surface && surface->triangleCount() > 0 ? pointOn(*surface) : pointIn(area, coneAngle);
        const Particle& born = particles_.emplace_back(Particle{
            .position = frame.toWorld(start.origin * scale) + wayBack * earlier,
            .velocity = frame.rotation * (start.direction * scale * draw(speed)),
            .bornAt = clock_ - period * earlier,
            .lifetime = draw(lifetime),
            .size = draw(size) * std::abs(scale.x),
            .angle = scatter().range(0, 360),
            .spin = draw(spin),
        });
        lastDeath_ = std::max(lastDeath_, born.bornAt + born.lifetime);
    }
}

}  // namespace kerb
