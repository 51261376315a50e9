/*
 * Picks one piece of advice for the player from the current satisfaction data and returns it with
 * its translated text. A punishment outranks everything, then comes a city service problem, and
 * only then growth advice, which looks for the building or street element kind the unlocked
 * districts lack most. The flags set on the result tell the caller which of these cases applied.
 */
#include "Vornhollow/Scripts/utils/SatisfactionUtil.h"

#include <string>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/core/EnumNames.h"

namespace Vornhollow {
namespace {

// Keeps the raw enum name in the result and uses its translation as the parameter of "build_more".
// The caller still has to set the building or street element flag.
SatisfactionReason BuildMore(std::string_view name) {
    SatisfactionReason reason;
    reason.streetOrBuildingMissing = std::string(name);
    reason.translation =
        PresentationUtil::Trans("build_more", PresentationUtil::Trans("Enums/" + reason.streetOrBuildingMissing));
    return reason;
}

// The first kind the districts allow, else the first of the list; none for an empty list.
template <class Kind>
std::optional<Kind> FirstBuildable(const std::vector<Kind>& kinds) {
    if (kinds.empty()) return std::nullopt;
    for (const Kind kind : kinds) {
        if (DistrictProxy::instance().CanBuild(kind)) return kind;
    }
    // With nothing buildable at present the first kind is still named, so the player gets advice
    // as long as the list has an entry.
    return kinds.front();
}

}  // namespace

SatisfactionReason SatisfactionUtil::GetReasonForBadSatisfaction() {
    auto& player = PlayerProxy::instance();
    if (player.IsInPunishment()) {
        SatisfactionReason reason;
        reason.timestampOff = true;
        reason.translation = PresentationUtil::Trans("punishment_reason");
        return reason;
    }
    const SatisfactionData& data = player.satisfactionData;
    // Buildings at 0.8 and street elements at 0.6 give a coverage of 0.7, so each service value
    // may reach about 0.3; a crime value of 0.4 leads to the service advice below.
    const float coverage = (data.buildings + data.streetElements) * 0.5f;
    if (data.crime <= 1 - coverage && data.health <= 1 - coverage && data.fire <= 1 - coverage)
        return GetGrowthReason();
    SatisfactionReason reason;
    reason.chfType = data.GetHighestCHFType();
    const BuildingOperation department = CHFTypeUtil::GetBuildingOperationByCHF(reason.chfType);
    reason.translation = PresentationUtil::Trans(
        "build_more", PresentationUtil::Trans("Enums/" + std::string(mw::EnumName(department))));
    return reason;
}

SatisfactionReason SatisfactionUtil::GetGrowthReason() {
    // The tutorial gets fixed advice, whatever the satisfaction data says.
    if (QuestProxy::instance().IsInTutorial()) {
        SatisfactionReason reason = BuildMore("BENCH");
        reason.isStreetElement = true;
        return reason;
    }
    const SatisfactionData& data = PlayerProxy::instance().satisfactionData;
    const std::vector<int> open = DistrictProxy::instance().GetUnlockedDistrictsUids();
    // The small margin sends ties to buildings: with both at 0.5 a building is suggested.
    if (data.buildings < data.streetElements + 0.001f) {
        const auto operation =
            FirstBuildable(BuildingProxy::instance().GetBuildingOperationWithWorstDistribution(open));
        // No candidate gives a default reason without a translation set here.
        if (!operation) return {};
        SatisfactionReason reason = BuildMore(mw::EnumName(*operation));
        reason.isBuilding = true;
        return reason;
    }
    const auto type = FirstBuildable(StreetProxy::instance().GetStreetElementWithWorstDistribution(open));
    if (!type) return {};
    SatisfactionReason reason = BuildMore(mw::EnumName(*type));
    reason.isStreetElement = true;
    return reason;
}

}  // namespace Vornhollow
