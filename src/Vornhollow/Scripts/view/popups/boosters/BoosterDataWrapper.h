#pragma once

#include <optional>
#include <string>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/utils/TimeRange.h"

// One booster record for the booster screens, whether it is a karma booster or a cash booster. It points at the
// record in its model, so it sees the stock and running time as they change; it must not outlive a city load.
namespace Vornhollow {

struct BoosterData;
struct CashBoosterData;

class BoosterDataWrapper {
public:
    BoosterDataWrapper() = default;
    explicit BoosterDataWrapper(BoosterData* karma);
    explicit BoosterDataWrapper(CashBoosterData* cash);

    BoosterData* karmaBoosterData = nullptr;
    CashBoosterData* cashBoosterData = nullptr;

    bool IsMinionBooster() const;
    bool IsVideoBooster() const;
    std::string GetTitle() const;
    int DurationSec() const;
    std::string GetDescByTime(int seconds) const;
    std::string GetDesc(int n) const { return GetDescByTime(n * DurationSec()); }
    std::optional<CurrencyData> GetPriceWithQuantity(int n) const;
    int Quantity() const;
    int SecondsLeft() const;
    std::optional<TimeRange> GetTimeRange() const;
};

}  // namespace Vornhollow
