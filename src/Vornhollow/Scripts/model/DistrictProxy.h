#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/DistrictDataContainer.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace mw {
class GameObject;
}  // namespace mw

namespace Vornhollow {

class BuildingReferences;
class District;
class StreetElement;

/// The districts of the loaded city: their saved lock state and unlock thresholds, and the scene's District
/// components sorted by level. It opens districts, tells whether something lies in an open one, and gives the
/// city's district level, the progress level that prices, quests and satisfaction read.
class DistrictProxy : public DefaultProxy {
public:
    static DistrictProxy& instance();
    void Renew() override { *this = DistrictProxy(); }

    static constexpr int DISTRICT_LEVEL_FOR_RESOURCE_STREET_ELEMENTS = 2;
    static inline const std::string EVENT_UNLOCK_DISTRICT = "EVENT_UNLOCK_DISTRICT";
    static inline const std::string SAVE_FILE_NAME = "DistrictProxy14.txt";

    int cityIndex = 0;
    /// Sorted by ascending level; none until the district view registers them.
    std::optional<std::vector<mw::Ref<District>>> districts;
    std::optional<DistrictDataContainer> container;

    std::string SAVE_FILE() const;
    void ReadData(int ci);
    /// The load from the city's saved text; none when the file is missing or empty.
    void ReadData(int ci, const std::optional<std::string>& savedText);
    void Reset();
    void SaveData();
    void SaveDataImmediately() override;
    static void RemoveAllFiles();
    void SetDistricts(std::vector<mw::Ref<District>> list) { districts = std::move(list); }
    std::vector<mw::Ref<District>>* GetDistricts() { return districts ? &*districts : nullptr; }
    void SetupDistricts();

    void UnlockDistrict(int uid, bool animate);
    void SetDistrictPriceMult(int districtUid, float hcPriceMultiplier);

    /// Throws when the model is not set up or the uid has no record: callers ask only about registered districts.
    bool CanBuildInDistrict(int districtUid) const;
    int DistrictLevel() const;
    DistrictData* GetData(int uid);
    std::vector<DistrictData>& GetDistrictDataList();
    District* GetDistrictByUid(int districtUid) const;
    std::vector<District*> GetDistrictsByLevel(int level) const;
    std::vector<District*> GetUnlockedDistricts() const;
    std::vector<int> GetUnlockedDistrictsUids() const;
    std::vector<District*> GetAvailableLockedDistricts() const;
    std::vector<District*> GetAllPreviousDistricts(int districtUid) const;
    std::vector<District*> GetNextDistricts(int districtUid) const;
    std::vector<District*> GetPreviousDistricts(int districtUid) const;
    std::vector<District*> GetCurrentDistricts(int districtUid) const;
    bool IsInUnlockedDistrict(const BuildingReferences& building) const;
    bool IsInUnlockedDistrict(const StreetElement& element) const;
    std::vector<BuildingReferences*> FilterForUnlockedDistricts(const std::vector<BuildingReferences*>& list) const;
    std::vector<StreetElement*> FilterForUnlockedDistricts(const std::vector<StreetElement*>& list) const;
    bool CanBuild(BuildingOperation operation) const;
    bool CanBuild(MapElementType type) const;
    bool DistrictBuildingsAllActive(int districtUid) const;
    District* GetDistrictForBuilding(const BuildingReferences& building) const;
    int GetDistrictLevelForBuilding(const mw::GameObject& object) const;
    int GetTotalBuildingsInDistricts() const;
    int GetTotalActivatedBuildingsInDistricts() const;
    float GetDistrictHcPriceMult(int districtUid) const;
    static CurrencyData GetUnlockDistrictPrice(int districtUid);
    static CurrencyData GetUnlockCityPrice(int pCityIndex);
    mw::OrderedMap<Currency, float> GetRewardForUnlock(int districtUid) const;

private:
    DistrictProxy() = default;

    std::vector<District*> Live() const;
    int IndexOf(int districtUid) const;
    /// The registered districts named like the one at `index`, in list order.
    std::vector<District*> GroupAt(int index) const;
    const DistrictData* Data(int uid) const;
};

}  // namespace Vornhollow
