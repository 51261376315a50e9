/*
 * Switches an effect object on or off as it wakes, following the player's effects setting; a later
 * change of the setting is not followed here.
 */
#include "Vornhollow/Scripts/view/common/effects/EffectsTrigger.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/SettingsData.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(EffectsTrigger);

void EffectsTrigger::Awake() {
    const SettingsData* settings = PlayerProxy::instance().GetSettings();
    // Without settings the object and its particles stay as they were.
    if (!settings) return mw::Log::Error("EffectsTrigger GetSettings returned null ");
    auto* particles = gameObject().GetComponent<mw::ParticleSystem>();
    if (settings->settingEffects2) {
        if (particles) particles->Play();
        gameObject().SetActive(true);
        return;
    }
    // The particles are stopped while their object is still active.
    if (particles) particles->Stop();
    gameObject().SetActive(false);
}

}  // namespace Vornhollow
