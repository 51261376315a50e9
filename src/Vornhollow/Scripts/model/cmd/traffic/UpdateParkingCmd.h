#pragma once

namespace Vornhollow {

class BuildingProxy;
class ParkingProxy;

/// Hands every owned parking building the demand of the homes, hotels and offices of its district and those below:
/// the apartment levels they have reached against all those the city could build there. A paused parking building
/// has no demand.
class UpdateParkingCmd {
public:
    UpdateParkingCmd();
    void Run();

private:
    BuildingProxy& bp;
    ParkingProxy& pp;
};

}  // namespace Vornhollow
