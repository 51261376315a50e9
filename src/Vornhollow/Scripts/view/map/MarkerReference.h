#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/MarkerType.h"
#include "engine/scene/Component.h"

namespace Vornhollow {

/// Sits on the tap target of a map marker and says what a tap on it is about.
class MarkerReference : public mw::Component {
public:
    MarkerType type = MarkerType::NONE;
    int subType = 0;
    int uid = 0;

    std::string_view TypeName() const override { return "MarkerReference"; }
    BOOST_DESCRIBE_CLASS(MarkerReference, (mw::Component), (type, subType, uid), (), ())
};

}  // namespace Vornhollow
