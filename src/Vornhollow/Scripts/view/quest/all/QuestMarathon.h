#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/all/RunningMan.h"

namespace Vornhollow {

/// The city marathon. The player talks inhabitants into running (and is turned down twice along the way); each
/// recruit leaves the street and waits at the start of a course of his own, a spline below this object. When every
/// course has its runner the race starts and runs until the last one is through; four vehicle lanes are closed for it
/// until the next city load.
class QuestMarathon : public DefaultQuest {
public:
    /// A runner with speed factor 1 takes this long for his course at normal game speed.
    static constexpr float SECONDS_PER_COURSE = 80;
    static constexpr float RECRUIT_DELAY_SEC = 3;
    static constexpr float WAVE_SEC = 2;

    mw::OptionalRef<mw::BezierSplineComponent> carSplineToRemove1;
    mw::OptionalRef<mw::BezierSplineComponent> carSplineToRemove2;
    mw::OptionalRef<mw::BezierSplineComponent> carSplineToRemove3;
    mw::OptionalRef<mw::BezierSplineComponent> carSplineToRemove4;
    /// Inactive figures below this object, each with a QuestElement; a recruit is a copy of one of them.
    mw::Ref<mw::GameObject> maleRunnerTemplate;
    mw::Ref<mw::GameObject> femaleRunnerTemplate;

    std::vector<mw::Ref<mw::BezierSplineComponent>> peopleSplines;
    /// The recruits still on their course, in the order they were recruited.
    std::vector<RunningMan> runningPeople;
    bool marathonStarted = false;
    bool marathonFinished = false;

    std::string_view TypeName() const override { return "QuestMarathon"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);

    /// One recruiting job for each course, a refusal after the second and the fourth, and the start last.
    static std::vector<QuestJob> BuildJobs(std::size_t courses);
    /// The recruit's figure at the start of the next free course, or none when every course has its runner.
    mw::GameObject* SpawnPeople(int peopleUid);
    void StarMarathonIfPossible();
    /// Takes every runner's figure away, finished ones too.
    void RemoveElements();
    /// Recruits whose figure is still to come, 3 s after they said yes.
    int PendingRecruits() const { return *pendingRecruits_; }

    BOOST_DESCRIBE_CLASS(QuestMarathon, (DefaultQuest),
                         (carSplineToRemove1, carSplineToRemove2, carSplineToRemove3, carSplineToRemove4,
                          maleRunnerTemplate, femaleRunnerTemplate),
                         (), ())

protected:
    void Update() override;

private:
    void GatherSplines();
    void SpawnRecruited();
    void CloseLanes();
    void Recruit(int peopleUid);
    void StepRace(float step);

    std::vector<mw::Ref<mw::GameObject>> finishedRunners_;
    /// Shared with the delayed recruit steps, which may outlive this component.
    std::shared_ptr<int> pendingRecruits_ = std::make_shared<int>(0);
};

}  // namespace Vornhollow
