/*
 * Shows a building's rent and idle rent in an active and a paused form, and remembers both values
 * so that the next Setup can tell a rise from a first drawing.
 */
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewCurrencyEntry.h"

#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingOverviewCurrencyEntry);

namespace {

// A rise of more than one on the same building pops the text.
void PopWhenRisen(const mw::Ref<mw::Label>& label, float before, float now) {
    // A value of 0 before means there is nothing to compare with, so no pop. From 10 to 11.5 pops,
    // from 10 to 11 does not.
    if (before > 0 && now - before > 1) {
        if (auto* alive = label.TryGet()) AnimateUtil::AnimateObjIncrease(alive->gameObject());
    }
}

}  // namespace

void BuildingOverviewCurrencyEntry::Setup(std::shared_ptr<BuildingData> data) {
    // Must come before bd is replaced: clearing the old values keeps a switch to a richer building
    // from looking like a rise.
    if (bd != data) {
        rent = 0;
        rentIdle = 0;
    }
    bd = std::move(data);
    widget::Show(pausedContainer, bd->paused);
    widget::Show(activeContainer, !bd->paused);
    const float newRent = bd->GetRent();
    const float newIdle = bd->GetRentIdle();
    const std::string idleText = PresentationUtil::FormatNumber(newIdle);
    widget::Show(normalActiveCashText, PresentationUtil::FormatNumber(newRent));
    widget::Show(normalPausedCashText, "--");
    widget::Show(idleActiveCashText, idleText);
    widget::Show(idlePausedCashText, idleText);
    // Needs the old values, so they are overwritten only afterwards.
    PopWhenRisen(normalActiveCashText, rent, newRent);
    PopWhenRisen(idleActiveCashText, rentIdle, newIdle);
    rent = newRent;
    rentIdle = newIdle;
}

}  // namespace Vornhollow
