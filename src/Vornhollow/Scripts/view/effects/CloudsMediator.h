#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

// The layer of clouds over the city, shown while the player's clouds setting is on and placed for each city.
namespace Vornhollow {

class CloudsMediator : public DefaultMediator {
public:
    std::string_view TypeName() const override { return "CloudsMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnSettingsUpdated(const EventData& ed);

    BOOST_DESCRIBE_CLASS(CloudsMediator, (DefaultMediator), (), (), ())

private:
    static bool CloudsOn();
};

}  // namespace Vornhollow
