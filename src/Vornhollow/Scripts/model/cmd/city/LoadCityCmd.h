#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace mw {
class GameObject;
}

namespace Vornhollow {

class StreetElement;

/// Loads a city into the main scene: tears the loaded one down, reads the player record and every per-city model,
/// loads the city's scene on top, keeps the roots its layout names and throws the rest away, then runs five set-up
/// steps on successive frames. The progress goes to PlayerProxy for the loading screen.
class LoadCityCmd : public std::enable_shared_from_this<LoadCityCmd> {
public:
    /// 0 to 3, or -1 for the player's current city. Returns at once; the scene and the steps follow on later frames.
    static void Run(int cityIndex);

private:
    void Start(int cityIndex);
    void SetupProxies(int cityIndex);
    mw::Routine LoadScene();
    mw::Routine RunSteps();
    void MoveCityObjects(const std::string& citySceneName);

    void Step3();
    void Step4();
    void Step5();
    void Step9();
    void Step13();
    void SetupResourceStructureForStart(const StreetElement& element);

    std::vector<mw::Ref<mw::GameObject>> objectsToActivate;
    bool didUnlockFirstSpline = false;
};

}  // namespace Vornhollow
