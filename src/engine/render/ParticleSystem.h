#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Registry.h"
#include "engine/scene/Component.h"

namespace mw {

/// Particles from its object's place, moved on game time and drawn as camera-facing sprites. Plays on its own once
/// enabled when `playOnAwake` is set.
class ParticleSystem : public Component {
public:
    ~ParticleSystem() override;

    ParticleSettings main;
    bool playOnAwake = true;
    /// A picture below the content folder; empty draws soft white dots.
    std::string texture;
    int sortingLayer = 0;
    int sortingOrder = 0;

    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return emitter_.playing(); }
    std::size_t particleCount() const { return emitter_.particles().size(); }

    /// Adds a sprite for every living particle.
    void Describe(std::vector<SpriteDraw>& sprites) const;

    std::string_view TypeName() const override { return "ParticleSystem"; }

    RegistrySlot slot;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Component),
                         (playOnAwake, texture, sortingLayer, sortingOrder, Play, Stop, Clear), (), ())
protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    ParticleEmitter emitter_;
    bool startedOnce_ = false;
};

}  // namespace mw
