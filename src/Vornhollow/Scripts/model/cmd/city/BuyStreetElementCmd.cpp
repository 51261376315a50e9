/*
 * Buys one street element in a single pass: a row of guards first, then payment, activation and
 * the updates that follow from it. Every guard returns before the purse is touched, so a refused
 * purchase costs nothing. Unknown, supply and already bought elements are merely logged as errors,
 * while too little cash and a city without buildings are also shown to the player. The updates at
 * the end take no arguments and so have to come after the activation.
 */
#include "Vornhollow/Scripts/model/cmd/city/BuyStreetElementCmd.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/UpdateBuildCityProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/LogStreetElementProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/AnimateStreetElementFallCmd.h"
#include "Vornhollow/Scripts/model/cmd/quests/CheckStatueUnlockCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void BuyStreetElementCmd::Run(int elementUid) {
    auto& streets = StreetProxy::instance();
    auto& player = PlayerProxy::instance();
    StreetElement* element = streets.GetStreetElementByUid(elementUid);
    if (!element) return mw::Log::Error("BuyStreetElementCmd elementUid not found {}", elementUid);
    auto& balancing = BalancingUtils::instance();
    // An element tied to a resource type belongs to BuyResourceStructureCmd; here it is turned
    // away before a price is asked for.
    if (balancing.GetResourceTypeByMapElementType(element->type) != ResourceType::UNDEFINED)
        return mw::Log::Error("Use BuyResourceStructureCmd for this kind of street elements");
    // A marker tapped while the element falls into place would charge for it again.
    if (streets.IsBought(*element)) return mw::Log::Error("BuyStreetElementCmd already bought {}", elementUid);
    const float price = balancing.GetCostsToActivate(element->type, 1);
    // Comes before the test for buildings: a player with neither cash nor a building gets the
    // sound and the shake, not the alert. A price equal to the cash passes.
    if (price > player.SoftCurrency()) {
        mw::Log::Debug("not enough cash");
        SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
        ScreenProxy::instance().ShakeScView();
        return;
    }
    if (BuildingProxy::instance().GetActiveBuildingDataList().empty()) {
        // The purchase is refused even if no popup exists to explain it, as the return stands
        // outside this test.
        if (CommonAlertPopup::instance)
            CommonAlertPopup::instance->ShowWithKey("Alert/alert_need_at_least_one_residents_building")
                .ShowConfirmButton({}, true);
        return;
    }

    player.DeductSoftCurrency(price);
    ThirdPartyLogs::DeductCurrency(CurrencyData(Currency::SOFT, price));
    // Must follow the IsBought guard above, which relies on the element not being activated yet.
    streets.ActivateStreetElement(true, elementUid);
    QuestProxy::instance().CompleteTask(QuestJobType::BUY_STREETELEMENT, QuestElementType::FIREHYDRANT, -1);
    ScreenProxy::instance().HapticFeedbackLight();
    AnimateStreetElementFallCmd().Run(*element);
    // The element is bought, so its marker must no longer offer it.
    MarkerProxy::instance().RemoveMarker(elementUid);
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BUILDING_ADDED);
    UpdateBuildCityProgressCmd().Run();
    UpdateOverallSatisfactionCmd().Run();
    CheckStatueUnlockCmd().Run();
    LogStreetElementProgressCmd().Run();
}

}  // namespace Vornhollow
