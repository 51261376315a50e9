/*
 * Rebuilds the markers on the map for an entry of the sub navigation. Each run first removes all
 * markers, then adds those for the purchasable buildings or street elements, and last puts the
 * district markers back. The two list functions do the choosing and change nothing, so they can be
 * called on their own without touching the markers. Runs for one kind also highlight its button,
 * while the runs for all kinds leave the highlight alone.
 */
#include "Vornhollow/Scripts/model/cmd/map/SelectSubNavCmd.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"

namespace Vornhollow {

namespace {

void AddDistrictMarkers() { AddDistrictMarkersCmd().Run(); }

}  // namespace

SelectSubNavCmd::SelectSubNavCmd() : bu(BalancingUtils::instance()), mp(MarkerProxy::instance()) {}

std::vector<BuildingReferences*> SelectSubNavCmd::UnboughtBuildings(BuildingOperation bo) {
    return DistrictProxy::instance().FilterForUnlockedDistricts(
        BuildingProxy::instance().GetInactiveBuildingRefereces(bo));
}

// Goes through the street elements once and keeps those that pass every test: not bought, in an
// unlocked district, of the wanted type and, for a supply structure, needed now. The result keeps
// the order of the references and may be empty.
std::vector<StreetElement*> SelectSubNavCmd::InactiveElements(MapElementType only) {
    const bool suppliesNeeded = ResourceProxy::instance().HasBuildingWithUsingResources();
    const auto& balancing = BalancingUtils::instance();
    const auto& districts = DistrictProxy::instance();
    std::vector<StreetElement*> found;
    const auto& streets = StreetProxy::instance();
    for (StreetElement* element : streets.GetStreetElementReferences()) {
        if (streets.IsBought(*element) || !districts.IsInUnlockedDistrict(*element)) continue;
        // UNDEFINED stands for no filter, so all types pass.
        if (only != MapElementType::UNDEFINED && element->type != only) continue;
        const bool supply = balancing.GetResourceTypeByMapElementType(element->type) != ResourceType::UNDEFINED;
        // Applies to a filtered list too: asking for one supply type gives an empty list while no
        // building uses resources.
        if (supply && !suppliesNeeded) continue;
        found.push_back(element);
    }
    return found;
}

void SelectSubNavCmd::Run(BuildingOperation bo) {
    ScreenProxy::instance().HighlightSubNavButton(bo);
    // The removal has to come before the adding, or the markers of the entry chosen before would
    // stay beside the new ones, and the new ones would be lost if it came after.
    mp.RemoveAllMarkers();
    mp.AddMarkerForBuilding(UnboughtBuildings(bo));
    AddDistrictMarkers();
}

void SelectSubNavCmd::RunWithAllBuildings() {
    mp.RemoveAllMarkers();
    // UNKNOWN is passed here to ask for the buildings of all operations.
    const auto unbought = UnboughtBuildings(BuildingOperation::UNKNOWN);
    mp.AddMarkerForBuilding(unbought);
    AddDistrictMarkers();
    // The camera moves only when there is nothing left to buy in the unlocked districts. It then
    // goes to the first available locked district, and if there is none either, it stays where it
    // is.
    if (!unbought.empty()) return;
    const auto locked = DistrictProxy::instance().GetAvailableLockedDistricts();
    if (locked.empty()) return;
    const mw::Vec3 centre = locked.front()->GetCenterPos();
    ScreenProxy::instance().FocusCamOn(centre.x, centre.y, centre.z);
}

void SelectSubNavCmd::Run(MapElementType mtype) {
    ScreenProxy::instance().HighlightSubNavButton(mtype);
    mp.RemoveAllMarkers();
    mp.AddMarkerForStreetElement(InactiveElements(mtype));
    AddDistrictMarkers();
}

void SelectSubNavCmd::RunWithAllStreetElements() {
    mp.RemoveAllMarkers();
    mp.AddMarkerForStreetElement(
        InactiveElements(QuestProxy::instance().IsInTutorial() ? MapElementType::BENCH : MapElementType::UNDEFINED));
    AddDistrictMarkers();
}

}  // namespace Vornhollow
