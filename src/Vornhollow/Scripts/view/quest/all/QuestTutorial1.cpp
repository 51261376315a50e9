/*
 * Leads a new player through a fixed chain of jobs and adapts the bottom navigation to the current
 * one. BuildJobs lays out the whole chain at the start; after that every progress event leads to
 * ApplyJobState, which looks at the job type and the district level and opens the fitting strip.
 * Bench jobs with no bench left to buy are completed from code, and each completion comes back
 * through the same path. Two flags make sure that the building and street strips are each opened
 * only once, although their jobs repeat. Delayed navigation changes capture no quest, so they do
 * not depend on its lifetime.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestTutorial1.h"

#include <climits>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/cmd/economy/ShowSatisfactionPopupCmd.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestTutorial1);

namespace {

constexpr int kBuildingsBeforeNextDistrictHint = 6;

District* FirstDistrictOfLevel(int level) {
    const auto districts = DistrictProxy::instance().GetDistrictsByLevel(level);
    return districts.empty() ? nullptr : districts.front();
}

int UnboughtBenches() {
    auto& streets = StreetProxy::instance();
    const auto level = QuestTutorial1::FIRST_DISTRICT_LEVEL;
    // With 5 benches in the first district and 2 of them active, 3 are left to buy.
    return static_cast<int>(streets.GetStreetElementsByType(MapElementType::BENCH, level).size() -
                            streets.GetActiveStreetElementsByType(MapElementType::BENCH, level).size());
}

void EnableNav(std::initializer_list<int> indexes, bool enable) {
    for (const int index : indexes) ScreenProxy::instance().EnableNavButton(index, enable);
}

void ShowSatisfactionHint() {
    ShowSatisfactionPopupCmd().Run();
    SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
}

}  // namespace

bool QuestTutorial1::CheckConditions() {
    return DefaultQuest::CheckConditions() && districtProxy().DistrictLevel() <= FIRST_DISTRICT_LEVEL &&
           PlayerProxy::instance().GetTotalCitiesUnlocked() == 1;
}

std::vector<QuestJob> QuestTutorial1::BuildJobs() {
    // The order of this list is the order of the tutorial. With 6 buildings and 3 benches it holds
    // 6 * 2 + 3 + 1 + 2 = 18 jobs.
    std::vector<QuestJob> jobs;
    const auto buyOne = [&jobs] {
        jobs.emplace_back(QuestJobType::SELECT_BUILDINGMARKER).AddTask(QuestElementType::BUILDING, -1);
        jobs.emplace_back(QuestJobType::BUY_BUILDING).AddTask(QuestElementType::ANY, -1);
    };
    const District* first = FirstDistrictOfLevel(FIRST_DISTRICT_LEVEL);
    // Without a district of the first level the count is 0, and the chain begins with the benches
    // or the district marker.
    const int buildings = first ? first->GetTotalBuildings() : 0;
    for (int i = 0; i < buildings; ++i) buyOne();
    const auto benches =
        StreetProxy::instance().GetStreetElementsByType(MapElementType::BENCH, FIRST_DISTRICT_LEVEL).size();
    for (std::size_t i = 0; i < benches; ++i)
        jobs.emplace_back(QuestJobType::SELECT_STREETELEMENTMARKER).AddTask(QuestElementType::STREETELEMENT, -1);
    jobs.emplace_back(QuestJobType::SELECT_DISTRICTMARKER).AddTask(QuestElementType::DISTRICT, -1);
    buyOne();
    return jobs;
}

QuestInfo QuestTutorial1::TutorialInfo() {
    QuestInfo info;
    info.peopleNameKey = "marrowick";
    info.peopleImage = "marrowick";
    info.questTitleKey = "quest_tutorial1_title";
    info.questDescKey = "quest_tutorial1_desc";
    info.questCompletedDescKey = "quest_tutorial1_completed";
    info.reward = QuestReward{.karma = 10, .hc = 1, .sc = 100000, .doubleReward = false};
    // The largest int in seconds, about 68 years with 32 bits, stands in for having no time limit.
    info.secToComplete = INT_MAX;
    return info;
}

void QuestTutorial1::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestTutorial1::OnProgress});
    StreetProxy::instance().Listen(enable, StreetProxy::EVENT_ELEMENT_ACTIVATED,
                                   {this, &QuestTutorial1::OnStreetElementActivated});
    if (!enable) {
        // Stopping the city view while the tutorial runs disables it too; only a finished tutorial is reported.
        const QuestCompletedData* done =
            quests.container ? quests.container->GetQuestCompletedData(QuestProxy::QUEST_NAME_TUTORIAL) : nullptr;
        if (done && done->countCompleted > 0 && !quests.IsInTutorial()) ThirdPartyLogs::OnTutorialCompleted();
        // A delay of 0 switches at once instead of queueing a sequence, so the buildings strip is
        // back before this call returns.
        SelectNavAfter(ScreenProxy::NAV_BUILDING, 0);
        return;
    }
    if (quests.CurrentQuestJob()) {
        quests.ContinueCurrentQuest();
    } else {
        quests.SetNewCurrentQuest(QuestName(), BuildJobs(), TutorialInfo());
    }
    // No progress event is needed to set up the first step: a new or resumed job gets its
    // navigation here.
    ApplyJobState();
}

void QuestTutorial1::OnProgress(const EventData&) {
    const QuestJob* job = questProxy().CurrentQuestJob();
    if (!job) return;
    // The job read here is whichever one is current when the event arrives, so the navigation
    // follows the model and not the event's own data.
    ApplyJobState();
    mw::Log::Debug("QuestTutorial OnProgress JobType {}", mw::EnumName(job->type));
}

void QuestTutorial1::OnStreetElementActivated(const EventData&) { CompleteBenchJobsWithoutBench(); }

void QuestTutorial1::CompleteBenchJobsWithoutBench() {
    auto& quests = questProxy();
    const QuestJob* job = quests.CurrentQuestJob();
    // This check ends the chain of completions: it stops at the first job of another type, or
    // while there is still a bench to buy.
    if (!job || job->type != QuestJobType::SELECT_STREETELEMENTMARKER || UnboughtBenches() > 0) return;
    // Each completion applies the next job's state through OnProgress, which comes back here for the next one.
    quests.CompleteTask(QuestJobType::SELECT_STREETELEMENTMARKER, QuestElementType::STREETELEMENT, -1);
}

void QuestTutorial1::ApplyJobState() {
    const QuestJob* job = questProxy().CurrentQuestJob();
    // A tutorial whose last job is done has no current job, and the navigation is left alone.
    if (!job) return;
    const int level = districtProxy().DistrictLevel();
    const QuestTask* open = job->GetUncompletedTask();
    mw::Log::Debug("QuestTutorial1 jobType {}, subject {}, districtLevel {}", mw::EnumName(job->type),
                   open ? mw::EnumName(open->questTaskSubject) : "none", level);
    using S = ScreenProxy;
    switch (job->type) {
        case QuestJobType::SELECT_BUILDINGMARKER:
            if (level == FIRST_DISTRICT_LEVEL) return OpenFirstBuildingStep();
            // The last purchase lies in the second district, so the level tells the same job type
            // apart at the two ends of the chain. The player comes here from the street strip and
            // has to be brought back to the buildings.
            if (level == FIRST_DISTRICT_LEVEL + 1) SelectNavAfter(S::NAV_BUILDING, NAV_DELAY_SEC);
            return;
        case QuestJobType::BUY_BUILDING:
            // Resumed after a restart, the purchase popup of this step is gone: its markers come back to tap again.
            if (level == FIRST_DISTRICT_LEVEL) return OpenFirstBuildingStep();
            if (level == FIRST_DISTRICT_LEVEL + 1)
                EnableNav({S::NAV_BUILDING, S::NAV_STREET, S::NAV_INVENTORY, S::NAV_MORE,
                           S::NAV_INDEX_DOUBLE_CASH_BOOSTER_BUTTON, S::NAV_INDEX_SATISFACTION},
                          true);
            return;
        case QuestJobType::SELECT_STREETELEMENTMARKER:
            // Tested before the flag, so that every leftover bench job is completed and not just
            // the first.
            if (UnboughtBenches() == 0) return CompleteBenchJobsWithoutBench();
            // With 3 benches this job type comes up three times. Only the first switches strips
            // and queues the satisfaction popup; later ones leave the player's own choice of strip
            // alone.
            if (didChangeMainNavToStreet) return;
            didChangeMainNavToStreet = true;
            EnableNav({S::NAV_STREET, S::NAV_INDEX_SATISFACTION}, true);
            SelectNavAfter(S::NAV_STREET, NAV_DELAY_SEC);
            S::instance().AddExecuteWhenNoPopupIsPresent(mw::Action(&ShowSatisfactionHint));
            return;
        case QuestJobType::SELECT_DISTRICTMARKER:
            // The buttons return only after two animation lengths. The callback captures nothing
            // and works through the singleton, so it still runs if the quest has ended by then.
            TSequence::Sequence()->SetDelay(2 * S::ANI_SEC).AppendCallback([] {
                EnableNav({S::NAV_BUILDING, S::NAV_INVENTORY, S::NAV_MORE, S::NAV_INDEX_DOUBLE_CASH_BOOSTER_BUTTON},
                          true);
            });
            return;
        default: return;
    }
}

void QuestTutorial1::OpenFirstBuildingStep() {
    // Both the marker and the purchase jobs lead here, so 6 buildings mean at least 12 calls, of
    // which the first alone changes the navigation.
    if (didChangeMainNavToBuilding) return;
    didChangeMainNavToBuilding = true;
    using S = ScreenProxy;
    EnableNav({S::NAV_BUILDING}, true);
    EnableNav({S::NAV_STREET, S::NAV_INVENTORY, S::NAV_MORE, S::NAV_INDEX_DOUBLE_CASH_BOOSTER_BUTTON,
               S::NAV_INDEX_SATISFACTION},
              false);
    SelectNavAfter(S::NAV_BUILDING, NAV_DELAY_SEC);
}

void QuestTutorial1::SelectNavAfter(int index, float delay) {
    // The index is captured by value because the callback may run long after this method has
    // returned.
    const auto select = [index] {
        auto& screen = ScreenProxy::instance();
        // Asked again when the wait is over: opening the strip is a toggle, and the player may have opened it since.
        if (screen.CurrentMainNavIndex == index) return;
        // The button is enabled before its strip is shown, as an earlier step may have disabled
        // it.
        screen.EnableNavButton(index, true);
        screen.ShowMainNavElement(index);
    };
    if (ScreenProxy::instance().CurrentMainNavIndex == index) return;
    if (delay <= 0) return select();
    TSequence::Sequence()->SetDelay(delay).AppendCallback(select);
}

void QuestTutorial1::OnShowHint() {
    auto& screen = ScreenProxy::instance();
    // While fewer than 6 buildings are active, the hint goes to the first inactive one of the
    // first district, in the district's own order. If all of them are already active, the camera
    // stays where it is.
    if (BuildingProxy::instance().CountBuildingsActivated() < kBuildingsBeforeNextDistrictHint) {
        for (District* district : districtProxy().GetDistrictsByLevel(FIRST_DISTRICT_LEVEL)) {
            for (const auto& building : district->buildings) {
                if (!building || building->activeSelf()) continue;
                const mw::Vec3 at = building->transform().position();
                return screen.FocusCamOn(at.x, at.y, at.z);
            }
        }
        return;
    }
    // From 6 buildings on, the hint points at the next district, but only until the level rises
    // above the first.
    if (districtProxy().DistrictLevel() != FIRST_DISTRICT_LEVEL) return;
    if (District* next = FirstDistrictOfLevel(FIRST_DISTRICT_LEVEL + 1)) {
        const mw::Vec3 at = next->GetCenterPos();
        screen.FocusCamOn(at.x, at.y, at.z);
    }
}

}  // namespace Vornhollow
