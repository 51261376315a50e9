#pragma once

namespace mw {
class Routine;
}

namespace Vornhollow {

/// Switches to another city behind a black fade: the loading screen opens after one second, the load starts after
/// two. The wait is a routine of the main-scene root, so a pause in between only holds the change up: the pause
/// kills every sequence, and the loading screen would otherwise cover a city that never comes.
class ChangeCityCmd {
public:
    void Run(int cityIndex);

private:
    static mw::Routine Change(int cityIndex);
};

}  // namespace Vornhollow
