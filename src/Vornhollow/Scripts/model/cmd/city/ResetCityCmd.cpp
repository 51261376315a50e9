/*
 * Clears away the loaded city so that LoadCityCmd can bring in another. It closes the open popup,
 * stops the views, sends the city to the background, destroys its scene roots and then resets the
 * models. The order matters, because the earlier calls still need the data that the resets drop.
 */
#include "Vornhollow/Scripts/model/cmd/city/ResetCityCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoBackgroundCmd.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vornhollow {

void ResetCityCmd::Run() {
    mw::Log::Debug("ResetCityCmd Run");
    if (auto* popup = DefaultPopup::modalPopup.TryGet()) popup->Hide();
    mw::Log::Debug("SetupCmd StartupMediators 0");
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 0);
    // Has to come before the resets, or the save would find emptied models.
    CityGoesIntoBackgroundCmd().Run(false);

    if (auto* main = mw::SceneManager::Find("Demo_Scene_1")) {
        // The names still describe the old city here, since MapUtils is reset only at the end.
        // Roots not on the list belong to the main scene itself and stay.
        const auto kept = MapUtils::GetAllCitySceneObjectNames();
        for (mw::GameObject* root : main->RootObjects())
            if (std::ranges::find(kept, root->name()) != kept.end()) mw::GameObject::Destroy(*root);
    }

    BuildingProxy::instance().Reset();
    CarProxy::instance().Reset();
    DistrictProxy::instance().Reset();
    HeliProxy::instance().Reset();
    MarkerProxy::instance().Reset();
    PeopleProxy::instance().Reset();
    ResourceProxy::instance().Reset();
    StatueProxy::instance().Reset();
    StreetProxy::instance().Reset();
    PlayerProxy::instance().Reset();
    QuestProxy::instance().Reset();
    ScreenProxy::instance().Reset();
    MapUtils::Reset();
}

}  // namespace Vornhollow
