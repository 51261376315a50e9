#pragma once

#include <memory>
#include <string>

namespace Vornhollow {

class StreetElement;
class TSequence;

/// Fills the current city for testing: grants both currencies, then walks the first three districts one step every
/// 0.05 s of game time, buying and levelling everything in them through the ordinary commands, opens the next
/// district and ends by buying every extension. Keep it in a shared pointer: its timer holds it alive while it walks.
class TestBuildEverythingCmd : public std::enable_shared_from_this<TestBuildEverythingCmd> {
public:
    void Run();
    void NextBuild();
    void NextExtensionBuild();
    /// Whether the walk over the districts has ended.
    bool done() const { return done_; }
    /// Whether everything has ended, the extension pass included.
    bool finished() const { return finished_; }

    bool buyExtensions = true;
    bool upgradeBuildings = true;
    int districtIndex = 0;
    int buildingIndex = 0;
    int seIndex = 0;
    int upgradeIndex = 0;
    std::shared_ptr<TSequence> sequence;

private:
    void BuyBuilding(int uid);
    void BuyStreetElement(const StreetElement& element, const std::string& districtName);
    void BuyResourceStructure(int elementUid);
    void Finish();

    bool done_ = false;
    bool finished_ = false;
};

}  // namespace Vornhollow
