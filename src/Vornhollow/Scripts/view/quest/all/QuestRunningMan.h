#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "engine/paths/BezierSplineComponent.h"

namespace Vornhollow {

/// A man runs laps of a closed course through the city carrying something he should not, until the player taps him:
/// then he stops where he is, puts it away and reads his phone.
class QuestRunningMan : public DefaultQuest {
public:
    /// One lap takes this long at normal game speed.
    static constexpr float SECONDS_PER_LAP = 12;
    /// He runs at this height whatever the course's.
    static constexpr float RUN_HEIGHT = 0.5f;

    mw::Ref<mw::GameObject> elementInHand;
    mw::Ref<QuestElement> man;
    mw::Ref<mw::BezierSplineComponent> spline;
    float percent = 0;
    bool running = false;

    std::string_view TypeName() const override { return "QuestRunningMan"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnJobProgress(const EventData& ed);
    /// Resumes the model's current quest, or starts `quest` with one job: tap the figure `uid` of type `subject`.
    /// A woman asks for it, with the texts "quest_<key>_title", "quest_<key>_desc" and "quest_<key>_completed".
    static void StartOrResume(DefaultQuest& quest, QuestElementType subject, int uid, const std::string& key);

    BOOST_DESCRIBE_CLASS(QuestRunningMan, (DefaultQuest), (elementInHand, man, spline), (), ())

protected:
    void Update() override;

private:
    void ShowMan(bool show);
};

}  // namespace Vornhollow
