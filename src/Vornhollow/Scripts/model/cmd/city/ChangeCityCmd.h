#pragma once

namespace Vornhollow {

/// Switches to another city behind a black fade: the loading screen opens after one second, the load starts after
/// two. A pause of the app in between kills the change.
class ChangeCityCmd {
public:
    void Run(int cityIndex);
};

}  // namespace Vornhollow
