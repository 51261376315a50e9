#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
}  // namespace mw

// A titled block of the satisfaction screens; its screen file gives the title its text.
namespace Vornhollow {

class SatisfactionPopupStatsLayer : public mw::Component {
public:
    mw::Ref<mw::Label> title;

    std::string_view TypeName() const override { return "SatisfactionPopupStatsLayer"; }

    BOOST_DESCRIBE_CLASS(SatisfactionPopupStatsLayer, (mw::Component), (title), (), ())
};

}  // namespace Vornhollow
