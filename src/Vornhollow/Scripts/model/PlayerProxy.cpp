#include "Vornhollow/Scripts/model/PlayerProxy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/core/Rounding.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

using enum PlayerReward;

constexpr int kCityCount = PlayerProxy::MAX_CITIES_AVAILABLE;
constexpr float kSmallestCashChange = 0.00001f;
constexpr int kPunishmentTicks = 3600;

template <class Array, class Value>
bool Contains(const Array& list, Value value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

int ClampToStamp(std::int64_t stamp) {
    return static_cast<int>(
        std::clamp<std::int64_t>(stamp, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Calendar days since 1970 in UTC, rounding down for stamps before it.
std::int64_t UtcDay(std::int64_t stamp) {
    return stamp >= 0 ? stamp / TimeUtil::SEC_24h : (stamp - TimeUtil::SEC_24h + 1) / TimeUtil::SEC_24h;
}

}  // namespace

PlayerProxy& PlayerProxy::instance() {
    static PlayerProxy proxy;
    return proxy;
}

float PlayerProxy::CASH_FOR_1_GEM() { return BalanceGlobals::CASH_FOR_1_GEM; }
int PlayerProxy::RATE_APP_REWARD_SC() { return BalanceGlobals::RATE_APP_REWARD_SC; }
int PlayerProxy::PRODUCTION_BOOST_MULT() { return BalanceGlobals::PRODUCTION_BOOST_MULT; }
int PlayerProxy::PRODUCTION_BOOST_TICKS() { return BalanceGlobals::PRODUCTION_BOOST_TICKS; }
int PlayerProxy::MAX_CASH_DOUBLE() { return BalanceGlobals::MAX_CASH_DOUBLE; }

float PlayerProxy::StartCash(int cityIndex) { return cityIndex == 3 ? 500000.0f : 400000.0f; }

// ---- Load, save and city records ----

void PlayerProxy::ReadData() { ReadData(ReadFile(SAVE_FILE)); }

void PlayerProxy::ReadData(const std::optional<std::string>& savedText) {
    Reset();
    PlayerData data;
    if (savedText && !savedText->empty() && !ReadSaved(*savedText, data, SAVE_FILE, SAVE_FILE)) {
        data = PlayerData{};
    }
    // No city could be loaded from a number the game has no city for, and nothing would start: the first opens.
    if (data.cityIndex < 0 || data.cityIndex >= kCityCount) {
        mw::Log::Warning("PlayerProxy the saved city {} does not exist; the first city opens", data.cityIndex);
        if (savedText) KeepDamagedFile(SAVE_FILE, *savedText);
        data.cityIndex = 0;
    }
    for (int i = 0; i < kCityCount; ++i) {
        auto& slot = data.cities[static_cast<std::size_t>(i)];
        if (!slot) slot = CityPlayerData{.softCurrency = StartCash(i), .isLocked = i != 0};
        // A locked city's cash is not kept: it starts afresh when the city is unlocked.
        if (i != 0 && slot->isLocked) slot->softCurrency = StartCash(i);
    }
    for (auto& slot : data.cities) {
        if (!slot) continue;
        slot->SetupBoosters();
        slot->FixBuildProgressTicks(data.playTimeTicks);
    }
    playerData = std::move(data);
    SetUpCityAfterLoad();
    UpdateQualitySettings();
}

void PlayerProxy::SetUpCityAfterLoad() {
    if (!playerData) return;
    PlayerData& data = *playerData;
    const int now = TimeUtil::CurrentSec();
    if (data.softCurrency > 0) {
        if (CityPlayerData* city = GetCityPlayerData()) city->softCurrency = data.softCurrency;
        data.softCurrency = 0;
    }
    if (data.timestampFirstStart <= 0) data.timestampFirstStart = now;
    if (mw::Services::Get().device) {
        const std::string version = mw::Services::Get().device->AppVersion();
        if (!Contains(data.appVersions, version)) data.appVersions.push_back(version);
    }
    if (data.timestampAppGoesIntoBackground > 0) {
        if (auto& first = data.cities[0]) first->timestampCityGoesIntoBackground = data.timestampAppGoesIntoBackground;
        data.timestampAppGoesIntoBackground = 0;
    }
    if (data.firstSetupTimestamp <= 0) data.firstSetupTimestamp = now;
    if (CityPlayerData* city = GetCityPlayerData()) {
        std::erase_if(city->boosters, [](const BoosterData& booster) {
            return !Contains(PlayerRewardUtil::AllBoosters, booster.type);
        });
        for (BoosterData& booster : city->boosters) {
            if (booster.ticksLeft <= 0) continue;
            booster.completeTimestamp = now + booster.ticksLeft;
            booster.ticksLeft = 0;
        }
    }
    // Marked at every load, so that the next staged save writes the migrated record.
    SetDirty();
}

void PlayerProxy::SaveData() {
    if (!playerData) return;
    const std::string text = mw::ToJson(*playerData);
    if (!SaveFile(SAVE_FILE, text)) return;
    dirty = false;
}

void PlayerProxy::SaveDataImmediately() { SaveData(); }

void PlayerProxy::RemoveAllFiles() { DeleteFile(SAVE_FILE); }

void PlayerProxy::ChangeCity(int cityIndex) {
    if (!playerData) return mw::Log::Error("PlayerProxy cant change city, call ReadData first");
    Reset();
    playerData->cityIndex = cityIndex;
    SetUpCityAfterLoad();
}

void PlayerProxy::Reset() {
    cityLoadProcess = 0;
    currentSpeed = 0;
    allProxiesSetup = false;
    cityLoaded = false;
    currentVideoReward = UNDEFINED;
    currentSatisfactionLevel = -1;
    incomePerTick = 0;
    satisfactionData = SatisfactionData{};
}

int PlayerProxy::GetCityIndex() const { return playerData ? playerData->cityIndex : 0; }

const CityPlayerData* PlayerProxy::GetCityPlayerData(int cityIndex) const {
    if (!playerData || cityIndex < 0 || cityIndex >= static_cast<int>(PlayerData::kCitySlots)) return nullptr;
    const auto& slot = playerData->cities[static_cast<std::size_t>(cityIndex)];
    return slot ? &*slot : nullptr;
}

CityPlayerData* PlayerProxy::GetCityPlayerData(int cityIndex) {
    return const_cast<CityPlayerData*>(std::as_const(*this).GetCityPlayerData(cityIndex));
}

const CityPlayerData* PlayerProxy::GetCityPlayerData() const { return GetCityPlayerData(GetCityIndex()); }

CityPlayerData* PlayerProxy::GetCityPlayerData() { return GetCityPlayerData(GetCityIndex()); }

void PlayerProxy::UnlockCity(int cityIndex) {
    CityPlayerData* city = GetCityPlayerData(cityIndex);
    if (!city) return mw::Log::Error("PlayerProxy UnlockCity no city {}", cityIndex);
    city->isLocked = false;
    TriggerEvent(EVENT_CITY_UNLOCKED, cityIndex);
    SetDirty();
}

int PlayerProxy::GetTotalCitiesUnlocked() const { return playerData ? playerData->GetTotalCitiesUnlocked() : 0; }

int PlayerProxy::GetHighestCityIndex() const {
    if (!playerData) return 0;
    int lastWithRecord = 0;
    for (int i = 0; i < static_cast<int>(PlayerData::kCitySlots); ++i) {
        if (GetCityPlayerData(i)) lastWithRecord = i;
        const CityPlayerData* next = GetCityPlayerData(i + 1);
        if (next && next->isLocked) return i;
    }
    return lastWithRecord;
}

void PlayerProxy::SetBuiltProgressForCity(float progress) {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return;
    const int before = city->GetBuildProgressPercent();
    city->builtProgress = std::clamp(progress, 0.0f, 1.0f);
    SetDirty();
    if (before < 100 && city->GetBuildProgressPercent() == 100) TriggerEvent(EVENT_CITY_BUILT);
}

int PlayerProxy::GetOverallGameProgress() const {
    float sum = 0;
    int count = 0;
    for (int i = 0; i < kCityCount; ++i) {
        const CityPlayerData* city = GetCityPlayerData(i);
        if (!city) continue;
        sum += static_cast<float>(city->GetBuildProgressPercent());
        ++count;
    }
    if (count == 0) return 1;
    return std::clamp(mw::FloorToInt(sum / static_cast<float>(count)), 1, 100);
}

bool PlayerProxy::DidPlayVersion(std::string_view version) const {
    return playerData && Contains(playerData->appVersions, version);
}

bool PlayerProxy::DidPlayVersion(std::span<const std::string> versions) const {
    return std::ranges::any_of(versions, [this](const std::string& version) { return DidPlayVersion(version); });
}

// ---- Load state ----

void PlayerProxy::PrepareCityLoad(int cityIndex) {
    cityLoadProcess = 0;
    TriggerEvent(EVENT_CITY_PREPARE, cityIndex);
}

void PlayerProxy::BeginCityLoad() {
    cityLoadProcess = 0;
    TriggerEvent(EVENT_CITY_LOAD, GetCityIndex());
}

void PlayerProxy::AllProxiesDidSetup() {
    mw::Log::Debug("PlayerProxy AllProxiesDidSetup");
    allProxiesSetup = true;
    TriggerEvent(EVENT_PROXIES_DID_SETUP);
}

void PlayerProxy::CompleteCityLoad() {
    cityLoadProcess = 1;
    cityLoaded = true;
    TriggerEvent(EVENT_CITY_LOADED);
}

void PlayerProxy::SetCityGoesIntoBackground() {
    const int now = TimeUtil::CurrentSec();
    mw::Log::Debug("PlayerProxy city {} goes into background. time {}", GetCityIndex(), now);
    if (CityPlayerData* city = GetCityPlayerData()) {
        city->timestampCityGoesIntoBackground = now;
        SetDirty();
    }
    TriggerEvent(EVENT_CITY_GOES_INTO_BACKGROUND);
}

void PlayerProxy::SetCityGoesIntoForeground() {
    mw::Log::Debug("PlayerProxy SetCityGoesIntoForeground");
    // The time away is booked by now; a game killed later must not book it again at its next start.
    if (CityPlayerData* city = GetCityPlayerData()) {
        city->timestampCityGoesIntoBackground = TimeUtil::CurrentSec();
        SetDirty();
    }
    TriggerEvent(EVENT_CITY_GOES_INTO_FOREGROUND);
}

// ---- Currencies ----

float PlayerProxy::GetCurrency(Currency currency) const {
    if (!playerData) return 0;
    switch (currency) {
        case Currency::HARD: return static_cast<float>(playerData->hardCurrency);
        case Currency::SOFT: return playerData->GetSC();
        case Currency::IDLE: return playerData->GetIdleSC();
    }
    return 0;
}

float PlayerProxy::GetIdleSoftCurrencyByCity(int cityIndex) const {
    const CityPlayerData* city = GetCityPlayerData(cityIndex);
    return city ? city->idleSoftCurrency : 0;
}

void PlayerProxy::ChangeSoftCurrency(float n) {
    // The negated test also drops NaN.
    if (!(std::abs(n) > kSmallestCashChange)) return;
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return;
    const float sum = city->softCurrency + n;
    city->softCurrency = sum <= 0 ? 0 : sum;
    SetDirty();
    if (n < 0) IncKarma(1);
}

void PlayerProxy::ChangeCurrency(float n, Currency currency) {
    if (currency == Currency::SOFT) return ChangeSoftCurrency(n);
    if (currency != Currency::HARD || !playerData) return;
    playerData->hardCurrency =
        std::max(0, mw::SaturateToInt(std::int64_t{playerData->hardCurrency} + mw::RoundToInt<std::int64_t>(n)));
    SetDirty();
}

void PlayerProxy::PayReward(const CurrencyData& reward, std::string kind, std::string source) {
    if (!(reward.value > 0)) return;
    const float before = GetCurrency(reward.type);
    ChangeCurrency(reward);
    if (onRewardPaid) onRewardPaid({std::move(kind), std::move(source), reward, before, GetCurrency(reward.type)});
}

void PlayerProxy::DeductCurrency(const CurrencyData& cd) {
    if (cd.type == Currency::SOFT) return ChangeSoftCurrency(-cd.value);
    if (cd.type != Currency::HARD || !playerData) return;
    playerData->hardCurrency =
        std::max(0, mw::SaturateToInt(std::int64_t{playerData->hardCurrency} - mw::RoundToInt<std::int64_t>(cd.value)));
    SetDirty();
}

void PlayerProxy::SetIncomePerTick(float v) {
    incomePerTick = v;
    ChangeSoftCurrency(v);
}

void PlayerProxy::SetCoinsIdle(float n) {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return;
    city->idleSoftCurrency = n;
    SetDirty();
}

void PlayerProxy::AddPurchaseddHc(int total) {
    if (!playerData) return;
    playerData->totalHcPurchased += total;
    SetDirty();
}

// ---- Karma ----

int PlayerProxy::GetKarma() const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? city->karma : 0;
}

int PlayerProxy::GetKarmaMax() const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? city->karmaMax : 0;
}

void PlayerProxy::IncKarma(int incBy) {
    CityPlayerData* city = GetCityPlayerData();
    if (!city || !playerData) return;
    city->karma = std::min(city->karmaMax, city->karma + incBy);
    playerData->overallKarmaReceived = std::max(playerData->overallKarmaReceived + incBy, city->karma);
    SetDirty();
}

void PlayerProxy::ResetKarma(int districtLevel) {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return;
    city->karma = 0;
    city->karmaMax = BalanceGlobals::KARMA_START_MAX + (districtLevel - 1) * BalanceGlobals::KARMA_START_ADD;
    SetDirty();
}

// ---- Boosters ----

const BoosterData* PlayerProxy::GetKarmaBooster(PlayerReward pr) const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? city->GetBooster(pr) : nullptr;
}

BoosterData* PlayerProxy::GetKarmaBooster(PlayerReward pr) {
    return const_cast<BoosterData*>(std::as_const(*this).GetKarmaBooster(pr));
}

int PlayerProxy::GetSecLeft(PlayerReward vr) const {
    const BoosterData* booster = GetKarmaBooster(vr);
    return booster ? booster->SecLeft() : 0;
}

void PlayerProxy::AddSecLeft(PlayerReward vr, int sec) {
    BoosterData* booster = GetKarmaBooster(vr);
    if (!booster) return;
    const std::int64_t from = std::max<std::int64_t>(TimeUtil::CurrentSec(), booster->completeTimestamp);
    booster->completeTimestamp = ClampToStamp(from + sec);
    booster->isActive = true;
    SetDirty();
}

BoosterData* PlayerProxy::AddKarmaBoosters(PlayerReward pr, int quantity) {
    if (quantity <= 0 || !Contains(PlayerRewardUtil::KarmaBoosters, pr)) return nullptr;
    BoosterData* booster = GetKarmaBooster(pr);
    if (!booster) return nullptr;
    booster->quantity += quantity;
    SetDirty();
    TriggerEvent(EVENT_BOOSTER_QUANTITY_CHANGED);
    return booster;
}

void PlayerProxy::DecrementKarmaBooster(PlayerReward pr, int quantity) {
    BoosterData* booster = GetKarmaBooster(pr);
    if (!booster || booster->quantity < quantity || !Contains(PlayerRewardUtil::KarmaBoosters, pr)) return;
    booster->quantity -= quantity;
    SetDirty();
    TriggerEvent(EVENT_BOOSTER_QUANTITY_CHANGED);
}

BoosterData* PlayerProxy::AddRandomKarmaBooster() {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return nullptr;
    BoosterData* booster = city->GetRandEmptyKarmaBooster();
    if (!booster) {
        std::vector<BoosterData*> karmaBoosters;
        for (BoosterData& record : city->boosters) {
            if (PlayerRewardUtil::IsKarmaBooster(record.type)) karmaBoosters.push_back(&record);
        }
        if (karmaBoosters.empty()) return nullptr;
        booster =
            karmaBoosters[static_cast<std::size_t>(RandomUtils::Range(0, static_cast<int>(karmaBoosters.size())))];
    }
    booster->quantity += 1;
    TriggerEvent(EVENT_BOOSTER_QUANTITY_CHANGED);
    SetDirty();
    return booster;
}

int PlayerProxy::GetTotalKarmaBoostersInInventory() const {
    const CityPlayerData* city = GetCityPlayerData();
    if (!city) return 0;
    int total = 0;
    for (const BoosterData& booster : city->boosters) total += booster.quantity;
    return total;
}

bool PlayerProxy::IsProductionReward(PlayerReward vr) { return Contains(PlayerRewardUtil::ProductionBoosters, vr); }

PlayerReward PlayerProxy::GetRewardForResourceType(ResourceType rt) {
    return PlayerRewardUtil::GetRewardForResourceType(rt);
}

float PlayerProxy::GetProductionMult(PlayerReward vr) const {
    if (IsProductionReward(vr) && GetSecLeft(vr) > 0) return static_cast<float>(BalanceGlobals::PRODUCTION_BOOST_MULT);
    return 1;
}

void PlayerProxy::BeginProductionBoost(PlayerReward vr) {
    AddSecLeft(vr, BalanceGlobals::PRODUCTION_BOOST_TICKS);
    TriggerEvent(EVENT_CHANGE_PRODUCTION_BOOST);
}

int PlayerProxy::GetSpeed() {
    if (currentSpeed == 0) UpdateCurrentSpeed();
    return currentSpeed;
}

void PlayerProxy::UpdateCurrentSpeed() {
    if (!playerData) {
        currentSpeed = 1;
        return mw::Log::Debug("PlayerProxy UpdateCurrentSpeed(no player data) {}", currentSpeed);
    }
    const CityPlayerData* city = GetCityPlayerData();
    currentSpeed = city && city->BoosterIsActive(KARMA_GAME_SPEED) ? 2 : 1;
    if (currentSpeed == 2) mw::Log::Debug("PlayerProxy UpdateCurrentSpeed {}", currentSpeed);
}

void PlayerProxy::BeginSpeedUp() {
    UpdateCurrentSpeed();
    TriggerEvent(EVENT_CHANGE_SPEEDUP);
}

// ---- Idle income bookkeeping ----

float PlayerProxy::GetIdleCashMultBySatisfactionLevel(int sl) const {
    switch (sl) {
        case 0: return IsInPunishment() ? 0.01f : 0.6f;
        case 1: return 0.8f;
        case 3: return 1.2f;
        default: return 1;
    }
}

int PlayerProxy::MaxIdleSecOf(const CityPlayerData& city) {
    return std::clamp(city.addIdleCashTimeSec, BalanceGlobals::MAX_IDLE_TIME.front(),
                      BalanceGlobals::MAX_IDLE_TIME.back());
}

int PlayerProxy::GetMaxIdleSec() const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? MaxIdleSecOf(*city) : BalanceGlobals::MAX_IDLE_TIME.front();
}

int PlayerProxy::GetCurrentIdleCashTimeIndex() const {
    const int maxIdle = GetMaxIdleSec();
    const auto& tiers = BalanceGlobals::MAX_IDLE_TIME;
    const auto found = std::ranges::find_if(tiers, [maxIdle](int tier) { return tier >= maxIdle; });
    return found == tiers.end() ? 0 : static_cast<int>(found - tiers.begin());
}

int PlayerProxy::ApplyIdleCashTimeBooster() {
    const int index = GetCurrentIdleCashTimeIndex();
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return index;
    city->addIdleCashTimeSec =
        std::min(BalanceGlobals::MAX_IDLE_TIME.back(),
                 GetMaxIdleSec() + BalanceGlobals::MAX_IDLE_TIME[static_cast<std::size_t>(index)]);
    SetDirty();
    return index;
}

float PlayerProxy::AddIdleCashToCollect(int secondsPassed, float cash2Collect) {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return cash2Collect;
    // Seconds that pay nothing must not be booked: collecting them would use up the idle-time bank for no cash.
    if (cash2Collect > 0)
        city->idleCashToCollectSecPassed = mw::SaturatingAdd(city->idleCashToCollectSecPassed, secondsPassed);
    city->idleCashToCollect += cash2Collect;
    SetDirty();
    return cash2Collect;
}

float PlayerProxy::RetrieveIdleCash() {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return 0;
    city->addIdleCashTimeSec = std::max(0, city->addIdleCashTimeSec - city->idleCashToCollectSecPassed);
    const float cash = city->idleCashToCollect;
    city->idleCashToCollect = 0;
    city->idleCashToCollectSecPassed = 0;
    SetDirty();
    return cash;
}

float PlayerProxy::GetIdleCashToCollect() const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? city->idleCashToCollect : 0;
}

TimeRange PlayerProxy::GetTimeCityWentToBackground(int cityIndex) const {
    const int now = TimeUtil::CurrentSec();
    const CityPlayerData* city = GetCityPlayerData(cityIndex);
    if (!city) return TimeRange(now, now);
    TimeRange range(ClampToStamp(city->timestampCityGoesIntoBackground), now);
    range.SetMaxRange(MaxIdleSecOf(*city));
    return range;
}

// ---- Satisfaction level ----

int PlayerProxy::CalculateSatisfactionLevel() const {
    const double overall = satisfactionData.OverallSatisfaction();
    if (overall > 0.95) return 3;
    if (overall > 0.75) return 2;
    if (overall > 0.5) return 1;
    return 0;
}

void PlayerProxy::UpdateSatisfactionLevel() {
    const int level = CalculateSatisfactionLevel();
    if (level < 0 || level == currentSatisfactionLevel) return;
    currentSatisfactionLevel = level;
    TriggerEvent(EVENT_CHANGE_SATISFACTION_LEVEL);
}

// ---- Tick, penalty and clock check ----

void PlayerProxy::OnTick(int totalTicks) {
    if (!playerData) return;
    PlayerData& data = *playerData;
    if (data.timeManipulationPunishmentTicks > 0) data.timeManipulationPunishmentTicks -= totalTicks;
    data.playTimeTicks = mw::SaturatingAdd(data.playTimeTicks, totalTicks);
    if (data.playTimeTicks % 30 == 0) SetDirty();
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return;
    if (city->GetBuildProgressPercent() < 100)
        city->buildProgressTicks = mw::SaturatingAdd(city->buildProgressTicks, totalTicks);

    bool speedEnded = false;
    std::vector<PlayerReward> productionEnded;
    for (BoosterData& booster : city->boosters) {
        if (!booster.isActive || booster.SecLeft() > 0) continue;
        booster.isActive = false;
        SetDirty();
        if (booster.type == KARMA_GAME_SPEED) speedEnded = true;
        if (IsProductionReward(booster.type)) productionEnded.push_back(booster.type);
    }
    for (const PlayerReward kind : productionEnded) TriggerEvent(EVENT_CHANGE_PRODUCTION_BOOST, kind);
    if (!speedEnded) return;
    UpdateCurrentSpeed();
    TriggerEvent(EVENT_CHANGE_SPEEDUP);
}

int PlayerProxy::GetPlayTimeTicks() const { return playerData ? playerData->playTimeTicks : 0; }

void PlayerProxy::StartTimeManipulationPunishment() {
    if (!playerData) return;
    playerData->timeManipulationPunishmentTicks = kPunishmentTicks;
    SetDirty();
}

void PlayerProxy::StopTimeManipulationPunishment() {
    if (!playerData) return;
    playerData->timeManipulationPunishmentTicks = 0;
    SetDirty();
}

bool PlayerProxy::IsInPunishment() const { return playerData && playerData->timeManipulationPunishmentTicks > 0; }

void PlayerProxy::IncCheatDetections() {
    if (!playerData) return;
    playerData->cheatDetections += 1;
    SetDirty();
}

bool PlayerProxy::IsCheater() const { return playerData && playerData->cheatDetections > 0; }

// ---- Rewarded videos ----

bool PlayerProxy::AdsReady() const {
    if (currentVideoReward != UNDEFINED) return false;
    // TODO(AdsHandler): return AdsHandler::IsVideoReady();
    return false;
}

void PlayerProxy::RequestVideoReward(const std::string& placement, PlayerReward vr, std::any pRequestAdData) {
    if (!AdsReady()) return;
    RequestVideoRewardDebug(placement, vr, std::move(pRequestAdData));
    // TODO(AdsHandler): AdsHandler::Show(placement);
}

void PlayerProxy::RequestVideoRewardDebug(const std::string&, PlayerReward vr, std::any pRequestAdData) {
    requestAdData = std::move(pRequestAdData);
    requestAdTimestamp = TimeUtil::CurrentSec();
    currentVideoReward = vr;
}

void PlayerProxy::CompletedVideoReward() {
    requestAdData.reset();
    currentVideoReward = UNDEFINED;
    requestAdTimestamp = 0;
}

int PlayerProxy::GetSecSinceLastVideoRequestRequest() const {
    if (requestAdTimestamp == 0) return 0;
    return TimeUtil::CurrentSec() - requestAdTimestamp;
}

int PlayerProxy::IncTotalVideosWatched() {
    if (!playerData) return 0;
    playerData->totalVideosWatched += 1;
    SetDirty();
    return playerData->totalVideosWatched;
}

// ---- Offers, rewards and other stamps ----

bool PlayerProxy::PurchasedNoBuildtimeOffer() const { return playerData && playerData->purchasedNoBuildtimeOffer; }

bool PlayerProxy::CanCollectLifetimeGems() const {
    if (!playerData || playerData->timestampLastLifetimeGemsApplied == -1) return false;
    return UtcDay(TimeUtil::CurrentSec()) - UtcDay(playerData->timestampLastLifetimeGemsApplied) > 0;
}

void PlayerProxy::SetTimestampLastLifetimeGemsApplied() {
    if (!playerData) return;
    playerData->timestampLastLifetimeGemsApplied = TimeUtil::CurrentSec();
    SetDirty();
}

void PlayerProxy::DelayDay7RewardTime() {
    if (!playerData) return;
    playerData->timestamp7DaysOfflineReward = ClampToStamp(std::int64_t{TimeUtil::CurrentSec()} + TimeUtil::SEC_07d);
    SetDirty();
}

std::int64_t PlayerProxy::GetTimestampFirstStart() const { return playerData ? playerData->timestampFirstStart : 0; }

int PlayerProxy::GetRateAppStatus() const { return playerData ? playerData->rateAppStatus : 0; }

void PlayerProxy::SetRateAppStatus(int status) {
    if (!playerData) return;
    playerData->rateAppStatus = status;
    SetDirty();
}

void PlayerProxy::SetUnlockStatueTimestamp() {
    if (!playerData) return;
    playerData->lastUnlockedStatueTimestamp = TimeUtil::CurrentSec();
    SetDirty();
}

int PlayerProxy::GetLastUnlockedStatueTimestamp() const {
    return playerData ? playerData->lastUnlockedStatueTimestamp : 0;
}

void PlayerProxy::SetDidTutorial() {
    if (playerData) playerData->didTutorial = true;
}

bool PlayerProxy::GetDidTutorial() const { return playerData && playerData->didTutorial; }

ABTestData* PlayerProxy::GetAbTestData() { return playerData ? &playerData->abTests : nullptr; }

const SettingsData* PlayerProxy::GetSettings() const { return playerData ? &playerData->settings : nullptr; }

void PlayerProxy::UpdateSettingsData(const SettingsData& sd) {
    if (!playerData) return;
    playerData->settings = sd;
    UpdateQualitySettings();
    TriggerEvent(EVENT_SETTINGS_UPDATED);
    SetDirty();
}

void PlayerProxy::UpdateQualitySettings() const {
    if (!playerData) return;
    mw::RenderSettings settings = mw::RenderWorld::settings();
    settings.shadowMap = playerData->settings.settingShadows;
    mw::RenderWorld::SetSettings(settings);
}

}  // namespace Vornhollow
