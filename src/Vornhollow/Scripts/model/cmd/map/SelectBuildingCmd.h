#pragma once

namespace Vornhollow {

/// Opens the one popup that fits an owned building: its construction, an incident on it, or its own popup.
class SelectBuildingCmd {
public:
    void Run(int uid);
};

}  // namespace Vornhollow
