#pragma once

#include <string>

// Facts about the app and the device it runs on, as the start-up log and the server requests report them.
namespace mw {

enum class Reachability { None, Carrier, LocalNetwork };

class Device {
public:
    virtual ~Device() = default;

    virtual std::string AppVersion() const = 0;
    virtual std::string BundleId() const = 0;
    /// The running platform's name: "Linux", "Web", ...
    virtual std::string Platform() const = 0;
    /// The system language by its English name ("German"), and its two-letter code ("de").
    virtual std::string SystemLanguage() const = 0;
    virtual std::string SystemLanguageCode() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual Reachability Reach() const = 0;
    /// The processor as the system describes it ("x86_64", "aarch64").
    virtual std::string ProcessorType() const = 0;
    /// The base offset of the local time zone from UTC in seconds, summer time not included.
    virtual int TimeZoneOffsetSeconds() const = 0;
};

}  // namespace mw
