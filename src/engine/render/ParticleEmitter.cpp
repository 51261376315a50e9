/*
 * Moves particles in time steps and turns a rate into whole births. Step ages and drops the old
 * ones before it emits, so newborns start at age 0 and find the room just freed. All births go
 * through Emit, which keeps to maxParticles.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

namespace mw {

void ParticleEmitter::Play(Vec3 origin) {
    playing_ = true;
    time_ = 0;
    owed_ = 0;
    Emit(settings.burst, origin);
}

Vec3 ParticleEmitter::RandomInBall() {
    // Points come from a cube, and the first inside the unit ball is kept, which spreads them
    // evenly. About half the tries succeed, so falling back to the centre is rare.
    for (int tries = 0; tries < 8; ++tries) {
        const Vec3 v(Random(), Random(), Random());
        if (glm::dot(v, v) <= 1) return v;
    }
    return Vec3(0);
}

void ParticleEmitter::Emit(int count, Vec3 origin) {
    // With 195 alive and a limit of 200, a burst of 20 adds 5. Room is negative if the limit was
    // lowered, and then none are added.
    const auto room = static_cast<int>(std::max(settings.maxParticles, 0)) - static_cast<int>(particles_.size());
    for (int i = 0; i < std::min(count, room); ++i) {
        const Vec3 position = origin + RandomInBall() * settings.radius;
        particles_.push_back({position, settings.velocity + RandomInBall() * settings.spread, 0});
    }
}

void ParticleEmitter::Step(float seconds, Vec3 origin) {
    if (seconds <= 0) return;
    const float lifetime = std::max(settings.lifetime, 0.001f);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += settings.gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [lifetime](const Particle& p) { return p.age >= lifetime; });
    if (!playing_) return;

    const float duration = std::max(settings.duration, 0.001f);
    float emitting = seconds;
    // The last step emits only for the time left: at 0.9 of a duration of 1, a step of 0.25 emits
    // for 0.1.
    if (!settings.loop && time_ + seconds >= duration) {
        emitting = std::max(duration - time_, 0.0f);
        playing_ = false;
    }
    time_ = settings.loop ? std::fmod(time_ + seconds, duration) : time_ + seconds;
    owed_ += std::max(settings.rate, 0.0f) * emitting;
    // A rate of 10 with steps of 0.25 owes 2.5: two are born and 0.5 carries over, so the next
    // step makes three. Births refused for lack of room are not owed again.
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    Emit(count, origin);
}

float ParticleEmitter::Size(const Particle& particle) const {
    const float t = std::clamp(particle.age / std::max(settings.lifetime, 0.001f), 0.0f, 1.0f);
    return settings.startSize + (settings.endSize - settings.startSize) * t;
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / std::max(settings.lifetime, 0.001f), 0.0f, 1.0f);
    return Mix(settings.startColor, settings.endColor, t);
}

}  // namespace mw
