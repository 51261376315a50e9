/*
 * Answers questions about the saved state without changing it. The offer checks compare a stored
 * end time with the current second, and the cash readers go through the current city's record,
 * which may be missing.
 */
#include "Vornhollow/Scripts/model/vo/PlayerData.h"

#include <algorithm>

#include "Vornhollow/Scripts/utils/TimeUtil.h"

namespace Vornhollow {
namespace {

// The end second itself is already outside: with an ending of 100 the window is open at 99 and
// closed at 100.
bool InWindow(int ending) { return ending != 0 && TimeUtil::CurrentSec() < ending; }

}  // namespace

// A purchase closes this window at once, whatever time is left.
bool PlayerData::IsHatOfferInTimerange() const { return !purchasedHatOffer && InWindow(timestampHatOfferEnding); }

bool PlayerData::IsNoBuildtimeOfferInTimerange() const {
    return !purchasedNoBuildtimeOffer && InWindow(timestampNoBuildtimeOfferEnding);
}

// No purchase flag is consulted here or for the lifetime gems; only the stored end time closes
// these two windows.
bool PlayerData::IsFirstOfferInTimerange() const { return InWindow(timestampFirstOfferEnding); }

bool PlayerData::IsLifetimeGemsInTimerange() const { return InWindow(timestampLifetimeGemsEnding); }

bool PlayerData::HasActiveOffers() const {
    return IsHatOfferInTimerange() || IsNoBuildtimeOfferInTimerange() || IsFirstOfferInTimerange() ||
           IsLifetimeGemsInTimerange();
}

// A save may name a city whose record is missing, or an index out of range; that city has nothing yet.
const CityPlayerData* PlayerData::CurrentCity() const {
    // The range check has to come before the cast, which would turn a negative index into a huge
    // one.
    if (cityIndex < 0 || cityIndex >= static_cast<int>(kCitySlots)) return nullptr;
    const auto& city = cities[static_cast<std::size_t>(cityIndex)];
    return city ? &*city : nullptr;
}

float PlayerData::GetSC() const {
    const CityPlayerData* city = CurrentCity();
    return city ? city->softCurrency : 0;
}

float PlayerData::GetIdleSC() const {
    const CityPlayerData* city = CurrentCity();
    return city ? city->idleSoftCurrency : 0;
}

// Empty slots are skipped before isLocked is read, so a missing record counts as not unlocked.
int PlayerData::GetTotalCitiesUnlocked() const {
    return static_cast<int>(std::ranges::count_if(cities, [](const auto& city) { return city && !city->isLocked; }));
}

}  // namespace Vornhollow
