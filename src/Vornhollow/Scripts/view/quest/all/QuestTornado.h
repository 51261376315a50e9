#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "engine/core/Ref.h"

namespace mw {
class BezierSplineComponent;
}

namespace Vornhollow {

class Tornado;

/// A tornado travels its course through the city and sucks in everyone who walks too close; four taps on it, each
/// freeing one of them in a puff of smoke, win the quest. The freed do not come back to the streets.
class QuestTornado : public DefaultQuest {
public:
    static constexpr int JOBS = 4;
    /// How close a person must come to be taken.
    static constexpr float PULL_DISTANCE = 10;

    mw::Ref<mw::BezierSplineComponent> spline;
    /// The funnel, copied below the quest when it starts.
    mw::Ref<mw::GameObject> tornadoTemplate;
    mw::Ref<Tornado> tornado;

    std::string_view TypeName() const override { return "QuestTornado"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    /// Takes in everyone whose figure is within the pull.
    void OnTick() override;
    void OnProgress(const EventData& ed);

    BOOST_DESCRIBE_CLASS(QuestTornado, (DefaultQuest), (spline, tornadoTemplate), (), ())

private:
    void MakeTornado();
};

}  // namespace Vornhollow
