#pragma once

#include <functional>
#include <string>
#include <string_view>

// Settings the game fetches once per run and applies when they arrive, key by key. Until a fetch completes the
// service holds no keys, and the game keeps its built-in values.
namespace mw {

enum class ConfigOrigin { Default, Cached, Remote };

class RemoteConfig {
public:
    using FetchCompleted = std::function<void(ConfigOrigin)>;

    virtual ~RemoteConfig() = default;

    virtual void SetEnvironmentId(std::string_view id) = 0;
    virtual void SetCustomUserId(std::string_view id) = 0;
    /// Called on every completed fetch, in the order subscribed; never in the frame that asked.
    virtual void OnFetchCompleted(FetchCompleted listener) = 0;
    virtual void Fetch() = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback = false) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    /// Texts as they are; other values (an object of balancing values) as their compact JSON text.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
};

}  // namespace mw
