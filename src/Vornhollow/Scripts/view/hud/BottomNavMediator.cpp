/*
 * Runs the bottom bar: the main buttons, the strip of sub buttons that opens above them, the
 * arrow, the price and the badges. Screen events pick a main button, which fills the strip with
 * building operations or street element kinds; picking a kind moves the camera to a matching
 * place, and picking it again walks on to the next. Building, street and district events keep an
 * open strip up to date. The selected main index, the selected sub index and the two walk cursors
 * are shared by these handlers, and -1 means none in all four.
 */
#include "Vornhollow/Scripts/view/hud/BottomNavMediator.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSubNavCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/UnselectMainNavCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/hud/DoubleCashBoosterButton.h"
#include "Vornhollow/Scripts/view/hud/MainNavButton.h"
#include "Vornhollow/Scripts/view/hud/SubNavButton.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BottomNavMediator);

namespace {

// A kind is a supply when balancing gives it a resource type. Supplies have extra conditions in
// StreetTypeBuyable and show no cash price in Highlight.
bool IsSupply(MapElementType type) {
    return BalancingUtils::instance().GetResourceTypeByMapElementType(type) != ResourceType::UNDEFINED;
}

// The strip's own title, shown while none of its kinds is picked.
std::string StripTitle(int mainIndex) {
    return PresentationUtil::Trans(mainIndex == ScreenProxy::NAV_STREET ? "nav_surroundings_full" : "nav_building");
}

bool IsMainIndex(int index) {
    const auto main = ScreenProxy::NAV_MAIN_BUTTONS();
    return std::ranges::find(main, index) != main.end();
}

/// The position of the candidate closest to `centre`, the first of equal ones.
template <class T>
int ClosestIndex(const std::vector<T*>& candidates, mw::Vec3 centre) {
    // An empty list also gives 0, so callers have to rule that out before they use the result as
    // an index.
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const float distance = glm::distance(candidates[i]->transform().position(), centre);
        // The strict comparison keeps the first of equal distances: 7, 3, 3 gives index 1.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

/// One step of the walk through `candidates`: the closest first, then on in list order, round again at the end.
template <class T>
void FocusNext(const std::vector<T*>& candidates, int& cursor) {
    // Needs at least one candidate. The cursor is left on the place to visit next, not on the one
    // just shown: with three candidates and the closest at 1, repeated calls show 1, 2, 0, 1.
    auto& screen = ScreenProxy::instance();
    if (cursor == -1) cursor = ClosestIndex(candidates, screen.GetFocusCenter());
    // Catches both the step past the end and a list that has become shorter since the last call,
    // for instance because an element was activated in between.
    if (cursor >= static_cast<int>(candidates.size())) cursor = 0;
    const mw::Vec3 at = candidates[cursor]->transform().position();
    screen.FocusCamOn(at.x, at.y, at.z);
    ++cursor;
}

}  // namespace

void BottomNavMediator::Awake() {
    DefaultMediator::Awake();
    widget::Show(boostersBadge, false);
    widget::Show(arrowObj, false);
    mainNavButtons.clear();
    // The order in which the buttons are found here is the order NumberMainButtons counts them in,
    // so it decides which index each one answers to.
    for (MainNavButton* button : gameObject().GetComponentsInChildren<MainNavButton>(true))
        mainNavButtons.emplace_back(button);
    if (auto* shown = content.TryGet()) {
        contentTransform = mw::Ref(shown->GetComponent<mw::RectTransform>());
        // The bottom offset is remembered once, before any safe area is added, as the fixed base
        // for ApplySafeArea.
        if (auto* rect = contentTransform.TryGet()) initialPos = rect->offsetMin();
    }
}

// Runs for both start and stop. The part up to the listeners serves both; a stop then clears the
// selection and leaves, and only a start sets up the buttons, price, safe area and badges.
void BottomNavMediator::OnStartUpMediator(bool start) {
    widget::Show(content, start);
    ShowStrip(false);
    indexToScrollPos.clear();
    Listen(start);
    // A city change stops the bar; the next city starts with nothing selected.
    if (!start) return OnUnselectAll(EventData::EMPTY());
    // Has to come before the disabled buttons are marked below, because that step compares
    // mainNavIndex with the disabled list.
    NumberMainButtons();
    if (auto* label = everythingBuiltText.TryGet()) label->gameObject().SetActive(false);
    ShowPrice(false);
    if (auto* shown = content.TryGet()) shown->transform().SetLocalScale(mw::Vec3(1));
    ApplySafeArea();
    UpdateBadges();
    const auto& disabled = ScreenProxy::instance().DisabledNavButtons;
    for (auto& button : mainNavButtons)
        if (auto* alive = button.TryGet())
            alive->SetDisabled(std::ranges::find(disabled, alive->mainNavIndex) != disabled.end());
    // The booster button needs both: its index must be absent from the disabled list and the
    // feature constant must be on. It has no place among the main buttons, so the loop above does
    // not cover it.
    const bool cashShown =
        std::ranges::find(disabled, ScreenProxy::NAV_INDEX_DOUBLE_CASH_BOOSTER_BUTTON) == disabled.end() &&
        PlayerProxy::ENABLE_DOUBLE_CASH_BOOSTER;
    ShowDoubleCash(cashShown);
}

// One list serves start and stop, with the flag passed on to each call, so a handler entered here
// is covered in both directions.
void BottomNavMediator::Listen(bool start) {
    using S = ScreenProxy;
    auto& screen = S::instance();
    screen.Listen(start, S::EVENT_SHOW_MAINNAV_ELEMENT, {this, &BottomNavMediator::OnShowMainNavElement});
    screen.Listen(start, S::EVENT_SHOW_SUBNAV_ELEMENT_BUILDING, {this, &BottomNavMediator::OnShowSubNavBuilding});
    screen.Listen(start, S::EVENT_SHOW_SUBNAV_ELEMENT_MTYPE, {this, &BottomNavMediator::OnShowSubNavMType});
    screen.Listen(start, S::EVENT_UNSELECT_ALL_MAINNAV, {this, &BottomNavMediator::OnUnselectAll});
    screen.Listen(start, S::EVENT_HIDE_UI, {this, &BottomNavMediator::OnHideUi});
    screen.Listen(start, S::EVENT_HIDE_BOTTOM_NAV_UI, {this, &BottomNavMediator::OnHideUi});
    screen.Listen(start, S::EVENT_SCREEN_SIZE_CHANGE, {this, &BottomNavMediator::OnScreenSizeChange});
    screen.Listen(start, S::EVENT_ENABLE_NAV_BUTTON, {this, &BottomNavMediator::OnEnableNavButton});
    screen.Listen(start, S::EVENT_DISABLE_NAV_BUTTON, {this, &BottomNavMediator::OnDisableNavButton});
    screen.Listen(start, S::EVENT_SCREEN_TICK, {this, &BottomNavMediator::OnTick});
    PlayerProxy::instance().Listen(start, PlayerProxy::EVENT_SETTINGS_UPDATED,
                                   {this, &BottomNavMediator::OnSettingsUpdated});
    auto& buildings = BuildingProxy::instance();
    buildings.Listen(start, BuildingProxy::EVENT_BUILDING_COMPLETED, {this, &BottomNavMediator::OnBuildingChanged});
    buildings.Listen(start, BuildingProxy::EVENT_BUILDING_ACTIVATED, {this, &BottomNavMediator::OnBuildingChanged});
    StreetProxy::instance().Listen(start, StreetProxy::EVENT_ELEMENT_ACTIVATED,
                                   {this, &BottomNavMediator::OnElementActivated});
    DistrictProxy::instance().Listen(start, DistrictProxy::EVENT_UNLOCK_DISTRICT,
                                     {this, &BottomNavMediator::OnDistrictUnlocked});
    auto& chf = CHFProxy::instance();
    chf.Listen(start, CHFProxy::EVENT_OCCURRENCE_ADDED, {this, &BottomNavMediator::OnBadgesChanged});
    chf.Listen(start, CHFProxy::EVENT_OCCURRENCE_REMOVED, {this, &BottomNavMediator::OnBadgesChanged});
    CashBoosterProxy::instance().Listen(start, CashBoosterProxy::EVENT_QUANTITY_CHANGED,
                                        {this, &BottomNavMediator::OnBadgesChanged});
}

// Gives the live buttons the numbers 0, 1, 2 and so on in list order. A button that is gone uses
// up no number. The ScreenProxy navigation indexes are matched against these numbers, so the order
// of the buttons in the scene has to agree with them.
void BottomNavMediator::NumberMainButtons() {
    int index = 0;
    for (auto& button : mainNavButtons)
        if (auto* alive = button.TryGet()) alive->mainNavIndex = index++;
}

void BottomNavMediator::ApplySafeArea() {
    // Adds to the remembered base and not to the current offset, so repeated calls do not pile up:
    // with a base of 10 and a safe area of 34 the result is 44 after the first screen change and
    // after the tenth.
    if (auto* rect = contentTransform.TryGet())
        RectTransformHelper::SetBottom(*rect, initialPos.y + GetSafeAreaSpaceForTopAndBottom()[1]);
}

// Returns null and logs an error when no live button has the index, so callers test the result.
MainNavButton* BottomNavMediator::FindMainButton(int index) {
    for (auto& button : mainNavButtons)
        if (auto* alive = button.TryGet(); alive && alive->mainNavIndex == index) return alive;
    mw::Log::Error("BottomNavMediator no button found for index {}", index);
    return nullptr;
}

void BottomNavMediator::ShowStrip(bool shown) { widget::Show(subElementContainer, shown); }

void BottomNavMediator::ShowPrice(bool shown) {
    widget::Show(cashImg, shown);
    if (auto* price = cashText.TryGet()) price->gameObject().SetActive(shown);
}

// The event carries the index of the main button. Choosing the open building or street button
// again closes it; any other choice resets the selection, empties the strip and fills it anew.
void BottomNavMediator::OnShowMainNavElement(const EventData& ed) {
    const int k = ed.DataInt();
    auto* list = subElementList.TryGet();
    // The scroll position must be stored while selectedMainNavIndex still names the old strip. It
    // is put back when that strip is opened again, and OnStartUpMediator forgets all positions.
    if (selectedMainNavIndex != -1 && list) indexToScrollPos[selectedMainNavIndex] = list->anchoredPosition.x;
    if (k == selectedMainNavIndex && (k == ScreenProxy::NAV_BUILDING || k == ScreenProxy::NAV_STREET)) {
        SoundProxy::instance().PlayOnce(SoundProxy::SND_CLOSE);
        return UnselectMainNavCmd().Run();
    }
    // The cursors index into lists of the previous selection, so they start over and the next pick
    // begins at the closest place.
    closestStreetElementIndex = closestBuildingIndex = prevSubnavIndexSelected = -1;
    for (auto& button : mainNavButtons)
        if (auto* alive = button.TryGet()) alive->SetSelected(alive->mainNavIndex == k);
    ClearSubButtons();
    selectedMainNavIndex = k;
    // A strip that has not been scrolled since start opens at x = 0.
    if (list) list->anchoredPosition = {indexToScrollPos.contains(k) ? indexToScrollPos[k] : 0, 0};

    switch (k) {
        case ScreenProxy::NAV_BUILDING:
            ShowPrice(false);
            widget::Show(selectedBuildingText, StripTitle(k));
            ShowStrip(true);
            BuildBuildingStrip();
            SelectSubNavCmd().RunWithAllBuildings();
            return MoveArrowTo(k);
        case ScreenProxy::NAV_STREET:
            ShowPrice(false);
            widget::Show(selectedBuildingText, StripTitle(k));
            ShowStrip(true);
            BuildStreetStrip();
            SelectSubNavCmd().RunWithAllStreetElements();
            return MoveArrowTo(k);
        case ScreenProxy::NAV_INVENTORY:  // NOLINT(bugprone-branch-clone): unlike NAV_MORE once its popup exists
            ShowStrip(false);
            // TODO(InventoryPopup): InventoryPopup::instance->Show();
            return widget::Show(arrowObj, false);
        case ScreenProxy::NAV_MORE:
            ShowStrip(false);
            // TODO(CityOverviewPopup): CityOverviewPopup::instance->Show() while CurrentDistrictArrayPosition is -1,
            // TODO(StatusPopupNew): else StatusPopupNew::instance->Show(ScreenProxy::CurrentDistrictArrayPosition);
            return widget::Show(arrowObj, false);
        default: return;
    }
}

// Without an arrow or a button nothing changes, so the arrow stays as it was.
void BottomNavMediator::MoveArrowTo(int index) {
    auto* arrow = arrowObj.TryGet();
    MainNavButton* button = FindMainButton(index);
    if (!arrow || !button) return;
    arrow->SetActive(true);
    auto* rect = arrow->GetComponent<mw::RectTransform>();
    auto* under = button->GetComponent<mw::RectTransform>();
    if (!rect || !under) return;
    // The arrow points at the middle of the button it belongs to, whatever the bar's layout.
    const mw::Vec3 centre = under->gameObject().transform().position();
    // The button's world position is converted into the space of the arrow's parent, so the arrow
    // and the button need not share a parent.
    const float x = arrow->parent()->transform().InverseTransformPoint(centre).x;
    AnimateUtil::MoveAnchored(*rect, {x, kArrowHeight}, kArrowSeconds);
}

// Destroyed objects live on until the end of the frame, so the list is emptied at once to keep
// lookups in this frame from finding the old buttons.
void BottomNavMediator::ClearSubButtons() {
    for (auto& button : subNavButtons)
        if (auto* alive = button.TryGet()) mw::GameObject::Destroy(alive->gameObject());
    subNavButtons.clear();
}

// Appends the new button, which lets callers reach it through subNavButtons.back(). The returned
// reference is to the component itself and not to the list slot, so it outlives later growth of
// the list. A template without a SubNavButton throws.
SubNavButton& BottomNavMediator::AddSubButton() {
    auto* list = subElementList.TryGet();
    mw::GameObject& object = subButtonTemplate.Instantiate(list ? &list->gameObject() : nullptr);
    auto* button = object.GetComponent<SubNavButton>();
    if (!button) throw std::logic_error("the sub button template has no SubNavButton");
    subNavButtons.emplace_back(button);
    return *button;
}

// An operation gets a button with its counts when it can be built, or a waiting mark when it
// cannot but one of its buildings is waiting. Anything else is left out. The index rises only for
// buttons that are added, so it runs without gaps: if the second of three operations is skipped,
// the others get 0 and 1.
void BottomNavMediator::BuildBuildingStrip() {
    const auto districts = DistrictProxy::instance().GetUnlockedDistrictsUids();
    const auto distribution = BuildingProxy::instance().GetBuildingDistributionForDistrictUids(districts);
    int index = 0;
    for (const auto& [operation, counts] : distribution) {
        if (DistrictProxy::instance().CanBuild(operation)) {
            AddSubButton().Setup(operation, index++);
            subNavButtons.back()->SetNum(counts[0], counts[1]);
        } else if (BuildingProxy::instance().HasWaitingBuilding(operation)) {
            AddSubButton().Setup(operation, index++);
            subNavButtons.back()->SetWaiting();
        }
    }
    UpdateEverythingBuilt();
}

// Statues are refused outright. A supply also needs a building that uses resources and a district
// level of at least kSupplyDistrictLevel. A true result means the distribution for these districts
// has an entry for the type, and callers rely on that when they read the counts with at().
bool BottomNavMediator::StreetTypeBuyable(MapElementType type, const std::vector<int>& districts) const {
    if (type == MapElementType::STATUE) return false;
    const bool supply = IsSupply(type);
    if (supply && !ResourceProxy::instance().HasBuildingWithUsingResources()) return false;
    const auto distribution = StreetProxy::instance().GetStreetElementDistributionForDistrict(districts);
    if (!distribution.contains(type)) return false;
    auto& district = DistrictProxy::instance();
    if (!district.CanBuild(type)) return false;
    return !supply || district.DistrictLevel() >= kSupplyDistrictLevel;
}

void BottomNavMediator::BuildStreetStrip() {
    const auto districts = DistrictProxy::instance().GetUnlockedDistrictsUids();
    const auto distribution = StreetProxy::instance().GetStreetElementDistributionForDistrict(districts);
    // In the tutorial the strip offers benches alone, and they still have to pass the test below.
    const std::vector<MapElementType> types =
        QuestProxy::instance().IsInTutorial() ? std::vector{MapElementType::BENCH} : MapUtils::GetStreetElementTypes();
    int index = 0;
    for (MapElementType type : types) {
        if (!StreetTypeBuyable(type, districts)) continue;
        // StreetTypeBuyable has just found this type in the distribution of the same districts, so
        // the entry exists.
        const auto& counts = distribution.at(type);
        AddSubButton().Setup(type, index++);
        subNavButtons.back()->SetNum(counts[0], counts[1]);
    }
    UpdateEverythingBuilt();
}

// Runs after each change to the strip's contents. The label appears when no live, active sub
// button is left, which includes a strip that was built empty.
void BottomNavMediator::UpdateEverythingBuilt() {
    const bool any = std::ranges::any_of(subNavButtons, [](const mw::Ref<SubNavButton>& button) {
        const auto* alive = button.TryGet();
        return alive && alive->gameObject().activeSelf();
    });
    auto* label = everythingBuiltText.TryGet();
    if (!label) return;
    label->gameObject().SetActive(!any);
    if (!any) widget::Show(everythingBuiltText, PresentationUtil::Trans("everything_bult"));
}

void BottomNavMediator::OnShowSubNavBuilding(const EventData& ed) {
    const auto bo = ed.Get<BuildingOperation>();
    // If no button stands for this operation, nothing is selected and the camera stays put.
    for (auto& button : subNavButtons)
        if (auto* alive = button.TryGet(); alive && alive->isBuilding() && alive->operation == bo)
            return Highlight(*alive);
}

void BottomNavMediator::OnShowSubNavMType(const EventData& ed) {
    const auto type = ed.Get<MapElementType>();
    for (auto& button : subNavButtons)
        if (auto* alive = button.TryGet(); alive && !alive->isBuilding() && alive->mtype == type)
            return Highlight(*alive);
}

// Selects one sub button, sets the title, moves the camera and, for street kinds, settles the
// price. Calling it again for the same button is how the player steps from one place to the next.
void BottomNavMediator::Highlight(SubNavButton& button) {
    const int i = button.index;
    // This comparison needs the old index, so it comes before the assignment below. Another button
    // resets the cursors and the walk starts at the closest place; the same button keeps them and
    // the walk goes on.
    if (i != prevSubnavIndexSelected || prevSubnavIndexSelected == -1)
        closestStreetElementIndex = closestBuildingIndex = -1;
    prevSubnavIndexSelected = i;
    for (auto& other : subNavButtons)
        if (auto* alive = other.TryGet()) alive->SetSelected(alive->index == i);
    if (button.isBuilding()) {
        widget::Show(selectedBuildingText, PresentationUtil::GetBuildingName(button.operation));
        return FocusClosestBuilding(button.operation);
    }
    const MapElementType type = button.mtype;
    widget::Show(selectedBuildingText, PresentationUtil::Trans("Enums/" + std::string(mw::EnumName(type))));
    FocusClosestStreetElement(type);
    // Supplies are not priced in cash here, so the price left by an earlier pick is hidden.
    if (IsSupply(type)) return ShowPrice(false);
    ShowPrice(true);
    widget::Show(cashText, PresentationUtil::FormatNumber(BalancingUtils::instance().GetCostsToActivate(type, 1)));
}

// Looks in three steps: inactive buildings in unlocked districts, then waiting ones in unlocked
// districts, then waiting ones anywhere. The first two lists are walked with the cursor; the last
// only shows its first building. If all are empty the camera does not move.
void BottomNavMediator::FocusClosestBuilding(BuildingOperation bo) {
    auto& buildings = BuildingProxy::instance();
    auto& districts = DistrictProxy::instance();
    auto candidates = districts.FilterForUnlockedDistricts(buildings.GetInactiveBuildingRefereces(bo));
    if (candidates.empty())
        candidates = districts.FilterForUnlockedDistricts(buildings.GetWaitingBuildingRefereces(bo));
    if (!candidates.empty()) return FocusNext(candidates, closestBuildingIndex);
    const auto waiting = buildings.GetWaitingBuildingRefereces(bo);
    if (waiting.empty()) return;
    const mw::Vec3 at = waiting.front()->transform().position();
    ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
}

void BottomNavMediator::FocusClosestStreetElement(MapElementType type) {
    std::vector<StreetElement*> candidates;
    auto& districts = DistrictProxy::instance();
    for (StreetElement* element : StreetProxy::instance().GetStreetElementReferences())
        if (element->type == type && !element->ElementIsActive() && districts.IsInUnlockedDistrict(*element))
            candidates.push_back(element);
    if (candidates.empty())
        return mw::Log::Debug("FocusClosestStreetElement no street element for type {}", mw::EnumName(type));
    // The start is worked out here, ahead of FocusNext, so that the log line below shows the index
    // about to be visited and not -1.
    if (closestStreetElementIndex == -1)
        closestStreetElementIndex = ClosestIndex(candidates, ScreenProxy::instance().GetFocusCenter());
    if (closestStreetElementIndex >= static_cast<int>(candidates.size())) closestStreetElementIndex = 0;
    mw::Log::Debug("BottomNavMediator FocusClosestStreetElement closestStreetElementIndex {}",
                   closestStreetElementIndex);
    FocusNext(candidates, closestStreetElementIndex);
}

void BottomNavMediator::OnBuildingChanged(const EventData& ed) {
    // A closed strip needs no update, as its buttons are built afresh from current data when it
    // opens.
    if (auto* strip = subElementContainer.TryGet(); !strip || !strip->activeSelf()) return;
    BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(ed.DataInt());
    if (!building) return;
    const BuildingOperation bo = building->GetBuildingOperation();
    // UpdateBuildingButton may erase from this list, which would invalidate the loop, so the
    // handler returns right after the call.
    for (auto& button : subNavButtons)
        if (auto* alive = button.TryGet(); alive && alive->isBuilding() && alive->operation == bo)
            return UpdateBuildingButton(*alive);
}

// Makes the same choice as BuildBuildingStrip for a single button: counts while the operation can
// be built, the waiting mark while a building waits, and removal otherwise.
void BottomNavMediator::UpdateBuildingButton(SubNavButton& button) {
    const BuildingOperation bo = button.operation;
    if (DistrictProxy::instance().CanBuild(bo)) {
        const auto districts = DistrictProxy::instance().GetUnlockedDistrictsUids();
        const auto distribution = BuildingProxy::instance().GetBuildingDistributionForDistrictUids(districts);
        const auto& counts = distribution.at(bo);
        return button.SetNum(counts[0], counts[1]);
    }
    if (BuildingProxy::instance().HasWaitingBuilding(bo)) return button.SetWaiting();
    RemoveSubButton(button);
}

// The street counterpart of OnBuildingChanged: the event carries the element's uid, and the button
// of the same kind gets new counts or is removed.
void BottomNavMediator::OnElementActivated(const EventData& ed) {
    if (auto* strip = subElementContainer.TryGet(); !strip || !strip->activeSelf()) return;
    const StreetElement* element = StreetProxy::instance().GetStreetElementByUid(ed.DataInt());
    if (!element) return;
    for (auto& button : subNavButtons)
        if (auto* alive = button.TryGet(); alive && !alive->isBuilding() && alive->mtype == element->type)
            return UpdateStreetButton(*alive);
}

// The test comes first because it also establishes that the counts read below have an entry.
void BottomNavMediator::UpdateStreetButton(SubNavButton& button) {
    const auto districts = DistrictProxy::instance().GetUnlockedDistrictsUids();
    if (!StreetTypeBuyable(button.mtype, districts)) return RemoveSubButton(button);
    const auto distribution = StreetProxy::instance().GetStreetElementDistributionForDistrict(districts);
    const auto& counts = distribution.at(button.mtype);
    button.SetNum(counts[0], counts[1]);
}

void BottomNavMediator::RemoveSubButton(SubNavButton& button) {
    // The title named the kind that is gone: it goes back to the strip's own.
    if (button.index == prevSubnavIndexSelected) {
        // The remaining buttons keep their indexes: removing 1 from 0, 1, 2 leaves 0 and 2. A
        // selection on another button therefore stays valid and is not touched.
        prevSubnavIndexSelected = -1;
        ShowPrice(false);
        widget::Show(selectedBuildingText, StripTitle(selectedMainNavIndex));
    }
    // Gone from this frame on: destruction waits for the frame's end, and the label counts what is still shown.
    button.gameObject().SetActive(false);
    mw::GameObject::Destroy(button.gameObject());
    // Matches by address, so just this button leaves the list. Callers that are looping over
    // subNavButtons must stop after this.
    std::erase_if(subNavButtons, [&button](const mw::Ref<SubNavButton>& b) { return b.TryGet() == &button; });
    UpdateEverythingBuilt();
}

// A new district brings new kinds and counts: the open strip is listed again, in place.
void BottomNavMediator::OnDistrictUnlocked(const EventData& /*ed*/) {
    if (auto* strip = subElementContainer.TryGet(); !strip || !strip->activeSelf()) return;
    if (selectedMainNavIndex != ScreenProxy::NAV_BUILDING && selectedMainNavIndex != ScreenProxy::NAV_STREET) return;
    ClearSubButtons();
    // The new buttons are numbered from 0 again, so an old index could name a different kind. With
    // -1 the next pick counts as new and restarts the walk.
    prevSubnavIndexSelected = -1;
    widget::Show(selectedBuildingText, StripTitle(selectedMainNavIndex));
    ShowPrice(false);
    if (selectedMainNavIndex == ScreenProxy::NAV_BUILDING) return BuildBuildingStrip();
    BuildStreetStrip();
}

void BottomNavMediator::OnUnselectAll(const EventData& /*ed*/) {
    // With nothing selected there is no strip to close, and looking up -1 would only log an error.
    if (selectedMainNavIndex == -1) return;
    if (MainNavButton* button = FindMainButton(selectedMainNavIndex)) button->SetSelected(false);
    ClearSubButtons();
    ShowStrip(false);
    // The pointer belongs to the strip: with none open it would point at nothing.
    widget::Show(arrowObj, false);
    selectedMainNavIndex = -1;
}

// Serves both hide events: a value of 0 shows the bar and any other value hides it.
void BottomNavMediator::OnHideUi(const EventData& ed) { widget::Show(content, ed.DataInt() == 0); }

void BottomNavMediator::OnScreenSizeChange(const EventData& /*ed*/) { ApplySafeArea(); }

// The feature constant wins over the event: an enable request shows nothing while the constant is
// off.
void BottomNavMediator::EnableDoubleCash(bool enable) {
    ShowDoubleCash(enable && PlayerProxy::ENABLE_DOUBLE_CASH_BOOSTER);
}

void BottomNavMediator::ShowDoubleCash(bool shown) {
    if (auto* button = doubleCashButton.TryGet()) widget::Show(button->content, shown);
}

// False when the button or its content is missing, which is what lets OnTick use doubleCashButton
// without a check of its own.
bool BottomNavMediator::DoubleCashShown() const {
    const auto* button = doubleCashButton.TryGet();
    const auto* shown = button ? button->content.TryGet() : nullptr;
    return shown && shown->activeSelf();
}

void BottomNavMediator::OnEnableNavButton(const EventData& ed) {
    const int index = ed.DataInt();
    if (index == ScreenProxy::NAV_INDEX_DOUBLE_CASH_BOOSTER_BUTTON) return EnableDoubleCash(true);
    // Indexes outside the main buttons are dropped here, because FindMainButton would log an error
    // for them. The booster button is handled before this test for the same reason.
    if (!IsMainIndex(index)) return;
    if (MainNavButton* button = FindMainButton(index)) button->SetDisabled(false);
}

void BottomNavMediator::OnDisableNavButton(const EventData& ed) {
    const int index = ed.DataInt();
    if (index == ScreenProxy::NAV_INDEX_DOUBLE_CASH_BOOSTER_BUTTON) return EnableDoubleCash(false);
    if (!IsMainIndex(index)) return;
    if (MainNavButton* button = FindMainButton(index)) button->SetDisabled(true);
}

void BottomNavMediator::OnTick(const EventData& /*ed*/) {
    // The badges follow the stock and the incidents on every tick, so they never show an old count.
    UpdateBadges();
    if (DoubleCashShown()) doubleCashButton->UpdateContent();
}

// Numbering again gives the same result as long as the same buttons are alive.
void BottomNavMediator::OnSettingsUpdated(const EventData& /*ed*/) { NumberMainButtons(); }

void BottomNavMediator::OnBadgesChanged(const EventData& /*ed*/) { UpdateBadges(); }

// Sets both badges from current totals, so it can be called at any time and in any order. A total
// of 0 hides the badge and leaves its old text, which is replaced before the badge is of use
// again.
void BottomNavMediator::UpdateBadges() {
    const auto& player = PlayerProxy::instance();
    const int boosters =
        CashBoosterProxy::instance().GetTotalCashBoostersInInventory() + player.GetTotalKarmaBoostersInInventory();
    widget::Show(boostersBadge, boosters > 0);
    if (boosters > 0) widget::Show(boostersBadgeText, PresentationUtil::Abbriviate(static_cast<float>(boosters)));

    // Full karma counts as one entry on top of the occurrences: full karma with 3 occurrences
    // shows 4, and full karma alone shows 1.
    const int services = (player.HasFullKarma() ? 1 : 0) + CHFProxy::instance().GetTotalOccurencies();
    widget::Show(utilitiesBadge, services > 0);
    if (services > 0) widget::Show(utilitiesBadgeText, std::to_string(services));
}

}  // namespace Vornhollow
