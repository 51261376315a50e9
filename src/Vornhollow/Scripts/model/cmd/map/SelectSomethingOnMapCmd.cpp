/*
 * Resolves a tap by running a static table of passes over the live hits and stopping at the first
 * check that returns true. A check recognises its kind by a component, a type or a name, and
 * carries out the action itself, mostly by running another command or showing a popup. True
 * therefore means that the tap is used up, even if the popup's instance was not there to be shown.
 * A check that returns false has changed nothing, so the next step, hit or pass can go on from the
 * same state.
 */
#include "Vornhollow/Scripts/model/cmd/map/SelectSomethingOnMapCmd.h"

#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyStreetElementCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/ShowCantUnlockDistrictPopupCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/UnlockDistrictCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/RequestRotateObjectCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/people/ShowPeoplePopupCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/EnterCarCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/EnterHeliCmd.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/PublicTransportationUtil.h"
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/map/MarkerReference.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "Vornhollow/Scripts/view/popups/city/BuyReqularBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/quest/PeopleQuestPopup.h"
#include "Vornhollow/Scripts/view/popups/resources/RequestResourceStructurePopup.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopup.h"
#include "Vornhollow/Scripts/view/popups/traffic/PublicTransportationPopup.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

/// The ground of the city: never a target, not even through its parent.
bool Skipped(const mw::GameObject& obj) { return obj.name() == "Terrain"; }

using Check = bool (SelectSomethingOnMapCmd::*)(mw::GameObject&);

/// Whether a check looks at the hit alone, or at its parent too when the hit itself does not fit.
enum class Reach { Hit, HitThenParent };

// One check and how far it may look. HitThenParent serves kinds whose component or name may sit
// one level above the object that was hit; higher ancestors are not tried by the table.
struct Step {
    Check check;
    Reach reach;
};

/// One kind of thing a tap can mean. Each pass visits every hit before the next pass starts, so a kind higher in
/// the table always wins over a lower one, wherever its hit lies in the list; within a pass the steps run per hit.
struct Pass {
    std::string_view kind;
    std::vector<Step> steps;
};

// The table is built on the first call and shared by all later ones. Row order sets the priority
// between kinds, and the order of the steps in a row sets it for one hit. The district ground
// stands last because it would otherwise take taps meant for something standing on it.
const std::vector<Pass>& Passes() {
    using C = SelectSomethingOnMapCmd;
    using enum Reach;
    static const std::vector<Pass> passes{
        {"marker", {{&C::CheckHitForMarker, HitThenParent}}},
        {"person", {{&C::ChecKHitForPeople, HitThenParent}}},
        {"quest object", {{&C::CheckHitForQuests, Hit}}},
        {"city object",
         {{&C::CheckHitForResource, Hit},
          {&C::CheckHitForPublicTransportation, HitThenParent},
          {&C::CheckHitForRest, HitThenParent}}},
        {"district ground", {{&C::CheckHitForDistrict, Hit}}},
    };
    return passes;
}

// The hit itself has the first say, and the parent is asked only when the hit was refused. A root
// object has no parent, so for it a HitThenParent step ends after the first try.
bool Take(SelectSomethingOnMapCmd& cmd, const Step& step, mw::GameObject& obj) {
    if ((cmd.*step.check)(obj)) return true;
    return step.reach == Reach::HitThenParent && obj.parent() && (cmd.*step.check)(*obj.parent());
}

// A district that cannot be unlocked, or a building still in process anywhere, leads to the
// explaining popup and leaves the quest untouched. Otherwise the task is reported with -1 in place
// of the district's uid, and the unlocking starts.
void OnDistrictMarker(int uid) {
    if (!UnlockDistrictUtils::CanUnlock(uid) || BuildingProxy::instance().HasBuildingsInProcess())
        return std::make_shared<ShowCantUnlockDistrictPopupCmd>()->Run(uid);
    QuestProxy::instance().CompleteTask(QuestJobType::SELECT_DISTRICTMARKER, QuestElementType::DISTRICT, -1);
    UnlockDistrictCmd().Run(uid);
}

// The quest hears of the tap first, whichever way follows. An element whose type supplies a
// resource then opens the request popup, while other elements go straight to the purchase command.
void OnStreetElementMarker(int uid) {
    QuestProxy::instance().CompleteTask(QuestJobType::SELECT_STREETELEMENTMARKER, QuestElementType::STREETELEMENT, uid);
    const StreetElement* element = StreetProxy::instance().GetStreetElementByUid(uid);
    if (!element) return;
    if (BalancingUtils::instance().GetResourceTypeByMapElementType(element->type) != ResourceType::UNDEFINED) {
        if (auto* popup = RequestResourceStructurePopup::instance.TryGet()) popup->Show(element->elementUID);
        return;
    }
    BuyStreetElementCmd().Run(uid);
}

// The tap counts for the quest at once; the purchase itself is left to the popup.
void OnBuildingMarker(int uid) {
    mw::Log::Debug("CheckHitForMarker marker is building with uid {}", uid);
    QuestProxy::instance().CompleteTask(QuestJobType::SELECT_BUILDINGMARKER, QuestElementType::BUILDING, uid);
    if (auto* popup = BuyReqularBuildingPopup::instance.TryGet()) popup->Show(uid);
}

}  // namespace

// With the hits building, marker in this order, the marker pass tries the building and its parent,
// then takes the marker, and the building is not opened. In the city object pass all three steps
// run on one hit before the next, so there a building hit first wins over a utility structure hit
// second.
void SelectSomethingOnMapCmd::Run(const std::vector<mw::Ref<mw::GameObject>>& hits) {
    std::vector<mw::GameObject*> objects;
    // Dropping dead references and the ground here, once, lets the passes below work on plain
    // pointers. A ground hit is left out altogether, so its parent is not tried through it either.
    // If nothing remains, the loops do nothing and the tap has no effect.
    for (const auto& hit : hits)
        if (auto* alive = hit.TryGet(); alive && !Skipped(*alive)) objects.push_back(alive);

    for (const Pass& pass : Passes())
        for (auto* obj : objects)
            for (const Step& step : pass.steps)
                if (Take(*this, step, *obj)) return mw::Log::Debug("SelectSomethingOnMapCmd took a {}", pass.kind);
}

// The District component is looked for on the parent alone, not on the hit, which is why the table
// gives this check the reach Hit.
bool SelectSomethingOnMapCmd::CheckHitForDistrict(mw::GameObject& obj) {
    if (!obj.parent() || !obj.parent()->GetComponent<District>()) return false;
    AddDistrictMarkersCmd().Run();
    return true;
}

bool SelectSomethingOnMapCmd::CheckHitForMarker(mw::GameObject& obj) {
    const auto* marker = obj.GetComponent<MarkerReference>();
    if (!marker) return false;
    // Each known type takes the tap even if its handler ends in a refusal or finds no element.
    // Another type answers false, so the search goes on with the parent and then the other hits.
    switch (marker->type) {
        case MarkerType::DISTRICT: OnDistrictMarker(marker->uid); return true;
        case MarkerType::STREET_ELEMENT: OnStreetElementMarker(marker->uid); return true;
        case MarkerType::BUILDING: OnBuildingMarker(marker->uid); return true;
        default: return false;
    }
}

bool SelectSomethingOnMapCmd::ChecKHitForPeople(mw::GameObject& obj) {
    auto* presentation = obj.GetComponent<PeoplePresentation>();
    if (!presentation) return false;
    ShowPeoplePopupCmd().Run(*presentation);
    return true;
}

// A marathon runner does not complete a task on the tap. It opens a popup that is given the
// START_MARATHON job along with the runner's uid and object. The other quest elements report their
// click right away.
bool SelectSomethingOnMapCmd::CheckHitForQuests(mw::GameObject& obj) {
    const auto* element = obj.GetComponent<QuestElement>();
    if (!element) return false;
    SoundProxy::instance().PlayButton();
    if (element->questElementType != QuestElementType::MARATHON_RUNNER) {
        QuestProxy::instance().CompleteTask(QuestJobType::CLICK_QUEST_ELEMENT, element->questElementType, element->uid);
    } else if (auto* popup = PeopleQuestPopup::instance.TryGet()) {
        popup->Show(element->uid, obj, QuestJobType::START_MARATHON, QuestElementType::MARATHON_RUNNER);
    }
    return true;
}

bool SelectSomethingOnMapCmd::CheckHitForResource(mw::GameObject& obj) {
    const bool anyUse = ResourceProxy::instance().HasBuildingWithUsingResources();
    // This climbs through all the ancestors itself, so a hit deep inside a structure is found
    // although the table asks about the hit alone.
    const StreetElement* element = GetParentStreetElement(obj);
    if (!element) return false;
    const ResourceType utility = ResourceTypeUtil::GetResourceTypeByMapElementType(element->type);
    // A street element that is no utility is refused, not swallowed, so the same hit can still
    // match public transport or a building in the steps that follow.
    if (utility == ResourceType::UNDEFINED) {
        mw::Log::Debug("CheckHitForResource selectedResourceStructure undefined");
        return false;
    }
    // Has to come before the general answer: the one wind turbine that the current quest wants
    // turned opens the rotation control, while the other electricity structures, and this one
    // outside that quest, show the resources popup or the alert.
    if (utility == ResourceType::ELECTRICITY &&
        QuestProxy::instance().CompareCurrentJob(QuestJobType::ROTATE_OBJ, QuestElementType::WINDTURBINE,
                                                 element->elementUID)) {
        RequestRotateObjectCmd().Run(element->elementUID);
        return true;
    }
    // The resources popup needs at least one building that uses resources; until there is one, the
    // player gets an alert instead.
    if (anyUse) {
        if (auto* popup = ResourcesPopup::instance.TryGet()) popup->Show(utility, nullptr);
        return true;
    }
    if (auto* alert = CommonAlertPopup::instance.TryGet())
        alert->ShowWithKey("Alert/alert_resource_buildings").SetTitleError().ShowConfirmButton({}, true);
    return true;
}

bool SelectSomethingOnMapCmd::CheckHitForPublicTransportation(mw::GameObject& obj) {
    if (!PublicTransportationUtil::IsPublicTransportationRoad(obj.name())) return false;
    if (auto* popup = PublicTransportationPopup::instance.TryGet()) popup->Show();
    return true;
}

bool SelectSomethingOnMapCmd::CheckHitForRest(mw::GameObject& obj) {
    if (obj.name() == "Pick_Up_1B_HatOffer") {
        // TODO(ShowHatOfferPopupCmd): ShowHatOfferPopupCmd().Run();
        return true;
    }
    // During the tutorial vehicles are passed over, and the hit falls through to the building
    // check below. Buildings need no such guard here, because SelectBuildingCmd answers them with
    // its own tutorial alert.
    if (!QuestProxy::instance().IsInTutorial()) {
        if (auto* heli = obj.GetComponent<HeliClass>()) {
            SoundProxy::instance().PlayButton();
            EnterHeliCmd().Run(mw::Ref(heli));
            return true;
        }
        if (auto* car = obj.GetComponent<CarClass>()) {
            SoundProxy::instance().PlayButton();
            EnterCarCmd().Run(mw::Ref(car));
            return true;
        }
    }
    const auto* building = obj.GetComponent<BuildingReferences>();
    if (!building) return false;
    SelectBuildingCmd().Run(building->uid);
    return true;
}

// The climb begins at the object itself and ends with null once it passes the root, which callers
// must expect for a hit that belongs to no street element.
StreetElement* SelectSomethingOnMapCmd::GetParentStreetElement(mw::GameObject& obj) {
    for (mw::GameObject* at = &obj; at; at = at->parent())
        if (auto* element = at->GetComponent<StreetElement>()) return element;
    return nullptr;
}

}  // namespace Vornhollow
