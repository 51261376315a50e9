#pragma once

namespace Vornhollow {

/// The player's answer to the request to show local notifications.
enum class GrantedNotification { UNKNOWN = 0, YES = 1, NO = 2 };

}  // namespace Vornhollow
