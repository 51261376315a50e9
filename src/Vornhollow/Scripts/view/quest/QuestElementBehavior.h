#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// What a quest element does by itself once it is shown.
enum class QuestElementBehavior {
    NOTHING = 0,
    IDLE = 1,
    WALK_AROUND = 2,
    EAT = 3,
    REST = 4,
    INTERACT = 5,
};
BOOST_DESCRIBE_ENUM(QuestElementBehavior, NOTHING, IDLE, WALK_AROUND, EAT, REST, INTERACT)

}  // namespace Vornhollow
