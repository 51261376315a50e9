#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/CashBoosterConfig.h"
#include "Vornhollow/Scripts/model/vo/CashBoosterDataContainer.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/utils/TimeRange.h"

namespace Vornhollow {

/// The cash boosters of the loaded city: the built-in table of kinds, and per kind the city's stock and the span of
/// its last activation. It answers the economy's two questions, the cash multiplier now and the boosted cash over a
/// stretch of past time, and keeps the video booster, which every double-cash video extends by one idle-time step.
class CashBoosterProxy : public DefaultProxy {
public:
    static CashBoosterProxy& instance();
    void Renew() override { *this = CashBoosterProxy(); }

    static inline const std::string EVENT_QUANTITY_CHANGED = "EVENT_QUANTITY_CHANGED";
    static inline const std::string EVENT_BOOSTER_APPLIED = "EVENT_BOOSTER_APPLIED";
    static inline const std::string SAVE_FILE_NAME = "CashBoosterProxy2";
    static constexpr int VIDEO_BOOSTER_ID = 1;
    static constexpr int RANDOM_BOOSTER_GEMS = 10;

    int cityIndex = 0;
    std::optional<CashBoosterDataContainer> container;

    std::string SAVE_FILE() const;
    void ReadData(int ci);
    /// The load from the city's saved text; none when the file is missing.
    void ReadData(int ci, const std::optional<std::string>& savedText);
    void SaveData();
    void SaveDataImmediately() override;
    static void RemoveAllFiles();

    CashBoosterData* GetDataById(int id);
    const CashBoosterData* GetDataById(int id) const;
    const CashBoosterConfig* GetConfigById(int id) const;
    const std::vector<CashBoosterConfig>& GetConfigs() const { return configs; }
    std::vector<CashBoosterData>& GetCashBoosters();
    const std::vector<CashBoosterData>& GetCashBoosters() const;
    const CashBoosterData* GetVideoCashBooster() const { return GetDataById(VIDEO_BOOSTER_ID); }
    std::optional<TimeRange> GetBoosterTime(int id) const;
    /// The first sold or drawn kind with that multiplier; -1 when there is none.
    int GetBoosterIdByMult(int mult, bool randomGenerate) const;
    /// The first give-away kind with that multiplier; -1 when there is none.
    int GetHiddenBoosterIdByMult(int mult) const;

    int GenerateRandomCashBoosterId() const;
    /// The kind that two uniform values in [0, 1] draw: the first picks the chance tier, the second the kind in it.
    static int PickRandomCashBoosterId(float r1, float r2);
    static CurrencyData GetRandomCashBoosterCosts() { return CurrencyData::HC(RANDOM_BOOSTER_GEMS); }

    void AddCashBooster(int id, int total);
    /// False when refused: the refusal is logged and nothing changes.
    bool ApplyCashBooster(int id, int total);
    /// Extends the video booster by the smallest idle-time step that is at least the time still left, up to the last
    /// step in all; gives the step index after the change.
    int ApplyVideoCashBooster();

    int GetCurrentMultiplier() const;
    int CalculateMultiplierByTimestamp(int t) const;
    /// The cash earned over the range at `cashPerSec` with the boosters that ran in each stretch of it. Stretches
    /// shorter than 2 seconds earn nothing.
    float CalculateCash(const TimeRange& range, float cashPerSec) const;
    int GetSecsLeftCurrentMultiplier() const;
    const CashBoosterData* GetNextEndingBooster() const;
    const CashBoosterData* GetActiveRandomCashBooster() const;
    int GetTotalCashBoostersInInventory() const;
    int GetTotalBoostersApplied() const { return container ? container->totalBoostersApplied : 0; }

    int GetVideoCashBoosterSecLeft() const;
    int GetVideoCashBoosterTimeIndex() const;
    /// What the next video would add to the video booster, in seconds.
    int GetSecForNextBooster() const;
    bool IsInVideoBoosterTreshold() const;

private:
    CashBoosterProxy();

    /// Where one more video would end the video booster.
    int NextVideoBoosterEnd() const;
    int MultiplierOfCovering(int a, int b) const;

    std::vector<CashBoosterConfig> configs;
};

}  // namespace Vornhollow
