/*
 * Shows or hides the cloud layer on start and on settings updates, both through CloudsOn, which
 * counts missing settings as off. Starting also moves the layer to its place for the current city.
 */
#include "Vornhollow/Scripts/view/effects/CloudsMediator.h"

#include <array>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/SettingsData.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CloudsMediator);

namespace {

/// Where the layer lies over each city.
constexpr std::array<mw::Vec3, 4> kLayerByCity{{{0, 0, 0}, {-253, 0, 0}, {0, 0, 0}, {400, 0, 500}}};

}  // namespace

bool CloudsMediator::CloudsOn() {
    const SettingsData* settings = PlayerProxy::instance().GetSettings();
    return settings && settings->settingClouds;
}

void CloudsMediator::OnStartUpMediator(bool start) {
    auto& player = PlayerProxy::instance();
    if (content) content->SetActive(start && CloudsOn());
    player.Listen(start, PlayerProxy::EVENT_SETTINGS_UPDATED, {this, &CloudsMediator::OnSettingsUpdated});
    if (!start || !content) return;
    const int city = player.GetCityIndex();
    // City 3 puts the layer at (400, 0, 500); an index outside 0 to 3 leaves it where it stands.
    if (city >= 0 && city < static_cast<int>(kLayerByCity.size()))
        content->transform().SetLocalPosition(kLayerByCity[static_cast<std::size_t>(city)]);
}

void CloudsMediator::OnSettingsUpdated(const EventData&) {
    if (content) content->SetActive(CloudsOn());
}

}  // namespace Vornhollow
