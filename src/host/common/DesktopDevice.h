#pragma once

#include <string>

#include "engine/services/Device.h"

// The facts of a desktop computer, read from the system when asked: the language from the locale variables, the
// processor and system from uname, the model from the firmware tables, reachability from the network interfaces.
namespace mw {

class DesktopDevice : public Device {
public:
    DesktopDevice(std::string appVersion, std::string bundleId)
        : appVersion_(std::move(appVersion)), bundleId_(std::move(bundleId)) {}

    std::string AppVersion() const override { return appVersion_; }
    std::string BundleId() const override { return bundleId_; }
    std::string Platform() const override;
    std::string SystemLanguage() const override;
    std::string SystemLanguageCode() const override;
    std::string DeviceModel() const override;
    Reachability Reach() const override;
    std::string ProcessorType() const override;
    int TimeZoneOffsetSeconds() const override;

    /// The two-letter code of a locale name such as "de_DE.UTF-8"; "en" for "C", "POSIX" and empty names.
    static std::string LanguageCodeOf(std::string_view locale);
    /// The English name of a language code; "Unknown" for codes it does not know.
    static std::string LanguageNameOf(std::string_view code);

private:
    std::string appVersion_, bundleId_;
};

}  // namespace mw
