/*
 * Keeps the map of city markers and tells listeners about changes through events. The three Add
 * methods turn scene objects into MarkerData, store them and pass what was really added to
 * Announce, which raises one event for the whole call. Buildings and street elements leave an
 * existing uid alone, while districts overwrite it, because their locked state can change.
 */
#include "Vornhollow/Scripts/model/MarkerProxy.h"

#include <utility>

#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"

namespace Vornhollow {

MarkerProxy& MarkerProxy::instance() {
    static MarkerProxy proxy;
    return proxy;
}

// Clears without an event, as Reset does; RemoveAllMarkers is the one that also tells listeners.
void MarkerProxy::ReadData(int) { markers.clear(); }

void MarkerProxy::Reset() { markers.clear(); }

void MarkerProxy::AddMarkerForBuilding(const std::vector<BuildingReferences*>& buildings) {
    std::vector<MarkerData> added;
    for (BuildingReferences* building : buildings) {
        // Each marker is inserted before the next entry is checked, so a building listed twice in
        // one call is added and announced once.
        if (!building || markers.contains(building->uid)) continue;
        const MarkerData marker{.uid = building->uid,
                                .type = MarkerType::BUILDING,
                                .pos = building->position(),
                                .height = building->height(),
                                .subType = static_cast<int>(building->GetBuildingOperation())};
        markers.insert({marker.uid, marker});
        added.push_back(marker);
    }
    Announce(std::move(added));
}

void MarkerProxy::AddMarkerForStreetElement(const std::vector<StreetElement*>& elements) {
    std::vector<MarkerData> added;
    for (StreetElement* element : elements) {
        if (!element || markers.contains(element->elementUID)) continue;
        const MarkerData marker{.uid = element->elementUID,
                                .type = MarkerType::STREET_ELEMENT,
                                .pos = element->pos(),
                                .height = element->height(),
                                .subType = static_cast<int>(element->type)};
        markers.insert({marker.uid, marker});
        added.push_back(marker);
    }
    Announce(std::move(added));
}

void MarkerProxy::AddMarkerForDistricts(const mw::OrderedMap<District*, bool>& districts) {
    std::vector<MarkerData> added;
    for (const auto& [district, locked] : districts) {
        if (!district) continue;
        // For a district the subType repeats its uid, and the height is a fixed constant rather
        // than measured.
        const MarkerData marker{.isLocked = locked,
                                .uid = district->uid,
                                .type = MarkerType::DISTRICT,
                                .pos = district->GetCenterPos(),
                                .height = DISTRICT_MARKER_HEIGHT,
                                .subType = district->uid};
        // Replaced, not updated: the new marker goes to the end like any other added one.
        markers.erase(marker.uid);
        markers.insert({marker.uid, marker});
        added.push_back(marker);
    }
    Announce(std::move(added));
}

void MarkerProxy::RemoveMarker(int uid) {
    // An unknown uid raises no event, so listeners hear only of markers that were really there.
    if (markers.erase(uid) == 0) return;
    TriggerEvent(EVENT_REMOVE_MARKER, uid);
}

void MarkerProxy::RemoveAllMarkers() {
    markers.clear();
    TriggerEvent(EVENT_REMOVE_ALL_MARKER);
}

void MarkerProxy::Announce(std::vector<MarkerData> added) {
    // Keeps the promise that EVENT_ADD_MARKERS never carries an empty list, for example when every
    // building passed in was already marked.
    if (added.empty()) return;
    TriggerEvent(EVENT_ADD_MARKERS, std::move(added));
}

}  // namespace Vornhollow
