/*
 * Shows one extension on offer, with its name, price and a one-line effect, and buys it on a
 * click. Setup takes its own copy of the extension and keeps the building record, and the button
 * later works from these two. EffectText needs neither, being static, and picks the line from the
 * extension's percentages and short name.
 */
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewExtensionEntry.h"

#include <array>
#include <cmath>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyExtensionCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingOverviewExtensionEntry);

namespace {

// Links a test on the extension's short name to the utility it saves and the translation key of
// its effect line.
struct UtilityExtension {
    bool (*is)(std::string_view);
    ResourceType utility;
    const char* key;
};
constexpr std::array<UtilityExtension, 3> kUtilityExtensions{{
    {&ElementNameUtil::IsElectricityExtension, ResourceType::ELECTRICITY, "extension_row_electricity"},
    {&ElementNameUtil::IsGarbageExtension, ResourceType::GARBAGE, "extension_row_garbage"},
    {&ElementNameUtil::IsWaterExtension, ResourceType::WATER, "extension_row_water"},
}};

std::string SavedUtility(int buildingUid, const ExtensionData& ed, const UtilityExtension& kind) {
    auto& bu = BalancingUtils::instance();
    const float max = bu.GetUsingResourcesForActiveBuilding(buildingUid).GetValueByType(kind.utility);
    // A low value is only logged; the line is still worked out from it.
    if (max < 60) mw::Log::Error("ExtensionsPopupRow invalid maxValue {}", mw::FloatText(max));
    BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(buildingUid);
    // Without a building reference the saving counts as 0, so the row still gets a text.
    const float saved = building ? bu.CalculateResourceUsageDecrement(*building, ed.shortName, max) : 0;
    // Divides by 60 and drops the fraction: a saving of 150 is shown as 2, one of 59 as 0.
    const auto perSecond = static_cast<int>(std::trunc(saved / 60));
    return "-" + PresentationUtil::Trans(kind.key, perSecond);
}

}  // namespace

std::string BuildingOverviewExtensionEntry::EffectText(int buildingUid, const ExtensionData& ed) {
    // Utility names are tried only when the extension adds no rent. After that a cost cut wins
    // over a rent rise, with fractions shown as percentages: 0.25 gives 25.
    if (ed.addRentPercent <= 0) {
        for (const auto& kind : kUtilityExtensions) {
            if (kind.is(ed.shortName)) return SavedUtility(buildingUid, ed, kind);
        }
    }
    if (ed.decCostsPercent > 0) return PresentationUtil::Trans("extension_row_costs", ed.decCostsPercent * 100);
    if (ed.addRentPercent > 0) return PresentationUtil::Trans("extension_row_rent", ed.addRentPercent * 100);
    return "????";
}

void BuildingOverviewExtensionEntry::Setup(std::shared_ptr<BuildingData> bd, const ExtensionData& ed) {
    // bd is empty after the move, so everything below reads the building through data.
    data = std::move(bd);
    extensionData = ed;
    inUse = true;
    widget::Show(title, PresentationUtil::GetExtensionName(ed.shortName));
    scPrice = BalancingUtils::instance().CalculateExtensionPrice(data->uid, ed.shortName);
    widget::Show(priceText, PresentationUtil::FormatNumber(scPrice));
    widget::Show(valueText, EffectText(data->uid, ed));
}

void BuildingOverviewExtensionEntry::OnBuyExtensionButton() {
    BuyExtensionCmd command;
    // Only a shortage stops the purchase here, with a shake and no button sound; any other result
    // of Check still goes on to Run. Setup must have run first, as data is used untested.
    if (ShortOf(command.Check(data->uid, extensionData.uid))) return ShakeUtil::ShakeSC(&gameObject());
    SoundProxy::instance().PlayButton();
    command.Run(data->uid, extensionData.uid);
}

}  // namespace Vornhollow
