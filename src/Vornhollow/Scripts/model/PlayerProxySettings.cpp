/*
 * Stores the player's settings and carries the shadow choice over to the renderer, which is
 * updated before listeners hear of the change.
 */
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "engine/render/RenderWorld.h"

// The player's settings, and the drawing settings that follow from them.
namespace Vornhollow {

const SettingsData* PlayerProxy::GetSettings() const { return playerData ? &playerData->settings : nullptr; }

void PlayerProxy::UpdateSettingsData(const SettingsData& sd) {
    if (!playerData) return;
    playerData->settings = sd;
    UpdateQualitySettings();
    TriggerEvent(EVENT_SETTINGS_UPDATED);
    SetDirty();
}

void PlayerProxy::UpdateQualitySettings() const {
    if (!playerData) return;
    // Starts from the renderer's present settings so that everything except the shadows stays as
    // it is.
    mw::RenderSettings settings = mw::RenderWorld::settings();
    settings.shadowMap = playerData->settings.settingShadows;
    mw::RenderWorld::SetSettings(settings);
}

}  // namespace Vornhollow
