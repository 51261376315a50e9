/*
 * Loads the player's record, fills its gaps, switches between cities and moves the record on with
 * each tick, telling the rest of the game by events. A read completes the record in a local copy
 * before it becomes playerData, then sets up the current city; a change of city repeats that
 * set-up on the record in memory. Changes mark the record dirty, and SaveData writes it later.
 * Run-time state such as speed, load progress and satisfaction level is cleared at both a read and
 * a change of city.
 */
#include "Vornhollow/Scripts/model/PlayerProxy.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/core/Rounding.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

using enum PlayerReward;

// Bounds the loops that create and average city records; GetCityPlayerData checks against the
// array size, PlayerData::kCitySlots, instead.
constexpr int kCityCount = PlayerProxy::MAX_CITIES_AVAILABLE;
// Counted down in OnTick, so a catch-up of many ticks shortens the penalty too.
constexpr int kPunishmentTicks = 3600;

// The value has its own type, so a std::string_view can be looked up among std::string entries.
template <class Array, class Value>
bool Contains(const Array& list, Value value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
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
    // Missing or empty text leaves the defaults. A failed read starts again from a fresh
    // PlayerData, so nothing half read is kept.
    if (savedText && !savedText->empty() && !ReadSaved(*savedText, data, SAVE_FILE, SAVE_FILE)) {
        data = PlayerData{};
    }
    // No city could be loaded from a number the game has no city for, and nothing would start: the first opens.
    if (data.cityIndex < 0 || data.cityIndex >= kCityCount) {
        mw::Log::Warning("PlayerProxy the saved city {} does not exist; the first city opens", data.cityIndex);
        if (savedText) KeepDamagedFile(SAVE_FILE, *savedText);
        data.cityIndex = 0;
    }
    // A missing record is created with starting cash: index 0 open with 400000, index 3 locked
    // with 500000. Slots from kCityCount on stay as they were read.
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
    // The set-up works on the member, not on the local copy, so the move has to come first.
    playerData = std::move(data);
    SetUpCityAfterLoad();
    UpdateQualitySettings();
}

void PlayerProxy::SetUpCityAfterLoad() {
    if (!playerData) return;
    PlayerData& data = *playerData;
    const int now = TimeUtil::CurrentSec();
    // Cash held outside the city records replaces the current city's cash and is not added: 1200
    // here and 400000 there leaves 1200. Zeroing it keeps the next ChangeCity from overwriting
    // another city's cash.
    if (data.softCurrency > 0) {
        if (CityPlayerData* city = GetCityPlayerData()) city->softCurrency = data.softCurrency;
        data.softCurrency = 0;
    }
    if (data.timestampFirstStart <= 0) data.timestampFirstStart = now;
    if (mw::Services::Get().device) {
        const std::string version = mw::Services::Get().device->AppVersion();
        if (!Contains(data.appVersions, version)) data.appVersions.push_back(version);
    }
    // This single time goes to the first city, whichever city is current.
    if (data.timestampAppGoesIntoBackground > 0) {
        if (auto& first = data.cities[0]) first->timestampCityGoesIntoBackground = data.timestampAppGoesIntoBackground;
        data.timestampAppGoesIntoBackground = 0;
    }
    if (data.firstSetupTimestamp <= 0) data.firstSetupTimestamp = now;
    if (CityPlayerData* city = GetCityPlayerData()) {
        // Drops boosters of a type that AllBoosters does not list.
        std::erase_if(city->boosters, [](const BoosterData& booster) {
            return !Contains(PlayerRewardUtil::AllBoosters, booster.type);
        });
        // Turns remaining ticks into an end time: at now = 1000 with 300 ticks left, the booster
        // ends at 1300. Clearing ticksLeft keeps the next set-up from moving the end later.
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
    // A failed write leaves the dirty mark, so the record still counts as unsaved.
    if (!SaveFile(SAVE_FILE, text)) return;
    dirty = false;
}

void PlayerProxy::SaveDataImmediately() { SaveData(); }

void PlayerProxy::RemoveAllFiles() { DeleteFile(SAVE_FILE); }

// Reads no file: the records of all cities stay in playerData. The new index must be stored before
// the set-up, which works on the current city.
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
    // No calculated level is -1, so the first UpdateSatisfactionLevel after a reset raises its
    // event.
    currentSatisfactionLevel = -1;
    incomePerTick = 0;
    satisfactionData = SatisfactionData{};
}

int PlayerProxy::GetCityIndex() const { return playerData ? playerData->cityIndex : 0; }

// The pointer leads into playerData; don't hold it across a ReadData or Renew, which replace the
// record.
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

// Takes no payment, and raises the event even for a city that is already open.
void PlayerProxy::UnlockCity(int cityIndex) {
    CityPlayerData* city = GetCityPlayerData(cityIndex);
    if (!city) return mw::Log::Error("PlayerProxy UnlockCity no city {}", cityIndex);
    city->isLocked = false;
    TriggerEvent(EVENT_CITY_UNLOCKED, cityIndex);
    SetDirty();
}

int PlayerProxy::GetTotalCitiesUnlocked() const { return playerData ? playerData->GetTotalCitiesUnlocked() : 0; }

// Finds the city just before the first locked one: with 0 and 1 open and 2 locked it gives 1. With
// none locked after the first, it is the last slot that has a record.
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
    // Raised only by the step that reaches 100 percent, not by later calls that stay there.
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
    // Locked cities count too: 100, 50, 0 and 0 percent average 37.5 and give 37. The result never
    // falls below 1.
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

// The event carries the record's current city, so a switch has to go through ChangeCity first.
void PlayerProxy::BeginCityLoad() {
    cityLoadProcess = 0;
    TriggerEvent(EVENT_CITY_LOAD, GetCityIndex());
}

void PlayerProxy::AllProxiesDidSetup() {
    mw::Log::Debug("PlayerProxy AllProxiesDidSetup");
    // Set before the event, so that listeners already see it; CityLoadedAndSetup also needs
    // cityLoaded.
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
        // Only marked here; the time reaches the file with the next save.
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

// ---- Satisfaction level ----

int PlayerProxy::CalculateSatisfactionLevel() const {
    const double overall = satisfactionData.OverallSatisfaction();
    // The limits themselves belong to the lower level: exactly 0.95 gives 2, exactly 0.5 gives 0.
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
    // May end below 0, as when 60 ticks meet 5 left; IsInPunishment only asks for more than 0.
    if (data.timeManipulationPunishmentTicks > 0) data.timeManipulationPunishmentTicks -= totalTicks;
    data.playTimeTicks = mw::SaturatingAdd(data.playTimeTicks, totalTicks);
    // In single ticks this marks the record at 30, 60, 90 and so on, not at every tick.
    if (data.playTimeTicks % 30 == 0) SetDirty();
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return;
    if (city->GetBuildProgressPercent() < 100)
        city->buildProgressTicks = mw::SaturatingAdd(city->buildProgressTicks, totalTicks);

    // Ended boosters are noted first and announced after the loop, so a listener that adds or
    // removes boosters can't upset the iteration.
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
    // The speed is brought up to date before the event, so listeners read the new one.
    UpdateCurrentSpeed();
    TriggerEvent(EVENT_CHANGE_SPEEDUP);
}

int PlayerProxy::GetPlayTimeTicks() const { return playerData ? playerData->playTimeTicks : 0; }

void PlayerProxy::StartTimeManipulationPunishment() {
    if (!playerData) return;
    // A repeated penalty starts again at the full length; it does not add up.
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

// One counted detection is enough; without a record the answer is false.
bool PlayerProxy::IsCheater() const { return playerData && playerData->cheatDetections > 0; }

}  // namespace Vornhollow
