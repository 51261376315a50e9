#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
}

// The income row of the building overview: rent and idle rent per minute, popping when they grow.
namespace Vornhollow {

class BuildingData;

class BuildingOverviewCurrencyEntry : public mw::Component {
public:
    mw::Ref<mw::Label> normalActiveCashText;
    mw::Ref<mw::Label> idleActiveCashText;
    mw::Ref<mw::Label> normalPausedCashText;
    mw::Ref<mw::Label> idlePausedCashText;
    mw::Ref<mw::GameObject> pausedContainer;
    mw::Ref<mw::GameObject> activeContainer;
    std::shared_ptr<BuildingData> bd;
    /// The values shown last, so that a rise on the same building pops.
    float rent = 0;
    float rentIdle = 0;

    std::string_view TypeName() const override { return "BuildingOverviewCurrencyEntry"; }

    void Setup(std::shared_ptr<BuildingData> data);

    BOOST_DESCRIBE_CLASS(BuildingOverviewCurrencyEntry, (mw::Component),
                         (normalActiveCashText, idleActiveCashText, normalPausedCashText, idlePausedCashText,
                          pausedContainer, activeContainer),
                         (), ())
};

}  // namespace Vornhollow
