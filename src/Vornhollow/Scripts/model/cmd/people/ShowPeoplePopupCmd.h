#pragma once

#include <memory>

namespace Vornhollow {

class PeopleData;
class PeoplePresentation;

/// A tap on a walking person: the quest popup when a quest job waits for this kind of professional, the Santa or
/// minion popups for those, and the inhabitant popup with a donation offer for everybody else.
class ShowPeoplePopupCmd {
public:
    void Run(PeoplePresentation& selectedPeople);
    /// The same for the person's record, whose figure is `presTransform`.
    void Run(const std::shared_ptr<PeopleData>& person);
};

}  // namespace Vornhollow
