#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "engine/core/Ref.h"

namespace Vornhollow {

/// Smoke rises from damaged roofs (the quest's required objects); the player sends walking firefighters up, one per
/// figure waiting on the roofs, and each shows up there in a puff. Sent workers are read back from the completed
/// tasks, so a resumed quest shows them again.
class QuestWorkerRooftop : public DefaultQuest {
public:
    static constexpr float SMOKE_RISE = 0.3f;
    static constexpr float SMOKE_SCALE = 3;
    static constexpr float WORKER_DELAY_SEC = 0.8f;

    mw::Ref<mw::GameObject> smokeTemplate;
    std::vector<mw::Ref<mw::GameObject>> smokes;

    std::string_view TypeName() const override { return "QuestWorkerRooftop"; }

    /// Whether firefighters can come out at all: the professionals set out in turn, the police, then the doctors, then
    /// the firefighters, each from a department of its own, so none comes unless all three departments stand.
    static bool WorkersCanCome();
    /// The base conditions, and firefighters to send: without them the quest could never be won.
    bool CheckConditions() override;

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnProgress(const EventData& ed);
    void SpawnSmoke(mw::Vec3 position);
    void SpawnWorkerWithDelay(QuestElement& figure);

    BOOST_DESCRIBE_CLASS(QuestWorkerRooftop, (DefaultQuest), (smokeTemplate), (), ())

private:
    void ShowSentWorkers();
    void ClearSmokes();
};

}  // namespace Vornhollow
