#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/StreetElementDataContainer.h"
#include "Vornhollow/Scripts/model/vo/StreetElementDistribution.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace mw {
class GameObject;
}  // namespace mw

namespace Vornhollow {

class StreetElement;

/// The street elements of the loaded city: the registry of the scene's elements by uid and the saved list of those
/// built. It shows each element by that list, records purchases, and answers the counting and distribution
/// questions of satisfaction, city progress and the interface.
class StreetProxy : public DefaultProxy {
public:
    static StreetProxy& instance();
    void Renew() override { *this = StreetProxy(); }

    static inline const std::string EVENT_ELEMENT_ACTIVATED = "EVENT_ELEMENT_ACTIVATED";
    static inline const std::string SAVE_FILE_NAME = "StreetProxy14.txt";

    int cityIndex = -1;
    std::optional<StreetElementDataContainer> container;
    /// In registration order.
    mw::OrderedMap<int, mw::Ref<StreetElement>> uid2Element;
    /// Kept here for the hat offer's view and popup; this model never touches it.
    mw::Ref<mw::GameObject> hatOfferTruck;

    std::string SAVE_FILE() const;
    void ReadData(int ci);
    /// The load from the city's saved text; none when the file is missing or empty.
    void ReadData(int ci, const std::optional<std::string>& savedText);
    void Reset();
    void SaveData();
    void SaveDataImmediately() override;
    static void RemoveAllFiles();

    void AddSE(StreetElement* se);
    void ActivateStreetElement(bool activate, int elementUid);
    void ActivateStreetElements(const std::vector<int>& elementUids);

    StreetElement* GetStreetElementByUid(int uid) const;
    bool IsActiveStreetElement(int elementUid) const;
    /// Whether the element stands or is bought: what was just bought hides while a copy of it falls into place.
    bool IsBought(const StreetElement& element) const;
    std::vector<int>& GetActivatedElementUids();
    std::vector<StreetElement*> GetStreetElementReferences() const;
    std::vector<StreetElement*> GetStreetElementsByType(MapElementType mtype, int districtLevel) const;
    std::vector<StreetElement*> GetActiveStreetElementsByType(MapElementType mtype, int districtLevel) const;
    std::vector<StreetElement*> GetInactiveStreetElementRefereces(MapElementType mtype) const;
    /// (active, total) in those districts.
    std::pair<int, int> GetOverallElementsBuilt(std::span<const int> districtUids) const;
    float GetOverallPercentBuilt(std::span<const int> districtUids) const;
    float GetOverallPercentBuilt() const;
    float GetOverallSatisfactionForStreetElements(int districtLevel, std::span<const int> districtUids) const;
    StreetElementDistribution GetStreetElementDistributionForDistrict(std::span<const int> districts,
                                                                      MapElementType mtype) const;
    /// Per type present, {active, total}, in order of first appearance.
    mw::OrderedMap<MapElementType, std::array<int, 2>> GetStreetElementDistributionForDistrict(
        std::span<const int> districtUids) const;
    std::vector<MapElementType> GetStreetElementWithWorstDistribution(std::span<const int> districtUids) const;
    static StreetElement* GetClosestElement(const std::vector<StreetElement*>& list, MapElementType type,
                                            mw::Vec3 position);
    static StreetElement* GetClosestElement(const std::vector<StreetElement*>& list, mw::Vec3 position);
    void PrintLeftElements() const;
    void PrintDistribution() const;
    static void RemoveColliders(mw::GameObject& object);

private:
    StreetProxy() = default;

    bool Recorded(int uid) const;
    void Record(int uid);
};

}  // namespace Vornhollow
