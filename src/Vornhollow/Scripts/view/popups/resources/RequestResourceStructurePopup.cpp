/*
 * Offers one unbuilt structure for soft currency. Show looks up the street element by its uid,
 * derives the resource type and the balancing multipliers from it, and writes the texts, the
 * output and the price. The build button then hands the stored uid to the buy command and closes
 * the popup if the purchase goes ahead.
 */
#include "Vornhollow/Scripts/view/popups/resources/RequestResourceStructurePopup.h"

#include <string>

#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/economy/BuyResourceStructureCmd.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupRow.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(RequestResourceStructurePopup);

void RequestResourceStructurePopup::OnStarted() { constantWidth = false; }

void RequestResourceStructurePopup::Show(int pElementUid) {
    DefaultPopup::Show();
    const StreetElement* element = StreetProxy::instance().GetStreetElementByUid(pElementUid);
    // A uid without a street element ends in an exception, so everything below can rely on the
    // element.
    if (!element) throw std::invalid_argument("no street element " + std::to_string(pElementUid));
    elementUid = pElementUid;
    rt = BalancingUtils::instance().GetResourceTypeByMapElementType(element->type);
    if (auto* image = resourcesIcon.TryGet()) image->texture = PresentationUtil::GetResourceSprite(rt);
    const std::string& objectName = element->gameObject().name();
    // Falls back to the full object name when there is no short one. The result is the key for
    // both multipliers and for the translated structure name.
    const std::string shortName(ElementNameUtil::GetShortNameByFullObjectName(objectName).value_or(objectName));
    const float productionMult = BalanceMults::GetResourceStructureProductionMult(shortName);
    const float priceMult = BalanceMults::GetResourceStructurePriceMult(shortName);
    widget::Show(popupTitle, PresentationUtil::Trans("build"));
    widget::Show(structureNameText, PresentationUtil::Trans("Enums/" + shortName));
    if (auto* row = rowProduction.TryGet()) {
        // The row's title is the one the utilities popup gives its own production row; the key "production" is
        // the word that follows a number ("+12 production"), lower case and, in Russian, in the wrong case.
        row->Setup(rt, PresentationUtil::Trans("city_resources_production"));
        // Divided by 60 to give a figure per second: a result of 120 becomes 2.
        const float perSecond = ResourceProxy::CalculateProducingResources(1, productionMult) / 60;
        row->SetValue("+" + Abbriviate(perSecond) + "/" + PresentationUtil::Trans("short_time_sec"), false);
    }
    // Kept in the field so that price() returns the same amount the label is written from.
    scCosts = ResourceProxy::GetCostsToActivate(Currency::SOFT, priceMult);
    widget::Show(costsText, CurrencyShort(scCosts));
    if (auto* label = costsText.TryGet()) label->gameObject().SetActive(true);
    widget::Show(buyButtonText, PresentationUtil::Trans("build"));
}

// The command gets the uid and the currency but not scCosts, so the amount on the label plays no
// part in the purchase.
void RequestResourceStructurePopup::OnButtonBuildSC() {
    BuyResourceStructureCmd command;
    // When this reports a shortage, Run is skipped and the popup stays open.
    if (ShakeIfShortOf(command.Check(elementUid, Currency::SOFT))) return;
    command.Run(elementUid, Currency::SOFT);
    DefaultPopup::Hide();
}

}  // namespace Vornhollow
