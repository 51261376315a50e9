#pragma once

#include <memory>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

class CommonAlertButton;

/// The alert of a building under construction: finish it now for gems, or watch a video that halves the time left.
/// The alert's buttons keep the command alive until it closes.
///
///     std::make_shared<ShowBuildingInProgressPopupCmd>()->Run(uid);
class ShowBuildingInProgressPopupCmd : public std::enable_shared_from_this<ShowBuildingInProgressPopupCmd> {
public:
    int uid = 0;
    /// The gem price as shown when the alert opened.
    CurrencyData costs;

    void Run(int buildingUid);

    void OnCompleteNow(CommonAlertButton& button);
    void OnWatchVideo(CommonAlertButton& button);
    void OnBuildingCompleted();
};

}  // namespace Vornhollow
