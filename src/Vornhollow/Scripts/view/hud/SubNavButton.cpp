/*
 * Fills one button of the strip and passes its press on. Setup comes first and fixes the kind,
 * then SetNum or SetWaiting picks which of the two looks is shown, each switching the other off. A
 * press runs the command overload that matches the kind, as told by isBuilding.
 */
#include "Vornhollow/Scripts/view/hud/SubNavButton.h"

#include <string>

#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/AlertCantBuildCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSubNavCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SubNavButton);

void SubNavButton::Reset(int stripIndex) {
    index = stripIndex;
    // Walks over pointers to the three references, so each image starts hidden whatever the
    // template shows.
    for (auto* part : {&selectedImg, &lockImg, &waitImg}) widget::Show(*part, false);
    widget::Show(numText, "0");
    if (auto* number = numText.TryGet()) number->gameObject().SetActive(false);
}

void SubNavButton::Setup(BuildingOperation bo, int stripIndex) {
    operation = bo;
    // isBuilding tests mtype alone, so a building has to hold UNDEFINED here even if the button
    // showed a street element before.
    mtype = MapElementType::UNDEFINED;
    Reset(stripIndex);
    widget::Show(title, PresentationUtil::GetBuildingName(bo));
    if (auto* image = icon.TryGet()) image->texture = PresentationUtil::GetBuildingSprite(bo);
}

void SubNavButton::Setup(MapElementType type, int stripIndex) {
    operation = BuildingOperation::UNKNOWN;
    mtype = type;
    Reset(stripIndex);
    widget::Show(title, PresentationUtil::GetStreetElementName(type));
    if (auto* image = icon.TryGet()) image->texture = PresentationUtil::GetElementSprite(type);
}

void SubNavButton::SetNum(int current, int desired) {
    // Read before numValue is overwritten. The first count appears quietly and later ones pop: on
    // a new button SetNum(3, 5) shows 2 without a pop, then SetNum(4, 5) shows 1 with one.
    const bool shownBefore = numValue != -1;
    numValue = desired - current;
    widget::Show(numText, std::to_string(numValue));
    widget::Show(waitImg, false);
    auto* number = numText.TryGet();
    if (!number) return;
    number->gameObject().SetActive(true);
    if (shownBefore) AnimateUtil::AnimateObjIncrease(number->gameObject());
}

void SubNavButton::SetWaiting() {
    widget::Show(waitImg, true);
    // numValue is kept, so a count that follows the waiting look still pops as a change.
    if (auto* number = numText.TryGet()) number->gameObject().SetActive(false);
}

void SubNavButton::SetSelected(bool selected) { widget::Show(selectedImg, selected); }

void SubNavButton::OnPress() {
    SoundProxy::instance().PlayButton();
    // Street elements end here; the alert below is run for buildings alone.
    if (!isBuilding()) return SelectSubNavCmd().Run(mtype);
    SelectSubNavCmd().Run(operation);
    // A kind whose last buildings are still going up has none left to buy: say so rather than leave the press mute.
    AlertCantBuildCmd().Run(operation);
}

}  // namespace Vornhollow
