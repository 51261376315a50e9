#pragma once

#include <array>
#include <string_view>

#include "Vornhollow/Scripts/model/vo/PeopleType.h"

namespace Vornhollow {

/// Reads what a person is from the name of the template its figure was made from.
class PeopleTypeUtil {
public:
    static constexpr std::array MinionTypes{PeopleType::MINION_BUILDER, PeopleType::MINION_GARDENER};

    /// The first fragment of the name that matches decides; "santa" wins over all of them, and a name that matches
    /// none is a civilian.
    static PeopleType GetPeopleTypeByPresClass(std::string_view presClass);
    static bool IsMinion(PeopleType pt);
};

}  // namespace Vornhollow
