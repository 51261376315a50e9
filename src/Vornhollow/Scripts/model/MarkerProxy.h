#pragma once

#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/MarkerData.h"
#include "engine/core/OrderedMap.h"

namespace Vornhollow {

class BuildingReferences;
class District;
class StreetElement;

/// The markers of the loaded city, by uid: what can be bought or unlocked next. Buildings, street elements and
/// districts share the one key space, so a uid holds at most one marker of any kind. The marker view draws what
/// the events announce; nothing here is saved.
class MarkerProxy : public DefaultProxy {
public:
    static MarkerProxy& instance();
    void Renew() override { *this = MarkerProxy(); }

    /// Carries the removed uid (int).
    static inline const std::string EVENT_REMOVE_MARKER = "EVENT_REMOVE_MARKER";
    /// Carries the std::vector<MarkerData> that one call added, in the order of its input; never empty.
    static inline const std::string EVENT_ADD_MARKERS = "EVENT_ADD_MARKERS";
    /// Reserved: nothing raises it.
    static inline const std::string EVENT_ADD_MARKER_BY_LIST = "EVENT_ADD_MARKER_BY_LIST";
    /// No payload.
    static inline const std::string EVENT_REMOVE_ALL_MARKER = "EVENT_REMOVE_ALL_MARKER";

    static constexpr float DISTRICT_MARKER_HEIGHT = 13;

    /// In the order the markers were added.
    mw::OrderedMap<int, MarkerData> markers;

    /// Every city load starts with no markers; there is no file to read.
    void ReadData(int cityIndex);
    void Reset();
    void SaveDataImmediately() override {}

    /// Marks the buildings that have no marker yet; null entries are skipped.
    void AddMarkerForBuilding(const std::vector<BuildingReferences*>& buildings);
    /// Marks the street elements that have no marker yet; null entries are skipped.
    void AddMarkerForStreetElement(const std::vector<StreetElement*>& elements);
    /// Adds or replaces the marker of each district, locked or open as the value says. A replaced marker raises no
    /// removal: the view redraws a uid it already shows.
    void AddMarkerForDistricts(const mw::OrderedMap<District*, bool>& districts);

    void RemoveMarker(int uid);
    void RemoveAllMarkers();

private:
    MarkerProxy() = default;

    void Announce(std::vector<MarkerData> added);
};

}  // namespace Vornhollow
