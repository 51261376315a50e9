#pragma once

namespace Vornhollow {

class StreetElement;

/// Drops a copy of a freshly bought street element onto its place; the element itself shows once the copy lands.
class AnimateStreetElementFallCmd {
public:
    void Run(StreetElement& element);
};

}  // namespace Vornhollow
