#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Ref.h"

namespace mw {
class ParticleSystem;
}  // namespace mw

// Plays the particle effects the quests ask for at a point: rain, sparkles, puffs, stars, smoke and a dark wisp.
// Sparkle and puff grow and shrink over the requested time; the others show for three seconds.
namespace Vornhollow {

class ParticlesMediator : public DefaultMediator {
public:
    static constexpr float TIMED_SECONDS = 3;
    static constexpr float ANIMATED_SCALE = 15;
    static constexpr float TIMED_SCALE = 5;

    mw::Ref<mw::ParticleSystem> particlesRain;
    mw::Ref<mw::ParticleSystem> particlesStarFogGreen;
    mw::Ref<mw::ParticleSystem> particlesSparcleBlue;
    mw::Ref<mw::ParticleSystem> particlesMagicAuraBlue;
    mw::Ref<mw::ParticleSystem> particlesSoftPortalBlue;
    mw::Ref<mw::ParticleSystem> particlesStarStream;
    mw::Ref<mw::ParticleSystem> particlesStunnedCircledStars;
    mw::Ref<mw::ParticleSystem> particlesSmokeExplosion;
    mw::Ref<mw::ParticleSystem> particlesSoulPoisonDeath;

    std::string_view TypeName() const override { return "ParticlesMediator"; }

    void OnStartUpMediator(bool start) override;
    /// Carries a std::shared_ptr<ParticleData>.
    void OnShowParticles(const EventData& ed);
    void Play(const ParticleData& pd);

    BOOST_DESCRIBE_CLASS(ParticlesMediator, (DefaultMediator),
                         (particlesRain, particlesStarFogGreen, particlesSparcleBlue, particlesMagicAuraBlue,
                          particlesSoftPortalBlue, particlesStarStream, particlesStunnedCircledStars,
                          particlesSmokeExplosion, particlesSoulPoisonDeath),
                         (), ())

protected:
    void Awake() override;

private:
    void PlayRain(const ParticleData& pd);
    void PlayAnimated(mw::ParticleSystem& system, const ParticleData& pd);
    void PlayTimed(mw::ParticleSystem& system, const ParticleData& pd);
};

}  // namespace Vornhollow
