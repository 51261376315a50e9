/*
 * Draws one building's income, levels, extensions and quest row, then redraws only the parts that
 * a building event touches. Show has to set up the building data before anything is drawn, and its
 * Listen(true) is paired with the Listen(false) in Hide. Extension rows come from a pool that
 * outlives a single showing: their inUse flag, not their visibility, tells whether a row belongs
 * to the current building.
 */
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPopup.h"

#include <algorithm>
#include <stdexcept>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/PrefabCam.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewCurrencyEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewExtensionEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewLevelEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseDescEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseEntry.h"
#include "Vornhollow/Scripts/view/popups/city/ConsumptionRows.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingOverviewPopup);

void BuildingOverviewPopup::Show(int buildingID) {
    mw::Log::Debug("BuildingOverviewPopup show {}", buildingID);
    // This class never assigns buildingData itself, so Setup must come first: the title, the
    // currency entry, the level rows and the extension rows all read it.
    Setup(buildingID);
    Listen(true);
    auto& buildings = BuildingProxy::instance();
    ScreenProxy::instance().HideTutorialArrow(nullptr);
    buildingRef = mw::Ref<BuildingReferences>(buildings.GetBuildingRefByUid(buildingID));
    widget::Show(popupTitle, PresentationUtil::Trans("building"));
    widget::Show(buildingTitle, PresentationUtil::GetBuildingName(buildingData->buildingOperation));
    widget::Show(incomeFrameTitle, PresentationUtil::Trans("income"));
    // The preview is skipped when no camera lives or the building has no map reference; the rest
    // of the popup is drawn all the same.
    if (auto* cam = PrefabCam::instance.TryGet(); cam && buildingRef) cam->StartRenderInto(*renderImg, *buildingRef);
    currencyEntry->Setup(buildingData);
    DrawLevels();
    DrawExtensions();
    DrawQuestRow();
    DefaultPopup::Show();
}

// The preview stops with the popup: its camera would otherwise go on drawing a model nobody sees.
void BuildingOverviewPopup::Hide() {
    DefaultPopup::Hide();
    Listen(false);
    auto* cam = PrefabCam::instance.TryGet();
    if (cam && renderImg) cam->StopRenderInto(*renderImg);
}

// The same calls add and remove the handlers, depending on the flag. A new event belongs here
// rather than in Show, so that Hide drops it as well.
void BuildingOverviewPopup::Listen(bool listen) {
    AbstractBuildingPopup::Listen(listen);
    auto& buildings = BuildingProxy::instance();
    buildings.Listen(listen, BuildingProxy::EVENT_LEVELUP, {this, &BuildingOverviewPopup::OnLevelUp});
    buildings.Listen(listen, BuildingProxy::EVENT_EXTENSION_PURCHASE,
                     {this, &BuildingOverviewPopup::OnExtensionPurchase});
}

// Only the income figures are drawn again after a pause change; level, extension and quest rows
// stay as they are.
void BuildingOverviewPopup::UpdatePauseState() {
    AbstractBuildingPopup::UpdatePauseState();
    currencyEntry->Setup(buildingData);
}

void BuildingOverviewPopup::DrawLevels() {
    apartmentsEntry->Setup(buildingData, BuildingOverviewLevelType::APARTMENTS);
    rentEntry->Setup(buildingData, BuildingOverviewLevelType::RENT);
}

void BuildingOverviewPopup::OnLevelUp(const EventData&) {
    currencyEntry->Setup(buildingData);
    DrawLevels();
    // A level bought here may finish or advance the upgrade job, so the quest row is judged again.
    DrawQuestRow();
}

// An extension raises the rent, and with it the price of the next levels: the level rows are drawn again so that
// the price a press pays is the one on the button.
void BuildingOverviewPopup::OnExtensionPurchase(const EventData& ed) {
    const int bought = ed.Get<ExtensionData>().uid;
    for (const auto& ref : extensionRows) {
        auto* row = ref.TryGet();
        // Free rows are skipped because they may still carry the uid of an extension they showed
        // earlier.
        if (!row || !row->inUse || row->ExtensionUid() != bought) continue;
        // The flag has to fall before ShowExtensionsHead runs, since that counts flags: hiding the
        // object alone would leave the head standing over an empty list.
        row->inUse = false;
        row->gameObject().SetActive(false);
    }
    ShowExtensionsHead();
    currencyEntry->Setup(buildingData);
    DrawLevels();
}

// Frees every pooled row first, then takes one for each extension. With three rows in the pool and
// two extensions, the first two are filled again and the third stays hidden; with five extensions,
// two more are made.
void BuildingOverviewPopup::DrawExtensions() {
    for (const auto& ref : extensionRows) {
        if (auto* row = ref.TryGet()) {
            row->inUse = false;
            row->gameObject().SetActive(false);
        }
    }
    for (ExtensionData* extension : BuildingProxy::instance().GetActivateableExtensionsData(BuildingUid())) {
        BuildingOverviewExtensionEntry& row = TakeRow();
        // TakeRow does not mark the row it returns. The row must be in use before the next turn of
        // the loop, or the same one would be handed out twice.
        row.Setup(buildingData, *extension);
        // The folded state is kept between showings, so rows filled while the list is folded start
        // hidden.
        row.gameObject().SetActive(!isExtensionsHidden);
    }
    ShowExtensionsHead();
    widget::Show(extensionsHeadTitle, PresentationUtil::Trans("building_extension"));
}

BuildingOverviewExtensionEntry& BuildingOverviewPopup::TakeRow() {
    for (const auto& ref : extensionRows) {
        if (auto* row = ref.TryGet(); row && !row->inUse) return *row;
    }
    mw::GameObject& made = extensionsPrefab.Instantiate(extensionsParent.TryGet());
    auto* row = made.GetComponent<BuildingOverviewExtensionEntry>();
    if (!row) throw std::logic_error("the extension row template has no BuildingOverviewExtensionEntry");
    extensionRows.emplace_back(row);
    return *row;
}

void BuildingOverviewPopup::ShowExtensionsHead() {
    // Visibility would be the wrong test: in a folded list the rows are hidden but still in use,
    // and the head has to stay.
    const bool any = std::ranges::any_of(extensionRows, [](const auto& ref) { return ref && ref->inUse; });
    widget::Show(extensionsHead, any);
}

// Folding and unfolding touch only the rows in use: a row of the pool left from another building stays hidden.
void BuildingOverviewPopup::OnExtensionParentClick() {
    SoundProxy::instance().PlayButton();
    isExtensionsHidden = !isExtensionsHidden;
    for (const auto& ref : extensionRows) {
        if (auto* row = ref.TryGet(); row && row->inUse) row->gameObject().SetActive(!isExtensionsHidden);
    }
    // Open, index 0 gives false == false and shows while index 1 gives true == false and hides;
    // folded, the two results swap.
    for (std::size_t i = 0; i < extensionStateArrows.size(); ++i)
        widget::Show(extensionStateArrows[i], (i == 1) == isExtensionsHidden);
}

// The upgrade job is asked about this very building and goes first. The light job is asked without
// its uid, and the row then appears only if the building has lights. In other cases row and spacer
// are hidden together.
void BuildingOverviewPopup::DrawQuestRow() {
    auto& quests = QuestProxy::instance();
    auto* row = questRow.TryGet();
    const int uid = BuildingUid();
    bool shown = false;
    if (row && quests.CompareCurrentJob(QuestJobType::UPGRADE_BUILDING, QuestElementType::ANY, uid)) {
        row->SetupBarberQuest(uid, quests.CurrentQuestInfo());
        shown = true;
    } else if (row && quests.CompareCurrentJob(QuestJobType::LIGHTSWITCH, QuestElementType::ANY, -1) && buildingRef &&
               buildingRef->HasLights()) {
        row->SetupLightsQuest(uid, quests.CurrentQuestInfo());
        shown = true;
    }
    widget::Show(questRowSpacer, shown);
    if (row) row->gameObject().SetActive(shown);
}

}  // namespace Vornhollow
