#pragma once

#include <memory>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

class CommonAlertButton;

/// Tells the player why a tapped district does not open yet and offers the way on: more buildings, the running
/// construction, or opening at once for gems. The alert's buttons keep the command alive until it closes.
///
///     std::make_shared<ShowCantUnlockDistrictPopupCmd>()->Run(uid);
class ShowCantUnlockDistrictPopupCmd : public std::enable_shared_from_this<ShowCantUnlockDistrictPopupCmd> {
public:
    int districtUid = 0;
    /// The building under construction with the most time left; 0 when none.
    int lastBuildingUid = 0;
    CurrencyData instantUnlockCosts;

    void Run(int uid);

    void OnBuildStreetElements(CommonAlertButton& button);
    void OnBuyButton(CommonAlertButton& button);
    void OnShowBuildingsInProgress(CommonAlertButton& button);
    void OnAlertTimerCompleted();
    void OnAddNewBuildings(CommonAlertButton& button);

private:
    void ShowWaitForConstruction();
    void ShowMissingBuildings();
};

}  // namespace Vornhollow
