/*
 * Sets up one quest row for a building in one of three kinds and reacts to a press according to
 * that kind. The three public setup methods pass through Setup, which stores the building's uid
 * and sets one flag, and then fill in the title and picture. OnPressRow reads those flags later,
 * so a row that was never set up ignores presses.
 */
#include "Vornhollow/Scripts/view/popups/quest/BuildingQuestRow.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/Checkmark.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPopup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingQuestRow);

// All three flags are written on every call, so a row reused for another quest keeps nothing of
// its former kind. The checkmark shows for the builder quest alone.
void BuildingQuestRow::Setup(int uid, bool barber, bool lights, bool builder) {
    buildingUid = uid;
    isBarberQuest = barber;
    isLightQuest = lights;
    isBuilderQuest = builder;
    if (checkmark) checkmark->gameObject().SetActive(builder);
}

void BuildingQuestRow::SetupBarberQuest(int uid, const QuestInfo&) {
    Setup(uid, true, false, false);
    widget::Show(title, PresentationUtil::Trans("Quest/barber_bad_haircut"));
    if (auto* image = peopleImg.TryGet()) image->texture = PresentationUtil::GetQuestPeopleSprite("male_1");
}

void BuildingQuestRow::SetupLightsQuest(int uid, const QuestInfo& info) {
    Setup(uid, false, true, false);
    widget::Show(title, info.QuestDesc() + " " + PresentationUtil::Trans("press_here_for_lights"));
    if (auto* image = peopleImg.TryGet()) image->texture = info.PeopleImage();
}

void BuildingQuestRow::SetupBuilderQuest(int uid, const QuestInfo& info, std::function<void()> callback) {
    Setup(uid, false, false, true);
    if (auto* box = checkmark.TryGet()) {
        box->SetState(false);
        // The box keeps this callback until the next builder setup replaces it; Setup hides the
        // box for the other kinds but does not clear it.
        box->UpdateStateCallback = std::move(callback);
    }
    widget::Show(title, PresentationUtil::Trans("Quest/buildtime_half", info.PeopleName()));
    if (auto* image = peopleImg.TryGet()) image->texture = info.PeopleImage();
}

void BuildingQuestRow::OnPressRow() {
    if (isBarberQuest) return ShakeUtil::Shake(&gameObject());
    // A builder row stops here, as its choice is made through the checkmark and not by pressing
    // the row.
    if (!isLightQuest) return;
    // A building with no reference is skipped, yet the task is still reported for its uid and the
    // overview popup still closes.
    if (auto* building = BuildingProxy::instance().GetBuildingRefByUid(buildingUid)) building->DisableLights(true);
    QuestProxy::instance().CompleteTask(QuestJobType::LIGHTSWITCH, QuestElementType::BUILDING, buildingUid);
    if (auto* popup = BuildingOverviewPopup::instance.TryGet()) popup->OnCloseButton();
}

}  // namespace Vornhollow
