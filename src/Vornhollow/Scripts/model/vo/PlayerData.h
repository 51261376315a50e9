#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/ABTestData.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/model/vo/JackpotData.h"
#include "Vornhollow/Scripts/model/vo/SettingsData.h"

namespace Vornhollow {

/// The whole saved state of the player: gems, the cities, offers, flags, settings and A/B groups. The player model
/// owns the one instance and makes every change; a few others read fields of it directly.
struct PlayerData {
    static constexpr std::size_t kCitySlots = 10;

    /// Gems bought in the store, summed.
    int totalHcPurchased = 0;
    int totalVideosWatched = 0;
    /// Clock manipulations that the server time check found.
    int cheatDetections = 0;
    /// One record per city, by city index; slots 0 to 3 are filled at every load, the rest stay empty.
    std::array<std::optional<CityPlayerData>, kCitySlots> cities;
    /// Gems, never below 0.
    int hardCurrency = 0;
    int cityIndex = 0;
    std::int64_t firstSetupTimestamp = 0;
    /// The background stamp of saves from before cities had their own; moved to city 0 at load.
    std::int64_t timestampAppGoesIntoBackground = 0;
    /// The cash of saves from before cities had their own; moved to the current city at load.
    float softCurrency = 0;
    std::int64_t timestampFirstStart = 0;
    int lastUnlockedStatueTimestamp = 0;
    /// Kept in the file; nothing sets or reads it.
    bool didTutorial = false;
    bool didShowCitySelect = false;
    bool didShowCityIntro = false;
    /// Every build time is 0 once bought.
    bool purchasedNoBuildtimeOffer = false;
    bool purchasedHatOffer = false;
    // Ends of the offers' windows; 0 means no window.
    int timestampNoBuildtimeOfferEnding = 0;
    int timestampHatOfferEnding = 0;
    /// The last daily grant of the lifetime-gems product; -1 means never.
    int timestampLastLifetimeGemsApplied = -1;
    int rateAppStatus = 0;
    int timeManipulationPunishmentTicks = 0;
    /// Every app version this player has run, in first-seen order.
    std::vector<std::string> appVersions;
    int playTimeTicks = 0;
    /// Never below the current city's karma.
    int overallKarmaReceived = BalanceGlobals::KARMA_START;
    int timestampFirstOfferEnding = 0;
    int timestampLifetimeGemsEnding = 0;
    /// From when the 7-day offline gem reward is due; 0 means never.
    int timestamp7DaysOfflineReward = 0;
    JackpotData jpData;
    SettingsData settings;
    ABTestData abTests;
    /// The offers service's user tags. Not saved: empty after every load.
    std::map<std::string, std::string> tags;

    bool IsHatOfferInTimerange() const;
    bool IsNoBuildtimeOfferInTimerange() const;
    bool IsFirstOfferInTimerange() const;
    bool IsLifetimeGemsInTimerange() const;
    bool HasActiveOffers() const;
    /// The current city's cash and idle income per minute; 0 while its record is missing.
    float GetSC() const;
    float GetIdleSC() const;
    /// The filled, unlocked city slots.
    int GetTotalCitiesUnlocked() const;

    /// The current city's record, none while it is missing.
    const CityPlayerData* CurrentCity() const;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (totalHcPurchased, totalVideosWatched, cheatDetections, cities, hardCurrency, cityIndex,
                       firstSetupTimestamp, timestampAppGoesIntoBackground, softCurrency, timestampFirstStart,
                       lastUnlockedStatueTimestamp, didTutorial, didShowCitySelect, didShowCityIntro,
                       purchasedNoBuildtimeOffer, purchasedHatOffer, timestampNoBuildtimeOfferEnding,
                       timestampHatOfferEnding, timestampLastLifetimeGemsApplied, rateAppStatus,
                       timeManipulationPunishmentTicks, appVersions, playTimeTicks, overallKarmaReceived,
                       timestampFirstOfferEnding, timestampLifetimeGemsEnding, timestamp7DaysOfflineReward, jpData,
                       settings, abTests))

}  // namespace Vornhollow
