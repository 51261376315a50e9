#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// The two helpers that build street elements while their karma booster runs.
enum class MinionType {
    UNDEFINED = 0,
    BUILDER = 1,
    GARDENER = 2,
};
BOOST_DESCRIBE_ENUM(MinionType, UNDEFINED, BUILDER, GARDENER)

}  // namespace Vornhollow
