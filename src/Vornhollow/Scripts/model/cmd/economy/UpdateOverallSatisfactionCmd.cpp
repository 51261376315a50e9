/*
 * Refills the player's SatisfactionData in place and then lets PlayerProxy bring the mood level in
 * line with it. Punishment replaces the whole record with a default one, while the tutorial
 * replaces just the building and street parts. Buying and unlocking commands run this after their
 * own changes, because it reads the proxies as they stand.
 */
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/view/common/map/District.h"

namespace Vornhollow {
namespace {

constexpr int kTutorialDistrictLevel = 1;

// During the tutorial the mood follows the benches of the first district once its buildings are all bought.
void TutorialComponents(SatisfactionData& data) {
    auto& districts = DistrictProxy::instance();
    const auto first = districts.GetDistrictsByLevel(kTutorialDistrictLevel);
    // Without a first district the number is 0, so the test below passes on to the benches.
    const int firstDistrictBuildings = first.empty() ? 0 : first.front()->GetTotalBuildings();
    if (BuildingProxy::instance().CountBuildings(false) < firstDistrictBuildings) {
        data.buildings = 1;
        data.streetElements = 0;
        return;
    }
    auto& streets = StreetProxy::instance();
    const auto benches = streets.GetStreetElementsByType(MapElementType::BENCH, kTutorialDistrictLevel).size();
    const auto built = streets.GetActiveStreetElementsByType(MapElementType::BENCH, kTutorialDistrictLevel).size();
    // No benches at all count as fully built. With 2 of 5 built the share is 0.4, and both parts
    // take that value.
    const float share = benches == 0 ? 1.0f : static_cast<float>(built) / static_cast<float>(benches);
    data.buildings = std::min(1.0f, share);
    data.streetElements = data.buildings;
}

}  // namespace

void UpdateOverallSatisfactionCmd::Run() {
    auto& player = PlayerProxy::instance();
    SatisfactionData& data = player.satisfactionData;
    if (player.IsInPunishment()) {
        // The level is still updated on this path; otherwise it would keep showing the mood from
        // before the punishment.
        data = SatisfactionData{};
        return player.UpdateSatisfactionLevel();
    }
    auto& districts = DistrictProxy::instance();
    const std::vector<int> open = districts.GetUnlockedDistrictsUids();
    const int level = districts.DistrictLevel();
    data.buildings = BuildingProxy::instance().GetOverallSatisfactionForBuildings(level, open);
    data.streetElements = StreetProxy::instance().GetOverallSatisfactionForStreetElements(level, open);
    // Must follow the two general values above, because it overwrites them.
    if (QuestProxy::instance().IsInTutorial()) TutorialComponents(data);
    const auto& services = CHFProxy::instance();
    data.crime = services.GetCHFValue(CHFType::CRIME);
    data.health = services.GetCHFValue(CHFType::HEALTH);
    data.fire = services.GetCHFValue(CHFType::FIREEMERGENCY);
    player.UpdateSatisfactionLevel();
}

}  // namespace Vornhollow
