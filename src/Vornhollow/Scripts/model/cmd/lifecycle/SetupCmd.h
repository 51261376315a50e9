#pragma once

// Sets the game up from the main-scene root in two phases: at the root's creation the clients that the first frame
// needs (requests, the event log, tracking, attribution, the back key); on its first frame the screen model, the
// remote settings and the load of the current city, then the online checks.
namespace Vornhollow {

class Initializer;

class SetupCmd {
public:
    void Run1(Initializer& root);
    void Run2(Initializer& root);
};

}  // namespace Vornhollow
