#pragma once

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/GrantedNotification.h"
#include "Vornhollow/Scripts/model/vo/PlayerData.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "Vornhollow/Scripts/model/vo/RewardPayment.h"
#include "Vornhollow/Scripts/model/vo/SatisfactionData.h"
#include "Vornhollow/Scripts/model/vo/TimeManipulation.h"
#include "Vornhollow/Scripts/utils/TimeRange.h"

namespace Vornhollow {

/// The player model: owns the saved `PlayerData` (gems, and each city's cash, karma, boosters and idle bank), makes
/// every change to it, and keeps the run-time state that the whole game asks about: whether the city is loaded and
/// set up, whether the app is paused, the game speed, the satisfaction level and the income of the last tick.
class PlayerProxy : public DefaultProxy {
public:
    static PlayerProxy& instance();
    void Renew() override { *this = PlayerProxy(); }

    static constexpr int MAX_CITIES_AVAILABLE = 4;
    static constexpr int MAX_CITIES = 5;
    static inline const std::string SAVE_FILE = "PlayerProxy";
    static inline bool ENABLE_DOUBLE_CASH_BOOSTER = true;
    static inline bool ENABLE_ASK_FOR_RATING = false;

    static inline const std::string EVENT_CITY_PREPARE = "EVENT_CITY_PREPARE";
    static inline const std::string EVENT_CITY_LOAD = "EVENT_CITY_LOAD";
    static inline const std::string EVENT_PROXIES_DID_SETUP = "EVENT_PROXIES_DID_SETUP";
    static inline const std::string EVENT_CITY_LOADED = "EVENT_CITY_LOADED";
    static inline const std::string EVENT_CITY_UNLOCKED = "EVENT_CITY_UNLOCKED";
    static inline const std::string EVENT_CHANGE_PRODUCTION_BOOST = "EVENT_CHANGE_PRODUCTION_BOOST";
    static inline const std::string EVENT_CHANGE_SPEEDUP = "EVENT_CHANGE_SPEEDUP";
    static inline const std::string EVENT_SPEEDUP_COOLDOWN = "EVENT_SPEEDUP_COOLDOWN";
    static inline const std::string EVENT_PRODUCTION_COOLDOWN = "EVENT_PRODUCTION_COOLDOWN";
    static inline const std::string EVENT_BOOSTER_QUANTITY_CHANGED = "EVENT_BOOSTER_QUANTITY_CHANGED";
    static inline const std::string EVENT_CHANGE_SATISFACTION_LEVEL = "EVENT_CHANGE_SATISFACTION_LEVEL";
    static inline const std::string EVENT_SETTINGS_UPDATED = "EVENT_SETTINGS_UPDATED";
    static inline const std::string EVENT_CITY_GOES_INTO_BACKGROUND = "EVENT_CITY_GOES_INTO_BACKGROUND";
    static inline const std::string EVENT_CITY_GOES_INTO_FOREGROUND = "EVENT_CITY_GOES_INTO_FOREGROUND";
    static inline const std::string EVENT_CITY_BUILT = "EVENT_CITY_BUILT";

    static float CASH_FOR_1_GEM();
    static int RATE_APP_REWARD_SC();
    static int PRODUCTION_BOOST_MULT();
    static int PRODUCTION_BOOST_TICKS();
    static int MAX_CASH_DOUBLE();

    /// None until the first city load reads the file.
    std::optional<PlayerData> playerData;
    bool isAppPaused = true;
    bool allProxiesSetup = false;
    bool cityLoaded = false;
    /// What the pending rewarded video pays for: a price, a quest reward or a building uid, by kind.
    std::any requestAdData;
    int requestAdTimestamp = 0;
    PlayerReward currentVideoReward = PlayerReward::UNDEFINED;
    int lastNotificationSentTimestamp = 0;
    int lastSaveTimestamp = 0;
    bool enableTimeCheatDetection = true;
    bool didAskForAppRateInThisSession = false;
    /// 0 to 3; -1 from a reset until the first satisfaction update of the load.
    int currentSatisfactionLevel = 0;
    float incomePerTick = 0;
    float cityLoadProcess = 0;
    /// 1 or 2; 0 until first asked after a reset.
    int currentSpeed = 0;
    TimeManipulation timeManipulation = TimeManipulation::UNKNOWN;
    GrantedNotification grantedNotifications = GrantedNotification::UNKNOWN;
    std::string discordUrl = "https://chat.marrowick.example/invite";
    std::string uploadProgressUrl = "https://games.marrowick.example/marrowick/uploadProgress.php";
    std::string timeUrl = "https://gateway.marrowick.example/plom/time";
    std::string countryUrl = "https://country.marrowick.example/prod/plom/country/get";
    SatisfactionData satisfactionData;
    /// Told of every reward the player collects, once it is in the purse; a host that keeps account sets it.
    std::function<void(const RewardPayment&)> onRewardPaid;

    // Load, save and city records.
    void ReadData();
    /// The load from the saved text (none when the file is missing or empty): the migration of old saves and the
    /// set-up of the four cities' records.
    void ReadData(const std::optional<std::string>& savedText);
    void SaveData();
    void SaveDataImmediately() override;
    static void RemoveAllFiles();
    void ChangeCity(int cityIndex);
    void Reset();
    int GetCityIndex() const;
    /// The current city's record; none without a record or when the index names no city.
    CityPlayerData* GetCityPlayerData();
    const CityPlayerData* GetCityPlayerData() const;
    CityPlayerData* GetCityPlayerData(int cityIndex);
    const CityPlayerData* GetCityPlayerData(int cityIndex) const;
    const std::array<std::optional<CityPlayerData>, PlayerData::kCitySlots>* GetCities() const {
        return playerData ? &playerData->cities : nullptr;
    }
    void UnlockCity(int cityIndex);
    int GetTotalCitiesUnlocked() const;
    int GetHighestCityIndex() const;
    void SetBuiltProgressForCity(float progress);
    int GetOverallGameProgress() const;
    bool DidPlayVersion(std::string_view version) const;
    bool DidPlayVersion(std::span<const std::string> versions) const;

    // Load state.
    void PrepareCityLoad(int cityIndex);
    void BeginCityLoad();
    void AllProxiesDidSetup();
    void CompleteCityLoad();
    void SetCityLoadProgress(float progress) { cityLoadProcess = progress; }
    float GetCityLoadProgress() const { return cityLoadProcess; }
    bool CityLoadedAndSetup() const { return allProxiesSetup && cityLoaded; }
    void SetCityGoesIntoBackground();
    void SetCityGoesIntoForeground();

    // Currencies.
    float GetCurrency(Currency currency) const;
    float HardCurrency() const { return GetCurrency(Currency::HARD); }
    float SoftCurrency() const { return GetCurrency(Currency::SOFT); }
    float IdleSoftCurrency() const { return GetCurrency(Currency::IDLE); }
    float GetIdleSoftCurrencyByCity(int cityIndex) const;
    bool CanAfford(const CurrencyData& cd) const { return GetCurrency(cd.type) >= cd.value; }
    bool CanAffordSc(float val) const { return val <= SoftCurrency(); }
    bool CanAffordHc(int val) const { return HardCurrency() >= static_cast<float>(val); }
    void ChangeSoftCurrency(float n);
    void DeductSoftCurrency(float n) { ChangeSoftCurrency(-n); }
    void ChangeCurrency(float n, Currency currency);
    void ChangeCurrency(const CurrencyData& cd) { ChangeCurrency(cd.value, cd.type); }
    /// Pays a reward the player collects, when it is worth anything: `kind` and `source` as in RewardPayment.
    void PayReward(const CurrencyData& reward, std::string kind, std::string source);
    void DeductCurrency(const CurrencyData& cd);
    void SetIncomePerTick(float v);
    float GetIncomePerTick() const { return incomePerTick; }
    void SetCoinsIdle(float n);
    void AddPurchaseddHc(int total);

    // Karma.
    int GetKarma() const;
    int GetKarmaMax() const;
    bool HasFullKarma() const { return GetKarma() >= GetKarmaMax(); }
    void IncKarma(int incBy);
    void ResetKarma(int districtLevel);

    // Boosters of the current city.
    BoosterData* GetKarmaBooster(PlayerReward pr);
    const BoosterData* GetKarmaBooster(PlayerReward pr) const;
    int GetSecLeft(PlayerReward vr) const;
    int GetCooldownTicksLeft(PlayerReward vr) const { return GetSecLeft(vr); }
    bool BoosterIsActive(PlayerReward vr) const { return GetSecLeft(vr) > 0; }
    void AddSecLeft(PlayerReward vr, int sec);
    BoosterData* AddKarmaBoosters(PlayerReward pr, int quantity);
    void DecrementKarmaBooster(PlayerReward pr, int quantity);
    BoosterData* AddRandomKarmaBooster();
    int GetTotalKarmaBoostersInInventory() const;
    static bool IsProductionReward(PlayerReward vr);
    static bool IsSpeedUpReward(PlayerReward vr) { return vr == PlayerReward::KARMA_GAME_SPEED; }
    static PlayerReward GetRewardForResourceType(ResourceType rt);
    float GetProductionMult(PlayerReward vr) const;
    void BeginProductionBoost(PlayerReward vr);
    int GetSpeed();
    void UpdateCurrentSpeed();
    void BeginSpeedUp();

    // Idle income bookkeeping.
    float GetIdleCashMult() const { return GetIdleCashMultBySatisfactionLevel(currentSatisfactionLevel); }
    float GetIdleCashMultBySatisfactionLevel(int sl) const;
    int GetMaxIdleSec() const;
    int GetCurrentIdleCashTimeIndex() const;
    int ApplyIdleCashTimeBooster();
    float AddIdleCashToCollect(int secondsPassed, float cash2Collect);
    float RetrieveIdleCash();
    float GetIdleCashToCollect() const;
    TimeRange GetTimeCityWentToBackground(int cityIndex) const;

    // Satisfaction level.
    int CalculateSatisfactionLevel() const;
    void UpdateSatisfactionLevel();
    int GetSatisfactionLevel() const { return currentSatisfactionLevel; }

    // Tick, penalty and clock check.
    void OnTick() { OnTick(1); }
    void OnTick(int totalTicks);
    void CatchUpTicks(int totalTicks) { OnTick(totalTicks); }
    int GetPlayTimeTicks() const;
    void StartTimeManipulationPunishment();
    void StopTimeManipulationPunishment();
    bool IsInPunishment() const;
    void IncCheatDetections();
    bool IsCheater() const;

    // Rewarded videos.
    bool AdsReady() const;
    void RequestVideoReward(const std::string& placement, PlayerReward vr, std::any pRequestAdData);
    void RequestVideoRewardDebug(const std::string& placement, PlayerReward vr, std::any pRequestAdData);
    void CompletedVideoReward();
    PlayerReward GetCurrentVideoReward() const { return currentVideoReward; }
    int GetSecSinceLastVideoRequestRequest() const;
    int IncTotalVideosWatched();

    // Offers, rewards and other stamps.
    bool PurchasedNoBuildtimeOffer() const;
    bool CanCollectLifetimeGems() const;
    void SetTimestampLastLifetimeGemsApplied();
    void DelayDay7RewardTime();
    std::int64_t GetTimestampFirstStart() const;
    int GetRateAppStatus() const;
    void SetRateAppStatus(int status);
    void SetUnlockStatueTimestamp();
    int GetLastUnlockedStatueTimestamp() const;
    void SetDidTutorial();
    bool GetDidTutorial() const;
    ABTestData* GetAbTestData();
    const SettingsData* GetSettings() const;
    void UpdateSettingsData(const SettingsData& sd);
    void UpdateQualitySettings() const;

    /// The cash a city starts with and gets back at every load while it is locked.
    static float StartCash(int cityIndex);

private:
    PlayerProxy() = default;

    void SetUpCityAfterLoad();
    /// The maximum idle time of a city record, from its own bank.
    static int MaxIdleSecOf(const CityPlayerData& city);
};

}  // namespace Vornhollow
