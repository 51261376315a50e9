/*
 * Ties one row to a supply structure and lets the player level it up. Setup stores which structure
 * the row stands for, and UpdateValues then reads its level afresh from ResourceProxy at each
 * call, so the row keeps no level of its own. OnUpgradeButton checks and runs the level-up command
 * but does not redraw the row itself: the new numbers appear at the next UpdateValues.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupStructureRow.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/economy/LevelUpResourceStructureCmd.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonWithLevel.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesBackground.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourcesPopupStructureRow);

ResourcesPopupStructureRow::ResourcesPopupStructureRow()
    : bu(BalancingUtils::instance()), resProxy(ResourceProxy::instance()) {}

// The uid and short name have to be stored before UpdateValues, which looks up the level by one
// and the multipliers by the other.
void ResourcesPopupStructureRow::Setup(ResourceType pRt, int elementUID, const std::string& pShortName) {
    rt = pRt;
    elementUid = elementUID;
    shortName = pShortName;
    widget::Show(structureTitle, PresentationUtil::Trans("Enums/" + shortName));
    if (auto* backdrop = background.TryGet()) backdrop->SetColorByResource(rt);
    UpdateValues(false);
}

void ResourcesPopupStructureRow::UpdateValues(bool animate) {
    const int level = resProxy.GetUpgradeLevel(elementUid);
    const float productionMult = BalanceMults::GetResourceStructureProductionMult(shortName);
    const float priceMult = BalanceMults::GetResourceStructurePriceMult(shortName);
    // A structure at the top level has no next level to gain from: its row says nothing of one.
    const bool top = level >= BalanceGlobals::MAX_LEVEL;
    if (auto* label = addValueText.TryGet()) label->gameObject().SetActive(!top);
    if (!top) {
        // Dividing by 60 brings the next level's output to the per-tick unit of the current one.
        // With 180 calculated for the next level and 2 per tick now, the gain is 180 / 60 - 2 = 1.
        const float gain = ResourceProxy::CalculateProducingResources(level + 1, productionMult) / 60 -
                           resProxy.GetProducingResourcesPerTick(elementUid);
        widget::Show(addValueText, "+" + MathUtil::Abbriviate(gain) + " " + PresentationUtil::Trans("production"));
    }
    auto* button = buyButton.TryGet();
    if (!button) return;
    button->SetTopLevelText(std::to_string(level) + "/" + std::to_string(BalanceGlobals::MAX_LEVEL), animate);
    // Leaves before the price is worked out, so scPriceUpgrade is refreshed only below the top
    // level.
    if (top) return button->SetMaxReached();
    // The cast drops any fraction, and the button shows this same whole number.
    scPriceUpgrade = static_cast<int>(resProxy.CalculateLevelUpCosts(elementUid, priceMult).value);
    button->SetPrice(static_cast<float>(scPriceUpgrade));
}

void ResourcesPopupStructureRow::OnUpgradeButton() {
    // A structure at the top level shakes the row without the click sound; below it the sound
    // plays even if the purchase then fails.
    if (resProxy.GetUpgradeLevel(elementUid) >= BalanceGlobals::MAX_LEVEL) return ShakeUtil::Shake(this);
    SoundProxy::instance().PlayButton();
    LevelUpResourceStructureCmd command;
    // Check comes before Run, so a shortfall ends in a shake and the command is not carried out.
    if (ShortOf(command.Check(elementUid))) return ShakeUtil::ShakeSC(this);
    command.Run(elementUid);
}

}  // namespace Vornhollow
