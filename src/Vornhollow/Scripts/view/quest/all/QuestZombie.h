#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

/// Zombies shuffle about the streets: the player taps each one, and it drops. The quest waits until its building is
/// bought.
class QuestZombie : public DefaultQuest {
public:
    mw::Ref<mw::GameObject> requiredBuilding;

    std::string_view TypeName() const override { return "QuestZombie"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    bool CheckConditions() override;
    void OnJobProgress(const EventData& ed);

    BOOST_DESCRIBE_CLASS(QuestZombie, (DefaultQuest), (requiredBuilding), (), ())
};

}  // namespace Vornhollow
