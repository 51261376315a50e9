#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingResources.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/ResourceDataContainer.h"

namespace Vornhollow {

/// The utilities of the current city: the bought supply structures and what they make, the amount of electricity,
/// water and garbage capacity in store, and the use that each running building has registered. Every game tick
/// first lets it produce and use; the use is not saved, so it is registered anew after every load.
class ResourceProxy : public DefaultProxy {
public:
    static ResourceProxy& instance();
    void Renew() override { *this = ResourceProxy(); }

    static inline const std::string SAVE_FILE = "ResourceProxy1";
    static inline const std::string EVENT_UPGRADE_STRUCTURE = "EVENT_UPGRADE_STRUCTURE";
    static inline const std::string EVENT_CHANGED_USING_RESOURCES = "EVENT_CHANGED_USING_RESOURCES";

    /// None after a reset until the city's file is read.
    std::optional<ResourceDataContainer> rdataContainer;
    std::map<ResourceType, float> availableResourcesDict;
    std::map<ResourceType, float> usingResourcesDict;
    std::unordered_map<int, BuildingResources> usingResourcesBuildingsDict;
    /// The amounts in store at the start of the last tick.
    std::map<ResourceType, float> availableResourcesTendencies;
    std::map<ResourceType, float> productionMult;
    int ticksCnt = 0;
    int cityIndex = 0;

    // Reading.
    float GetAvailable(ResourceType rt) const;
    float GetUsing(ResourceType rt) const;
    float GetUsingPerTick(ResourceType rt) const { return GetUsing(rt) / 60; }
    /// Positive when the utility grew during the last tick.
    float GetTendencies(ResourceType rt) const;
    float GetProducingPerTick(ResourceType rt) const;
    float GetProducingResourcesPerTick(int elementUid) const;
    const ResourceProducingElement* GetResourceDataByElementUid(int elementUid) const;
    int GetUpgradeLevel(int elementUid) const;
    bool MaxUpgradeLevelReached(int uid) const;
    int GetTotalProducingStructures() const;
    bool HasBuildingWithUsingResources() const;
    bool BuildingIsUsingResources(int buildingUid) const { return usingResourcesBuildingsDict.contains(buildingUid); }
    /// The utilities, in order, of which less is in store than the building uses in one tick.
    std::vector<ResourceType> HasNotEnoughAvailableForTick(const BuildingResources& br) const;
    std::vector<ResourceType> HasNotEnoughAvailable(const BuildingResources& br) const;
    /// Whether the tick's shortage rule holds for the utility: almost none left, some used, and not growing.
    bool IsShort(ResourceType rt) const;

    // Prices and production.
    static float CalculateProducingResources(int upgradeLevel, float productionMult);
    static float CalculateProducingResourcesPerTick(int upgradeLevel, float productionMult);
    static CurrencyData CalculateLevelUpCostsByUpgradeLevel(int upgradeLevel, float structurePriceMult);
    CurrencyData CalculateLevelUpCosts(int uid, float structurePriceMult) const;
    static float GetCostsToActivate(Currency currency, float priceMult);
    static int GetProductionBoostHCCosts() { return 1; }

    // Changing.
    void AddProducingElement(int uid, float productionMult, ResourceType rt);
    bool StructureUpgradeLevel(int uid, float structureProductionMult);
    void SetUsingResources(const BuildingResources& br);
    void RemoveUsingResources(int buildingUid);
    void SetProductionMult(ResourceType rt, float mult) { productionMult[rt] = mult; }
    void AddAvailable(ResourceType rt, float value) { availableResourcesDict[rt] += value; }
    void OnTick();
    void ReadData(int cityIndex);
    /// The load from the city's saved text; none when the file is missing or empty.
    void ReadData(int cityIndex, const std::optional<std::string>& savedText);
    void Reset();
    void SaveDataImmediately() override;
    static void RemoveAllFiles();

private:
    ResourceProxy() = default;

    ResourceProducingElement* FindElement(int uid);
    const ResourceProducingElement* FindElement(int uid) const;
    /// The value of a utility in one of the maps; -1 and an error line for a kind the map does not hold.
    static float Lookup(const std::map<ResourceType, float>& map, ResourceType rt, const char* unknownLine);
};

}  // namespace Vornhollow
