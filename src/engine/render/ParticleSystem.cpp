/*
 * Runs an emitter from a game object's position and game time, and turns its particles into
 * sprites. Play, Emit and Update each copy `main` into the emitter first, so edits to it count
 * from the next such call, for living particles too.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace mw {

MW_REGISTER_COMPONENT(ParticleSystem);

ParticleSystem::~ParticleSystem() { RenderWorld::particleSystems().Remove(*this); }

void ParticleSystem::OnEnable() {
    RenderWorld::particleSystems().Add(*this);
    // Fields set after activation still count: play waits for Start the first time.
    if (playOnAwake && startedOnce_) Play();
}

void ParticleSystem::Start() {
    // From now on OnEnable may start play by itself.
    startedOnce_ = true;
    // If Play was already called before Start, playing again would reset the time and add a second
    // burst.
    if (playOnAwake && !emitter_.playing()) Play();
}

void ParticleSystem::OnDisable() {
    RenderWorld::particleSystems().Remove(*this);
    emitter_.Stop();
    // Without this, particles left from before would show up again at the next enable.
    emitter_.Clear();
}

void ParticleSystem::Play() {
    emitter_.settings = main;
    emitter_.Play(transform().position());
}

void ParticleSystem::Stop() { emitter_.Stop(); }
void ParticleSystem::Clear() { emitter_.Clear(); }

void ParticleSystem::Emit(int count) {
    emitter_.settings = main;
    emitter_.Emit(count, transform().position());
}

void ParticleSystem::Update() {
    emitter_.settings = main;
    // The position only places newborns; living particles keep their own course when the object
    // moves.
    emitter_.Step(Time::deltaTime(), transform().position());
}

void ParticleSystem::Describe(std::vector<SpriteDraw>& sprites) const {
    const Texture* picture = nullptr;
    if (!texture.empty()) {
        picture = TextureCache::Get(texture).get();
        // A null picture in a draw stands for the plain dots, so a named texture that yields none
        // skips drawing instead.
        if (picture == nullptr) return;
    }
    const int layer = gameObject().layer();
    for (const ParticleEmitter::Particle& particle : emitter_.particles()) {
        SpriteDraw& draw = sprites.emplace_back();
        draw.texture = picture;
        // Applied to a sprite's corners, this scales first and then moves, so size does not shift
        // the particle's place.
        draw.model = glm::scale(glm::translate(Mat4(1), particle.position), Vec3(emitter_.Size(particle)));
        draw.tint = emitter_.ColorOf(particle);
        draw.sortingLayer = sortingLayer;
        draw.order = sortingOrder;
        draw.layer = layer;
    }
}

}  // namespace mw
