/*
 * Turns a ParticleData event into a running particle system. Play sends rain down its own path and
 * looks the other types up in a table, which gives the system, the sound and whether it is scaled
 * over time or shown at a fixed size. Both of those ways end in SwitchOff, while rain is left
 * running.
 */
#include "Vornhollow/Scripts/view/effects/ParticlesMediator.h"

#include <string>

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ParticlesMediator);

namespace {

const std::string kTweenId = "ParticlesMediator";

void SwitchOff(mw::ParticleSystem& system) {
    system.Stop();
    system.gameObject().SetActive(false);
}

}  // namespace

void ParticlesMediator::Awake() {
    DefaultMediator::Awake();
    for (auto* system :
         {&particlesRain, &particlesStarFogGreen, &particlesSparcleBlue, &particlesMagicAuraBlue,
          &particlesSoftPortalBlue, &particlesStarStream, &particlesStunnedCircledStars, &particlesSmokeExplosion})
        if (auto* alive = system->TryGet()) alive->gameObject().SetActive(false);
}

void ParticlesMediator::OnStartUpMediator(bool start) {
    if (content) content->SetActive(start);
    QuestProxy::instance().Listen(start, QuestProxy::EVENT_SHOW_PARTICLES, {this, &ParticlesMediator::OnShowParticles});
}

void ParticlesMediator::OnShowParticles(const EventData& ed) {
    // An event that carries no ParticleData is ignored.
    if (const auto& pd = ed.DataRecord<ParticleData>()) Play(*pd);
}

void ParticlesMediator::Play(const ParticleData& pd) {
    struct Effect {
        mw::Ref<mw::ParticleSystem> ParticlesMediator::*system;
        const char* sound;
        bool animated;
    };
    auto& sounds = SoundProxy::instance();
    if (pd.type == ParticleData::RAIN) return PlayRain(pd);
    // Systems are named by member pointer because the table is static and shared, while the
    // references belong to each mediator. DISAPPEAR and GAIN use the same system and sound and
    // differ only in the animated flag.
    static const std::pair<int, Effect> kEffects[] = {
        {ParticleData::DISAPPEAR, {&ParticlesMediator::particlesSparcleBlue, SoundProxy::SND_QUEST_ITEM_COLLECT, true}},
        {ParticleData::PUFFFF, {&ParticlesMediator::particlesSoftPortalBlue, SoundProxy::SND_QUEST_ITEM_PUFF, true}},
        {ParticleData::CIRCLED_STARS,
         {&ParticlesMediator::particlesStunnedCircledStars, SoundProxy::SND_QUEST_ITEM_COLLECT, false}},
        {ParticleData::SMOKE_EXPLOSION,
         {&ParticlesMediator::particlesSmokeExplosion, SoundProxy::SND_QUEST_ITEM_PUFF, false}},
        {ParticleData::GAIN, {&ParticlesMediator::particlesSparcleBlue, SoundProxy::SND_QUEST_ITEM_COLLECT, false}},
        {ParticleData::DEAD, {&ParticlesMediator::particlesSoulPoisonDeath, SoundProxy::SND_QUEST_ITEM_PUFF, false}},
    };
    for (const auto& [type, effect] : kEffects) {
        if (type != pd.type) continue;
        auto* system = (this->*effect.system).TryGet();
        // The system is checked before the sound, so an effect without its system stays silent
        // too.
        if (!system) return;
        sounds.PlayOnce(effect.sound);
        return effect.animated ? PlayAnimated(*system, pd) : PlayTimed(*system, pd);
    }
}

// Rain goes on until something else stops it.
void ParticlesMediator::PlayRain(const ParticleData& pd) {
    auto* rain = particlesRain.TryGet();
    if (!rain) return;
    rain->gameObject().SetActive(true);
    rain->transform().SetPosition(pd.pos);
    rain->Play();
}

void ParticlesMediator::PlayAnimated(mw::ParticleSystem& system, const ParticleData& pd) {
    // Animated effects share one id, so a new one ends the scaling of the one before it.
    mw::Tweens::Kill(kTweenId);
    auto& object = system.gameObject();
    object.SetActive(true);
    object.transform().SetLocalScale(mw::Vec3(0));
    object.transform().SetPosition(pd.pos);
    const mw::Ref<mw::GameObject> target(&object);
    const mw::Ref<mw::ParticleSystem> played(&system);
    auto& sequence = mw::Tweens::Sequence();
    sequence.SetId(kTweenId);
    // A fifth of the duration goes to growing and the rest to shrinking: with a duration of 2 the
    // system reaches scale 15 after 0.4 seconds and is back at 0 after another 1.6.
    sequence.Append(mw::Tweens::Scale(target, mw::Vec3(ANIMATED_SCALE), 0.2f * pd.duration))
        .Append(mw::Tweens::Scale(target, mw::Vec3(0), 0.8f * pd.duration))
        .AppendCallback([played] {
            if (auto* alive = played.TryGet()) SwitchOff(*alive);
        });
    system.Play();
}

void ParticlesMediator::PlayTimed(mw::ParticleSystem& system, const ParticleData& pd) {
    auto& object = system.gameObject();
    object.SetActive(true);
    // The scale has to be set each time, because an animated run of the same system leaves it at
    // 0.
    object.transform().SetLocalScale(mw::Vec3(TIMED_SCALE));
    object.transform().SetPosition(pd.pos);
    system.Play();
    const mw::Ref<mw::ParticleSystem> played(&system);
    // The system is held by reference and looked up again after the delay, as it may be gone by
    // then.
    TSequence::Sequence()->SetDelay(TIMED_SECONDS).AppendCallback([played] {
        if (auto* alive = played.TryGet()) SwitchOff(*alive);
    });
}

}  // namespace Vornhollow
