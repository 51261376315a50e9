#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "engine/core/Ref.h"

namespace Vornhollow {

/// Bandits walk the streets among the people; the player taps three of them and hands each to the police. Each
/// time the police show up round the bandit's figure, which blinks and is gone.
class QuestBandit : public DefaultQuest {
public:
    static constexpr int TASKS = 3;
    static constexpr float BLINK_SEC = 0.3f;
    /// An odd number of toggles leaves a shown bandit hidden.
    static constexpr int BLINKS = 11;

    std::vector<mw::Ref<QuestElement>> police;
    mw::Ref<QuestElement> bandit;

    std::string_view TypeName() const override { return "QuestBandit"; }

    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    void OnProgress(const EventData& ed);
    void BlinkOut();

    BOOST_DESCRIBE_CLASS(QuestBandit, (DefaultQuest), (police, bandit), (), ())

private:
    void ShowPolice(bool show);
};

}  // namespace Vornhollow
