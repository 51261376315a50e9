#pragma once

#include <map>
#include <string>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

class BalancingUtils;
class BuildingReferences;
class ResourceProxy;

/// A report for the game designers, written to the debug log and changing nothing: per utility, what the city
/// scene's supply structures can produce at most against what its buildings use; and, on request, each building's
/// price against its income, the service departments and the district levels. The scene scans find objects only
/// in the authoring editor.
class BalancingCheckCmd {
public:
    BalancingCheckCmd();

    void Run() { CheckDistribution(); }
    void CheckDistribution();
    void CheckCosts();
    void CheckCHF();
    void CheckDistricts();

    void AddStructure(const std::string& shortName, ResourceType rt);
    void AddExtension(BuildingReferences& building, const std::string& extensionShortName, ResourceType rt);
    void AddBuildingUsage(BuildingReferences& building);
    float GetRentPerApartment(BuildingReferences& building) const;

    BalancingUtils& bu;
    ResourceProxy& rproxy;
    std::map<ResourceType, int> resourceTypeToExtensions;
    std::map<ResourceType, int> resourceTypeToStructures;
    std::map<ResourceType, float> resourceTypeToCosts;
    std::map<ResourceType, float> resourceTypeToProduction;
    std::map<ResourceType, float> resourceTypeToUsage;
};

}  // namespace Vornhollow
