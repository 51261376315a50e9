/*
 * Draws a building's rent or apartment row and buys the next level on a click. Setup picks the
 * level for the row's type, decides whether the change should be animated, and passes on to
 * DrawRent or DrawApartments. Each of them writes the level text and then ends either in
 * SetMaxReached or, with the gain and price of the next step, in DrawNext.
 */
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewLevelEntry.h"

#include <algorithm>
#include <string>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpApartmentsCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpRentCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonWithLevel.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingOverviewLevelEntry);

void BuildingOverviewLevelEntry::Setup(std::shared_ptr<BuildingData> bd, BuildingOverviewLevelType levelType) {
    // Another building starts without a remembered level, so its higher level is not animated as
    // if it had just been bought.
    if (data != bd) {
        curLevel = -1;
        curUpgradeCosts = -1;
        curValue = -1;
    }
    data = std::move(bd);
    type = levelType;
    const int level = type == BuildingOverviewLevelType::APARTMENTS ? data->GetApartmentsLevel() : data->GetRentLevel();
    // Compared before curLevel is overwritten: going from 4 to 5 animates, while a first drawing
    // (-1) or an unchanged level does not.
    const bool animate = curLevel >= 0 && curLevel < level;
    curLevel = level;
    if (type == BuildingOverviewLevelType::APARTMENTS) return DrawApartments(animate);
    DrawRent(animate);
}

void BuildingOverviewLevelEntry::DrawRent(bool animate) {
    widget::Show(title,
                 PresentationUtil::Trans(data->IsResidentsBuilding() ? "rent_per_apartment" : "rent_per_business"));
    // Written before the maximum test, so a row at its maximum still shows its level.
    buyButton->SetTopLevelText(std::to_string(data->GetRentLevel()) + "/" + std::to_string(BalanceGlobals::MAX_LEVEL),
                               animate);
    if (data->MaxRentReached()) return SetMaxReached();
    // Next level's rent for the apartments there are now, less the present rent: with 12 per
    // apartment, 5 apartments and a rent of 50, the gain is 10.
    const float gain = data->GetRentPerApartment(data->GetRentLevel() + 1) *
                           static_cast<float>(data->GetApartments(data->GetApartmentsLevel())) -
                       data->GetRent();
    DrawNext(gain, data->GetRentLevelupCosts());
}

void BuildingOverviewLevelEntry::DrawApartments(bool animate) {
    widget::Show(title, PresentationUtil::Trans(data->IsResidentsBuilding() ? "apartments" : "business"));
    const int maxApartments = data->MaxApartments();
    buyButton->SetTopLevelText(
        std::to_string(data->GetApartments(data->GetApartmentsLevel())) + "/" + std::to_string(maxApartments), animate);
    if (data->GetApartmentsLevel() >= maxApartments) return SetMaxReached();
    // One apartment more at the present rent level, never counted past the maximum. With 4 of 10
    // apartments, 12 each and a rent of 48, next is 5 and the gain is 60 - 48 = 12.
    const int next = std::min(data->GetApartments(data->GetApartmentsLevel()) + 1, maxApartments);
    const float gain = data->GetRentPerApartment(data->GetRentLevel()) * static_cast<float>(next) - data->GetRent();
    DrawNext(gain, data->GetApartmentsLevelupCosts());
}

void BuildingOverviewLevelEntry::DrawNext(float gain, float price) {
    curValue = gain;
    widget::Show(valueText, "+" + PresentationUtil::FormatNumber(gain));
    curUpgradeCosts = price;
    buyButton->SetPrice(price);
}

void BuildingOverviewLevelEntry::SetMaxReached() {
    buyButton->SetMaxReached();
    widget::Show(valueText, PresentationUtil::Trans("max_reached"));
}

void BuildingOverviewLevelEntry::OnUpgradeButton() {
    auto& sound = SoundProxy::instance();
    // A row at its maximum answers with the error sound and never reaches the commands.
    if (buyButton->MaxReached) return sound.PlayOnce(SoundProxy::SND_ERROR);
    const bool apartments = type == BuildingOverviewLevelType::APARTMENTS;
    const auto refusal = apartments ? LevelUpApartmentsCmd().Check(data->uid) : LevelUpRentCmd().Check(data->uid);
    // Only a shortage shakes the row and stops here; any other result of Check goes on to Run.
    if (ShortOf(refusal)) return ShakeUtil::ShakeSC(&gameObject());
    sound.PlayButton();
    if (apartments) return LevelUpApartmentsCmd().Run(data->uid);
    LevelUpRentCmd().Run(data->uid);
}

}  // namespace Vornhollow
