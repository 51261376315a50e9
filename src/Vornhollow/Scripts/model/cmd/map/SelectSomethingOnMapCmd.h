#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

class StreetElement;

/// Turns the objects hit by the taps of one frame into at most one action. Kinds of hit are tried in a fixed order
/// over the whole list (markers, people, quest objects, the objects of the city, a district's ground), so a marker
/// in front of a building or behind it wins over the building. The order is a table of passes in the .cpp: a new
/// kind of tappable thing is a new row there.
class SelectSomethingOnMapCmd {
public:
    void Run(const std::vector<mw::Ref<mw::GameObject>>& hits);

    // Each check answers whether it took the object, and then has done its action.
    bool CheckHitForMarker(mw::GameObject& obj);
    /// A walking person, whose popup opens.
    bool ChecKHitForPeople(mw::GameObject& obj);
    bool CheckHitForQuests(mw::GameObject& obj);
    bool CheckHitForResource(mw::GameObject& obj);
    /// A transit road or station, found by its name.
    bool CheckHitForPublicTransportation(mw::GameObject& obj);
    bool CheckHitForRest(mw::GameObject& obj);
    /// The ground of a district area, which brings back the district markers.
    bool CheckHitForDistrict(mw::GameObject& obj);
    /// The StreetElement on the object or on its nearest ancestor with one.
    static StreetElement* GetParentStreetElement(mw::GameObject& obj);
};

}  // namespace Vornhollow
