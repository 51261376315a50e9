#pragma once

#include "Vornhollow/Scripts/model/vo/QuestJobType.h"

namespace Vornhollow {

/// Questions about job types that more than one screen asks.
struct QuestJobUtil {
    /// The answers given to a person in the street, refusals and consents alike.
    static constexpr bool IsTalkingToPeople(QuestJobType type) {
        const int value = static_cast<int>(type);
        return value >= static_cast<int>(QuestJobType::TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_REJECT) &&
               value <= static_cast<int>(QuestJobType::TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT);
    }
};

}  // namespace Vornhollow
