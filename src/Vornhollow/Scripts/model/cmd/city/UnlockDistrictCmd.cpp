/*
 * Opens a district in one run: the checks and the payment first, then the unlock, then the work
 * that depends on the new state. DistrictProxy holds that state, and the later steps read the
 * district level from it, so they have to stay behind UnlockDistrict.
 */
#include "Vornhollow/Scripts/model/cmd/city/UnlockDistrictCmd.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSubNavCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"
#include "Vornhollow/Scripts/view/popups/DistrictUnlockedPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void UnlockDistrictCmd::Run(int uid) {
    auto& districts = DistrictProxy::instance();
    auto& player = PlayerProxy::instance();
    if (!UnlockDistrictUtils::CanUnlock(uid)) return mw::Log::Error("cant unlock district {}", uid);
    // Buildings in process make the unlock cost something. Too little money ends the run here,
    // before anything has changed.
    if (BuildingProxy::instance().HasBuildingsInProcess()) {
        const CurrencyData price = DistrictProxy::GetUnlockDistrictPrice(uid);
        if (!player.CanAfford(price)) return;
        player.DeductCurrency(price);
    }

    districts.UnlockDistrict(uid, true);
    ScreenProxy::instance().HapticFeedbackLight();
    PublicTransportationProxy::instance().lastDistrictLevel = districts.DistrictLevel();
    // The order matters: UpdateOverallSatisfactionCmd copies the crime, health and fire values, so
    // they are refreshed first. It also reads the district level and the open districts, which
    // UnlockDistrict has changed above.
    UpdateCHFValueCmd().Run();
    UpdateOverallSatisfactionCmd().Run();
    MarkerProxy::instance().RemoveMarker(uid);
    auto& quests = QuestProxy::instance();
    quests.CompleteTask(QuestJobType::UNLOCK, QuestElementType::DISTRICT, uid);
    // The tutorial gets a sound in place of the popup. Outside it, a missing popup is skipped and
    // the unlock carries on.
    if (quests.IsInTutorial()) {
        SoundProxy::instance().PlayOnce(SoundProxy::SND_DISTRICT);
    } else if (auto* popup = DistrictUnlockedPopup::instance.TryGet()) {
        popup->Show(uid);
    }
    // TODO(SelvaneAddTagCmd): SelvaneAddTagCmd().Run(SelvaneTag::DISTRICT_LEVEL, true);
    TSequence::Sequence()->SetDelay(2).AppendCallback([] { SelectSubNavCmd().RunWithAllBuildings(); });
    // The sub-navigation callback above waits out its delay; the save and the logs do not wait for
    // it.
    districts.SaveDataImmediately();
    ThirdPartyLogs::OnUnlockDistrict(player.GetCityIndex(), districts.DistrictLevel());
    // TODO(SendKestruneEventCmd): SendKestruneEventCmd().Run("levelup");
    ServerLogCmd().Run("unlockdistrict", uid);
}

}  // namespace Vornhollow
