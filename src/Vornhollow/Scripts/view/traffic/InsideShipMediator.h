#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/traffic/InsideCarMediator.h"

// The overlay of a ride on a boat: the road overlay's view and buttons, shown for boats. The road overlay ends
// such a ride when it ends by itself.
namespace Vornhollow {

class InsideShipMediator : public InsideCarMediator {
public:
    std::string_view TypeName() const override { return "InsideShipMediator"; }

    BOOST_DESCRIBE_CLASS(InsideShipMediator, (InsideCarMediator), (), (), ())

protected:
    const std::string& EnterEvent() const override;
    const std::string& LeaveEvent() const override;
    std::string LeaveKey() const override { return "leave_ship"; }
    bool EndsRidesByItself() const override { return false; }
};

}  // namespace Vornhollow
