#pragma once

namespace Vornhollow {

/// Recomputes how far the current city is built: the mean of its street share and its building share, each counted
/// against all but one of the city's registered elements.
class UpdateBuildCityProgressCmd {
public:
    void Run();
};

}  // namespace Vornhollow
