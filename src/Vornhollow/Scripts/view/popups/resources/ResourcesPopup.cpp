/*
 * Shows one resource's production and usage, its built structures and an offer to boost production
 * by watching a video. Show sets rt, which the other methods read, fills the upper rows, the total
 * and one row per built structure, and subscribes last. While the popup is open, each tick
 * refreshes the upper rows and each upgrade refreshes the matching structure row and the total.
 * Hide resets rt, unsubscribes and runs the cancel callback. Structure rows are pooled: they are
 * switched off and reused, not destroyed.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopup.h"

#include <algorithm>
#include <string>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupHeadRow.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupRow.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupStructureRow.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupTotalElementsRow.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourcesPopup);

namespace {

// Gives the map element type of the structures that supply a resource, and UNDEFINED for a type
// that has none.
MapElementType SupplyType(ResourceType rt) {
    switch (rt) {
        case ResourceType::ELECTRICITY: return MapElementType::RESOURCE_ELECTRICITY;
        case ResourceType::WATER: return MapElementType::RESOURCE_WATER;
        case ResourceType::GARBAGE: return MapElementType::RESOURCE_GARBAGE;
        default: return MapElementType::UNDEFINED;
    }
}

}  // namespace

ResourcesPopup::ResourcesPopup() : sp(StreetProxy::instance()), rp(ResourceProxy::instance()) {}

void ResourcesPopup::Show(ResourceType pRt, std::function<void()> pCancelCallback) {
    DefaultPopup::Show();
    if (pRt == ResourceType::UNDEFINED) return mw::Log::Debug("Invalid ResourceType passed");
    cancelCallback = std::move(pCancelCallback);
    rt = pRt;
    if (auto* image = quennetIcon.TryGet()) image->texture = PresentationUtil::GetResourceIconSprite(rt);
    // Rows from an earlier opening are switched off first, which is what makes them free for
    // TakeRow below.
    for (auto& row : structuresRows)
        if (auto* alive = row.TryGet()) alive->gameObject().SetActive(false);

    if (auto* head = headRow.TryGet()) head->Setup(rt);
    if (auto* row = productionRow.TryGet()) row->Setup(rt, PresentationUtil::Trans("city_resources_production"));
    if (auto* row = usageRow.TryGet()) row->Setup(rt, PresentationUtil::Trans("city_resources_usage"));
    // On opening the values are filled in without animation; ticks and upgrades pass true.
    UpdateUpperRowsValues(false);
    UpdateTotal(false);

    const auto& balancing = BalancingUtils::instance();
    for (StreetElement* element : sp.GetStreetElementReferences()) {
        // Structures that are not active get no row; they show up only in the total.
        if (!element->ElementIsActive() || balancing.GetResourceTypeByMapElementType(element->type) != rt) continue;
        const auto shortName = ElementNameUtil::GetShortNameByFullObjectName(element->gameObject().name());
        TakeRow().Setup(rt, element->elementUID, std::string(shortName.value_or(element->gameObject().name())));
    }
    // Has to follow the loop, because the height is taken from the rows the list now holds.
    FitStructuresList();
    Listen(true);
}

// A city with one or two structures of the utility gets a short list, not a tall empty box under them.
void ResourcesPopup::FitStructuresList() {
    auto* list = resourcesListContainer.TryGet();
    auto* box = list && list->parent() ? list->parent()->GetComponent<mw::RectTransform>() : nullptr;
    if (!box) return;
    // The first call remembers the box's original height as the upper limit. The line below
    // overwrites that height, so reading it again on a later opening would take an already
    // shortened box for the limit. With 600 remembered, a list that wants 200 gets 200 and one
    // that wants 900 gets 600.
    if (structuresRoom <= 0) structuresRoom = box->sizeDelta.y;
    box->sizeDelta.y = std::min(mw::LayoutGroup::PreferredOf(*list).y, structuresRoom);
}

// Hands out the first living row that is switched off, and creates one from the template only when
// none is free. A reused row is switched on before it is returned, so the next call passes over
// it. References to rows that no longer exist are skipped but stay in the vector.
ResourcesPopupStructureRow& ResourcesPopup::TakeRow() {
    for (auto& row : structuresRows) {
        auto* alive = row.TryGet();
        if (!alive || alive->gameObject().activeSelf()) continue;
        alive->gameObject().SetActive(true);
        return *alive;
    }
    mw::GameObject& object = structuresRowPrefab.Instantiate(resourcesListContainer.TryGet());
    auto* row = object.GetComponent<ResourcesPopupStructureRow>();
    // A template without the row component is a setup mistake that cannot be worked around here,
    // hence the exception.
    if (!row) throw std::logic_error("the structure row template has no ResourcesPopupStructureRow");
    structuresRows.emplace_back(row);
    return *row;
}

// Show and Hide share this method, so both deal with the same two events.
void ResourcesPopup::Listen(bool start) {
    ResourceProxy::instance().Listen(start, ResourceProxy::EVENT_UPGRADE_STRUCTURE,
                                     {this, &ResourcesPopup::OnUpgradeStructure});
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &ResourcesPopup::OnTick});
}

void ResourcesPopup::UpdateUpperRowsValues(bool animate) {
    const auto& player = PlayerProxy::instance();
    const PlayerReward kind = PlayerProxy::GetRewardForResourceType(rt);
    const float mult = player.GetProductionMult(kind);
    const int seconds = player.GetSecLeft(kind);
    const std::string suffix = "/" + PresentationUtil::Trans("short_time_sec");
    const float produced = mw::RoundHalfEven(rp.GetProducingPerTick(rt));
    // Usage is divided by 60 while production is taken as it comes, because both rows carry the
    // same per-second suffix: a usage of 120 is shown as 2.
    const float used = mw::RoundHalfEven(rp.GetUsing(rt) / 60);
    if (auto* row = productionRow.TryGet()) row->SetValue(MathUtil::Abbriviate(produced) + suffix, animate);
    if (auto* row = usageRow.TryGet()) row->SetValue(MathUtil::Abbriviate(used) + suffix, animate);
    // The boost is offered only if the multiplier is exactly 1 and no time is left. The button and
    // the active text are never switched on together.
    const bool offer = mult == 1 && seconds <= 0;
    widget::Show(vidButton, offer);
    if (auto* label = BoosterActiveText.TryGet()) label->gameObject().SetActive(!offer);
    if (offer) return widget::Show(vidButtonText, "x" + std::to_string(BalanceGlobals::PRODUCTION_BOOST_MULT));
    // Reached only without an offer. A multiplier other than 1 with no seconds left has no time to
    // show, so the text is a question mark.
    widget::Show(BoosterActiveText,
                 seconds <= 0 ? "?" : PresentationUtil::Trans("boost_ticks_left", PresentationUtil::GetTime(seconds)));
}

void ResourcesPopup::AnimateNumberIncrease(mw::GameObject& object) { AnimateUtil::AnimateObjIncrease(object); }

// Counts the supply structures in the given districts, as active ones and as all of them: five
// structures with three active give {3, 5}. The type is derived from the object's name here,
// whereas Show goes by the element's type field.
std::pair<int, int> ResourcesPopup::GetOverallElementsBuilt(const std::vector<int>& districts,
                                                            ResourceType filterForResourceType) const {
    const MapElementType supply = SupplyType(filterForResourceType);
    int built = 0;
    int total = 0;
    for (StreetElement* element : sp.GetStreetElementReferences()) {
        if (std::ranges::find(districts, element->districtUid) == districts.end()) continue;
        if (ElementNameUtil::GetMTypeByName(element->gameObject().name()) != supply) continue;
        ++total;
        if (element->ElementIsActive()) ++built;
    }
    return {built, total};
}

void ResourcesPopup::UpdateTotal(bool animate) {
    // Locked districts are left out, so the total grows when a district is unlocked and not
    // before.
    const auto [built, total] = GetOverallElementsBuilt(DistrictProxy::instance().GetUnlockedDistrictsUids(), rt);
    auto* row = totalElementsRow.TryGet();
    if (!row) return;
    row->SetTitle(PresentationUtil::Trans("total_resource_elements"));
    row->SetValues(rt, built, total, animate);
}

void ResourcesPopup::OnUpgradeStructure(const EventData& ed) {
    const int uid = ed.DataInt();
    for (auto& row : structuresRows)
        if (auto* alive = row.TryGet(); alive && alive->gameObject().activeSelf() && alive->Uid() == uid) {
            // Only active rows are matched, because a pooled row that is switched off may still
            // carry the uid of an earlier opening. One match is enough, since Show sets up a
            // single row per street element.
            alive->UpdateValues(true);
            break;
        }
    // Runs even if no row matched the uid, so the total also follows upgrades of structures that
    // are not listed.
    UpdateTotal(true);
}

void ResourcesPopup::OnTick(const EventData& /*ed*/) { UpdateUpperRowsValues(true); }

void ResourcesPopup::OnVidBoostButton() {
    SoundProxy::instance().PlayButton();
    auto& player = PlayerProxy::instance();
    // With no video ready the popup shakes and no reward is requested.
    if (!player.AdsReady()) return ShakeUtil::Shake(this);
    // The reward is chosen by rt, so it is for the resource the popup is showing at the time of
    // the press.
    player.RequestVideoReward(AdsHandler::PLACEMENT_BOOST_RESOURCES, PlayerRewardUtil::GetRewardForResourceType(rt),
                              {});
}

void ResourcesPopup::Hide() {
    DefaultPopup::Hide();
    rt = ResourceType::UNDEFINED;
    curProductionPerTick = 0;
    Listen(false);
    if (!cancelCallback) return;
    // The callback is moved out and the field cleared before the call. That way it runs once per
    // Show, and if it opens this popup again with a new callback, the new one is not wiped
    // afterwards. It comes last, when the popup is already closed and unsubscribed.
    const auto callback = std::move(cancelCallback);
    cancelCallback = nullptr;
    callback();
}

}  // namespace Vornhollow
