#pragma once

#include <memory>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

class CommonAlertButton;

/// The alert of a building with an open incident: its story, a countdown to its end, and a way to end it early (a
/// video, and cash from the district level that allows it, or else a look at the service's department). The alert's
/// buttons keep the command alive until it closes.
///
///     std::make_shared<ShowCHFOccurrancePopupCmd>()->Run(uid);
class ShowCHFOccurrancePopupCmd : public std::enable_shared_from_this<ShowCHFOccurrancePopupCmd> {
public:
    int buildingUid = 0;
    /// The cash price of ending the incident early, as shown when the alert opened.
    CurrencyData endOccuranceCosts;

    /// The building must have an incident.
    void Run(int buildingUid);

    void OnWatchVideo();
    void OnEndForCurrency(CommonAlertButton& button);
    void OnShowOverview();
};

}  // namespace Vornhollow
