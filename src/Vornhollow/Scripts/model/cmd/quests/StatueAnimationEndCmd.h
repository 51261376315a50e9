#pragma once

namespace Vornhollow {

class StatuePresentation;

// Ends the flight around a new statue: behind a black fade the statue camera goes off and the city view, its
// camera, movement, interface and markers come back, looking at the statue.
class StatueAnimationEndCmd {
public:
    void Run(StatuePresentation& presentation);
};

}  // namespace Vornhollow
