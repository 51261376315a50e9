#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingDataContainer.h"
#include "Vornhollow/Scripts/model/vo/BuildingDistribution.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/Currency.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace mw {
class GameObject;
}  // namespace mw

namespace Vornhollow {

class BuildingReferences;

/// The buildings of the loaded city. It registers every building of the city scene, bought or not, and keeps the
/// saved records of the owned ones; on those it runs construction, levels, pauses and extensions, sums the rent, and
/// answers the counting questions of the rest of the game. What a change means for other models is the commands'.
class BuildingProxy : public DefaultProxy {
public:
    static BuildingProxy& instance();
    void Renew() override { *this = BuildingProxy(); }

    static inline const std::string EVENT_LEVELUP = "EVENT_LEVELUP";
    static inline const std::string EVENT_EXTENSION_PURCHASE = "EVENT_EXTENSION_PURCHASE";
    static inline const std::string EVENT_BUILDING_ACTIVATED = "EVENT_BUILDING_ACTIVATED";
    static inline const std::string EVENT_BUILDING_COMPLETED = "EVENT_BUILDING_COMPLETED";
    static inline const std::string EVENT_PAUSE = "EVENT_PAUSE";
    static constexpr float SELL_PRICE_MULT = 0.66f;
    static inline const std::string SAVE_FILE_NAME = "xBuildingProxy20.txt";

    using Building = mw::Ref<BuildingReferences>;
    using Record = std::shared_ptr<BuildingData>;

    int cityIndex = 0;
    int MaxApartmentUpgradesForResidentBuildings = 0;
    std::vector<Building> buildingsList;
    std::unordered_map<int, Building> buildingUid2Reference;
    /// None after a reset until the city's file is read.
    std::optional<BuildingDataContainer> buildingDataContainer;
    int tickCnt = 0;
    /// The buildings whose construction ended in the current tick; the tick completes and clears them.
    std::vector<int> completedBuildingsByTick;

    std::string SAVE_FILE() const;

    // Life cycle and file.
    void Reset();
    void ReadData(int ci);
    /// The load from the city's saved text; none when the file is missing or empty.
    void ReadData(int ci, const std::optional<std::string>& savedText);
    void SaveData();
    void SaveDataImmediately() override;
    static void RemoveAllFiles();

    // Registration and set-up.
    void AddBuilding(BuildingReferences* building);
    void SetupBuildings();
    void RemoveActiveBuilding(const Record& bd);

    // Purchase and construction.
    void ActivateBuilding(int buildingUid);
    void OnTick();
    void CatchUpTicks(int totalTicks);
    void CutBuildtimeInHalf(int buildingUid);
    void CompleteBuilding(int buildingUid);
    void FinishAllBuildings();

    // Levels and pause.
    void LevelUpRent(int buildingUid);
    void LevelUpApartments(int buildingUid);
    void LevelUpCommonBuildingImprovement(int buildingUid);
    void PauseBuilding(int uid, bool pause);
    void AutoPauseBuilding(int uid, bool pause);

    // Extensions.
    void ActivateExtension(int buildingUid, int extensionUid);
    std::vector<ExtensionData*> GetActivateableExtensionsData(int buildingUid);
    bool HasActivateableExtensionsData(int buildingUid);
    std::vector<ExtensionData*> GetExtensionsByShortName(std::string_view shortName);

    // Income.
    float GetRentPerTick() const;
    float GetRentIdle() const;

    // Lookups and counts.
    BuildingReferences* GetBuildingRefByUid(int buildingUid) const;
    Record GetActiveBuildingDataByUid(int buildingUid) const;
    std::vector<Record>& GetActiveBuildingDataList();
    std::vector<Building>& GetBuildingReferenceses() { return buildingsList; }
    int NextUid();
    bool HasBuildingsInProcess() const { return HasWaitingBuilding(); }
    bool HasWaitingBuilding() const;
    bool HasWaitingBuilding(BuildingOperation bo) const;
    int CountBuildingsActivated() const;
    int CountBuildings(bool countNonPausedAndBuilt) const;
    int CountBuiltBuildings() const;
    int MaxBuildings() const { return static_cast<int>(buildingsList.size()); }
    int CountActiveBuildingsByOperation(BuildingOperation bo) const;
    int CountActiveBuildingsByOperation(std::span<const BuildingOperation> operations) const;
    int CountBuildingsByOperation(BuildingOperation bo) const;
    std::vector<BuildingReferences*> GetBuildingsByOperation(BuildingOperation bo) const;
    std::vector<BuildingReferences*> GetBuildingsByOperation(std::span<const BuildingOperation> operations) const;
    std::vector<BuildingReferences*> GetInactiveBuildingRefereces(BuildingOperation bo) const;
    std::vector<BuildingReferences*> GetWaitingBuildingRefereces(BuildingOperation bo) const;
    static BuildingReferences* GetClosestBuilding(const std::vector<BuildingReferences*>& list, BuildingOperation bo,
                                                  mw::Vec3 position);
    int GetTotalBuiltBuildingsInDistrict(int districtUid) const;
    BuildingDistribution GetBuildingDistributionForDistrictUids(std::span<const int> districtUids,
                                                                BuildingOperation bo) const;
    /// Per operation present, {bought, registered}, in order of first appearance.
    mw::OrderedMap<BuildingOperation, std::array<int, 2>> GetBuildingDistributionForDistrictUids(
        std::span<const int> districtUids) const;
    float GetOverallPercentBuilt(std::span<const int> districtUids) const;
    float GetOverallSatisfactionForBuildings(int districtLevel, std::span<const int> districtUids) const;
    std::vector<BuildingOperation> GetBuildingOperationWithWorstDistribution(std::span<const int> districtUids) const;
    float CalculatePercentResidentBuildingsBuilt() const;
    float GetPriceForBuilding(int uid, Currency currency) const;
    float GetSellPrice(int uid) const;
    void PrintDistribution() const {}

private:
    BuildingProxy() = default;

    Record CreateBuildingData(BuildingReferences& bld);
    std::vector<ExtensionData> CreateExtensionDataList(BuildingReferences& bld);
    /// Some registered building that lists the object is not bought yet: the extension waits for it.
    bool IsThereAnInactiveBuildingWithExtension(const mw::GameObject* extension) const;
    BuildingData* FindRecord(int uid) const;
    BuildingData& OwnedRecord(int uid) const;
};

}  // namespace Vornhollow
