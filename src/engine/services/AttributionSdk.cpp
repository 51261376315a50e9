/*
 * Provides the attribution service that writes its calls to the debug log and sends nothing; only
 * the parsing of conversion data does real work.
 */
#include "engine/services/AttributionSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace mw {
namespace {

// Each call is a debug line; there is never any conversion data.
class StandInAttributionSdk final : public AttributionSdk {
public:
    void SetDebug(bool enabled) override { Log::Debug("attribution: debug {}", enabled); }
    // Takes over the receiver but calls nothing in it; the developer key is ignored and kept out
    // of the log.
    void Init(const std::string&, const std::string& appId, Receiver receiver) override {
        Log::Debug("attribution: init for app {}", appId);
        receiver_ = std::move(receiver);
    }
    void Start() override { Log::Debug("attribution: started"); }
    // Neither the data nor the failure function of the receiver runs, so a caller must not wait
    // for an answer.
    void RequestConversionData() override { Log::Debug("attribution: conversion data requested"); }
    void SetCustomerUserId(const std::string& userId) override { Log::Debug("attribution: customer {}", userId); }
    void SetCurrencyCode(const std::string& code) override { Log::Debug("attribution: currency {}", code); }
    void SendEvent(const std::string& name, const Values& values) override {
        Log::Debug("attribution: event '{}' with {} values", name, values.size());
    }
    void SendTutorialCompleted() override { Log::Debug("attribution: tutorial completed"); }

    Values ParseConversionData(const std::string& data) const override {
        Values values;
        // With exceptions off, malformed text gives a discarded value, which is no object and so
        // ends in an empty result.
        const auto json = nlohmann::json::parse(data, nullptr, false);
        if (!json.is_object()) return values;
        // Strings are taken without their quotes, other values as JSON text:
        // `{"a":"x","n":3,"b":null}` gives `x`, `3` and `null`.
        for (const auto& [key, value] : json.items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        return values;
    }

private:
    Receiver receiver_;
};

}  // namespace

std::unique_ptr<AttributionSdk> AttributionSdk::StandIn() { return std::make_unique<StandInAttributionSdk>(); }

}  // namespace mw
