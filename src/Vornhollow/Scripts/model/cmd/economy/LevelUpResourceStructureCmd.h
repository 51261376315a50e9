#pragma once

namespace Vornhollow {

/// Raises the upgrade level of a bought supply structure for cash: it produces more from then on.
class LevelUpResourceStructureCmd {
public:
    void Run(int uid);
};

}  // namespace Vornhollow
