#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

class StreetElement;

/// The wind turbines stand still: the player turns each one an eighth of a turn at a time, three times for the first,
/// one time more for each after it, and the rotors run again once the last is turned. Its required objects are the
/// turbines, each a street element with a rotor below it.
class QuestRotateWindturbine : public DefaultQuest {
public:
    static constexpr int FIRST_TURNS = 3;

    std::string_view TypeName() const override { return "QuestRotateWindturbine"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnProgress(const EventData& ed);

    /// The bought turbines, in their order; one without a street element is skipped.
    std::vector<StreetElement*> GetActivatedWindturbines();
    static void EnableRotation(mw::GameObject& turbine, bool on);
    void EnableRotationForAll();

    BOOST_DESCRIBE_CLASS(QuestRotateWindturbine, (DefaultQuest), (), (), ())

private:
    /// A rotor stands while the current job still waits for a turn of its turbine.
    void ApplyRotorState();
};

}  // namespace Vornhollow
