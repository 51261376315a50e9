#pragma once

#include <string>

#include "engine/scene/Component.h"

// Starts the install attribution SDK on the main-scene root (which stays for the whole run) and turns the install's
// conversion data into the tracking user's campaign fields and a server-log line.
namespace Vornhollow {

class MWAttributionObjectScript : public mw::Component {
public:
    std::string_view TypeName() const override { return "MWAttributionObjectScript"; }

    static void OnConversionDataSuccess(const std::string& data);
    static void OnConversionDataFail(const std::string& error);
    static void OnAppOpenAttribution(const std::string& data);
    static void OnAppOpenAttributionFailure(const std::string& error);

protected:
    void Start() override;
};

}  // namespace Vornhollow
