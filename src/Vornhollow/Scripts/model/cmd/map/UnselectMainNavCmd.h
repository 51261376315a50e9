#pragma once

namespace Vornhollow {

/// Closes the open entry of the bottom bar and puts the city's markers back to the districts' own.
class UnselectMainNavCmd {
public:
    void Run();
};

}  // namespace Vornhollow
