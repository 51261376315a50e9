#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace mw {

/// How particles are born and age.
struct ParticleSettings {
    /// Particles a second while playing; `burst` more come at once when play begins.
    float rate = 10;
    int burst = 0;
    /// Seconds of emitting; with `loop` it starts over.
    float duration = 1;
    bool loop = true;
    float lifetime = 1;
    /// Starting velocity, plus a random part of up to `spread` in any direction.
    Vec3 velocity{0, 1, 0};
    float spread = 0.5f;
    /// Starting positions are spread up to this far from the emitter.
    float radius = 0;
    Vec3 gravity{0, -2, 0};
    /// Size and colour go from start to end over each particle's life.
    float startSize = 0.5f;
    float endSize = 0.5f;
    Color startColor;
    Color endColor = kWhite.WithAlpha(0);
    int maxParticles = 200;
};

/// A simple particle system on the CPU: emits, moves and ages particles in world space, one step per frame.
class ParticleEmitter {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
    };

    explicit ParticleEmitter(std::uint32_t seed = 1) : random_(seed) {}

    ParticleSettings settings;

    /// Starts emitting from the beginning of the duration, with the burst.
    void Play(Vec3 origin);
    /// Stops emitting; living particles finish their lives.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count, Vec3 origin);
    /// Ages and moves every particle by `seconds`, drops the dead, and emits from `origin` while playing.
    void Step(float seconds, Vec3 origin);

    bool playing() const { return playing_; }
    /// Playing, or with particles still alive.
    bool alive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    float Size(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

private:
    float Random() { return std::uniform_real_distribution<float>(-1, 1)(random_); }
    Vec3 RandomInBall();

    std::minstd_rand random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float owed_ = 0;  // fractions of a particle carried to the next step
};

}  // namespace mw
