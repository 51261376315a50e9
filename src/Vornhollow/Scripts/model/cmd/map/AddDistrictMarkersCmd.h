#pragma once

namespace Vornhollow {

/// Puts a marker over every district that waits to be opened: open once it can be unlocked, locked before.
class AddDistrictMarkersCmd {
public:
    void Run();
};

}  // namespace Vornhollow
