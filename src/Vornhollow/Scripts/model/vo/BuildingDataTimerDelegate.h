#pragma once

#include <memory>

#include "Vornhollow/Scripts/view/ITimerDelegate.h"

// The construction countdown of one building, for the alert popup: it holds the building's record and reads its
// remaining ticks afresh at every call, so the countdown follows the build as it goes on, or is sped up.
namespace Vornhollow {

class BuildingData;

class BuildingDataTimerDelegate : public ITimerDelegate {
public:
    /// Throws on an empty record: a countdown without a building has nothing to count.
    explicit BuildingDataTimerDelegate(std::shared_ptr<BuildingData> data);

    int GetSeconds() override;

    const std::shared_ptr<BuildingData> data;
};

}  // namespace Vornhollow
