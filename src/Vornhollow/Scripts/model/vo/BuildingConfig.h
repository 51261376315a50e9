#pragma once

namespace Vornhollow {

/// Economic figures of a building kind, kept for the record format; the balancing computes all of them instead.
struct BuildingConfig {
    int populationMax = 0;
    int buildCosts = 0;
    int maintenanceCosts = 0;
    int incomeActive = 0;
    int incomePassive = 0;
    int rent = 0;
};

}  // namespace Vornhollow
