#pragma once

#include <optional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/all/RunningMan.h"

namespace Vornhollow {

/// A man in love chases another round a closed course, lap after lap, a step behind him. Tapping the follower stops
/// him to text his love instead; the other stops to catch his breath a little later.
class QuestRunningMan2 : public DefaultQuest {
public:
    /// One lap takes this long at normal game speed.
    static constexpr float SECONDS_PER_LAP = 10;
    /// How far along the course the fleeing man starts ahead.
    static constexpr float LEAD = 0.05f;
    static constexpr float FLEE_STOP_DELAY_SEC = 3;

    mw::Ref<QuestElement> manFlee;
    mw::Ref<QuestElement> manFollowing;
    mw::Ref<mw::BezierSplineComponent> spline;
    std::optional<RunningMan> rmFlee;
    std::optional<RunningMan> rmFollowing;

    std::string_view TypeName() const override { return "QuestRunningMan2"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);
    void RemoveElements();

    BOOST_DESCRIBE_CLASS(QuestRunningMan2, (DefaultQuest), (manFlee, manFollowing, spline), (), ())

protected:
    void Update() override;

private:
    RunningMan StartRunning(QuestElement& element, float percent);
};

}  // namespace Vornhollow
