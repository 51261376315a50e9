/*
 * Collects the extensions that can be activated now, prices them as one purchase and, if the cash
 * suffices, activates them in turn. The price is fixed before the first activation, and the same
 * figure is tested, deducted and logged. Nothing is changed before the cash test has passed, so a
 * refusal leaves no partial purchase behind.
 */
#include "Vornhollow/Scripts/model/cmd/city/BuyAllExtensionsCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuildingUse.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/BlinkExtensionCmd.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void BuyAllExtensionsCmd::Run(int buildingUid) {
    mw::Log::Debug("BuyAllExtensionsCmd buildingUid {}", buildingUid);
    auto& buildings = BuildingProxy::instance();
    auto& player = PlayerProxy::instance();
    if (!buildings.GetActiveBuildingDataByUid(buildingUid))
        return mw::Log::Error("BuyAllExtensionsCmd no buildingData for buildingUid {}", buildingUid);
    // Holds copies, not the pointers it is filled from: the list is still read while and after the
    // extensions are activated.
    std::vector<ExtensionData> list;
    for (const ExtensionData* extension : buildings.GetActivateableExtensionsData(buildingUid))
        list.push_back(*extension);
    const float price = BalancingUtils::instance().CalculateExtensionsPrice(buildingUid, list);
    // Cash equal to the price is enough: 500 buys a list that costs 500 and leaves 0.
    if (price > player.SoftCurrency()) return mw::Log::Warning("BuyAllExtensionsCmd not enough cash");

    for (const ExtensionData& extension : list) {
        buildings.ActivateExtension(buildingUid, extension.uid);
        BuildingUse::Refresh(buildingUid);
        BlinkExtensionCmd().Run(buildingUid, extension.shortName);
    }
    // The aircraft are brought up to date once, however many helipads the list held. The total is
    // the size of the whole list, so three aircraft joined by one give 4, not 1.
    if (std::ranges::any_of(list,
                            [](const ExtensionData& e) { return e.shortName == ElementNameUtil::HELIPAD_SHORTNAME; })) {
        auto& helis = HeliProxy::instance();
        helis.AddHelisAtHelipads();
        helis.SetTotalHelis(static_cast<int>(helis.heliDataList.size()));
    }
    player.DeductSoftCurrency(price);
    ThirdPartyLogs::DeductCurrency(CurrencyData(Currency::SOFT, price));
    ScreenProxy::instance().HapticFeedbackLight();
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BUILDING_ADDED);
    ServerLogCmd().Run("buyallextensions");
}

}  // namespace Vornhollow
