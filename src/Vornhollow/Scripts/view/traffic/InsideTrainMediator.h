#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/traffic/InsideCarMediator.h"

// The overlay of a ride on a train: the road overlay's view and buttons, shown for trains. The road overlay ends
// such a ride when it ends by itself.
namespace Vornhollow {

class InsideTrainMediator : public InsideCarMediator {
public:
    std::string_view TypeName() const override { return "InsideTrainMediator"; }

    BOOST_DESCRIBE_CLASS(InsideTrainMediator, (InsideCarMediator), (), (), ())

protected:
    const std::string& EnterEvent() const override;
    const std::string& LeaveEvent() const override;
    std::string LeaveKey() const override { return "leave_train"; }
    bool EndsRidesByItself() const override { return false; }
};

}  // namespace Vornhollow
