#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

/// The tutorial: a new player taps a building marker and buys, once for each building of the first district, taps
/// each bench marker, the marker of the next district, and buys one building there. Each step opens the part of the
/// bottom navigation it needs; the pay is fixed and there is no deadline.
class QuestTutorial1 : public DefaultQuest {
public:
    static constexpr int FIRST_DISTRICT_LEVEL = 1;
    static constexpr float NAV_DELAY_SEC = 1.5f;

    bool didChangeMainNavToBuilding = false;
    bool didChangeMainNavToStreet = false;

    std::string_view TypeName() const override { return "QuestTutorial1"; }

    /// The base conditions, the first district level at most, and one city unlocked.
    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;

    static std::vector<QuestJob> BuildJobs();
    static QuestInfo TutorialInfo();
    void OnProgress(const EventData& ed);
    /// A bench bought before its step leaves a bench job with no marker to tap: such a job is done at once.
    void OnStreetElementActivated(const EventData& ed);

    BOOST_DESCRIBE_CLASS(QuestTutorial1, (DefaultQuest), (), (), ())

private:
    void ApplyJobState();
    void CompleteBenchJobsWithoutBench();
    /// Opens the buildings strip alone, once for the first district.
    void OpenFirstBuildingStep();
    void SelectNavAfter(int index, float delay);
};

}  // namespace Vornhollow
