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
