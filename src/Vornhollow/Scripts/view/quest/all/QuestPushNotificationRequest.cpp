#include "Vornhollow/Scripts/view/quest/all/QuestPushNotificationRequest.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestPushNotificationRequest);

void QuestPushNotificationRequest::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    // TODO(RegisterNotificationCmd): RegisterNotificationCmd().Run() when enabled, asking the player to allow them
}

}  // namespace Vornhollow
