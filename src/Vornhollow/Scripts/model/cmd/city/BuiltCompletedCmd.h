#pragma once

#include <vector>

namespace Vornhollow {

/// Finishes the buildings whose construction ended in this tick: they start to use utilities, their scaffolding
/// blinks away part by part, and the completion is announced.
class BuiltCompletedCmd {
public:
    void Run(const std::vector<int>& buildingUids);

private:
    static void RemoveScaffoldingAnimated(int buildingUid);
};

}  // namespace Vornhollow
