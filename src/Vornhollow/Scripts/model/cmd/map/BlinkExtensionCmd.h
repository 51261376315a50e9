#pragma once

#include <string>

namespace Vornhollow {

/// Blinks the extension objects of one kind on a building, to show what was just bought.
class BlinkExtensionCmd {
public:
    void Run(int buildingUid, const std::string& shortName);
};

}  // namespace Vornhollow
