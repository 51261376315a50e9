#pragma once

namespace Vornhollow {

/// Opens a locked city, for gems or because the city before it is finished. It never switches city.
class UnlockCityCmd {
public:
    void RunByCurrency(int cityIndex);
    void RunByProgress(int cityIndex);
};

}  // namespace Vornhollow
