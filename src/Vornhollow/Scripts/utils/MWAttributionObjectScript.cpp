#include "Vornhollow/Scripts/utils/MWAttributionObjectScript.h"

#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "engine/core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/services/AttributionSdk.h"
#include "engine/services/Services.h"

namespace Vornhollow {

void MWAttributionObjectScript::Start() {
    auto& sdk = mw::Services::Get().attribution.Get();
    const auto& config = mw::Configuration::Get();
    sdk.SetDebug(LogProxy::IN_EDITOR);
    // The handlers act on the SDK, the tracking client and the log alone, so the SDK keeps no pointer to us.
    sdk.Init(config.GetString("attributionDevKey"), config.GetString("storeAppId"),
             {.conversionData = &OnConversionDataSuccess,
              .conversionDataFailed = &OnConversionDataFail,
              .appOpenAttribution = &OnAppOpenAttribution,
              .appOpenAttributionFailed = &OnAppOpenAttributionFailure});
    sdk.Start();
    sdk.RequestConversionData();
}

void MWAttributionObjectScript::OnConversionDataSuccess(const std::string& data) {
    if (data.empty()) return;
    mw::Log::Debug("MWAttributionObjectScript conversion data {}", data);
    const auto values = mw::Services::Get().attribution.Get().ParseConversionData(data);
    if (values.empty()) return;
    // TODO(KestruneProxy): KestruneProxy::instance().SetUtm(source, medium, campaign, pub), the values of
    // "media_source", "af_ad", "campaign" and "af_adset" (empty where missing)
    ServerLogCmd().Run("conversionData", data);
}

void MWAttributionObjectScript::OnConversionDataFail(const std::string& error) {
    mw::Log::Debug("MWAttributionObjectScript conversion data failed {}", error);
}

void MWAttributionObjectScript::OnAppOpenAttribution(const std::string& data) {
    mw::Log::Debug("MWAttributionObjectScript app-open attribution {}", data);
    ServerLogCmd().Run("attributionData", data);
}

void MWAttributionObjectScript::OnAppOpenAttributionFailure(const std::string& error) {
    mw::Log::Debug("MWAttributionObjectScript app-open attribution failed {}", error);
}

}  // namespace Vornhollow
