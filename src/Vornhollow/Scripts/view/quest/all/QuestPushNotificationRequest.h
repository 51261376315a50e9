#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

/// Would ask the player to allow notifications; its start conditions never hold, so it never starts.
class QuestPushNotificationRequest : public DefaultQuest {
public:
    std::string_view TypeName() const override { return "QuestPushNotificationRequest"; }

    bool CheckConditions() override { return false; }
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override {}

    BOOST_DESCRIBE_CLASS(QuestPushNotificationRequest, (DefaultQuest), (), (), ())
};

}  // namespace Vornhollow
