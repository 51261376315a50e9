#pragma once

namespace Vornhollow {

/// Tears the loaded city down: views hide, the city goes to the background and saves, its kept scene roots are
/// destroyed and the city models are reset, ready for the next load.
class ResetCityCmd {
public:
    void Run();
};

}  // namespace Vornhollow
