#pragma once

namespace Vornhollow {

/// Buying more idle time. The game sells none, so buying does nothing.
class BuyIdleTimeCmd {
public:
    void Run() {}
};

}  // namespace Vornhollow
