#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

// The game's configuration: one JSON object read at start-up from the content file "config.json". Every address,
// id and key the game uses is a setting here (`gatewayUrl` is the base of the cloud gateway), so that no outside
// host is built into the program. `remoteSettings` holds what the remote configuration stand-in serves.
namespace mw {

class Configuration {
public:
    static constexpr std::string_view kFile = "config.json";

    Configuration();
    ~Configuration();

    /// The game's configuration.
    static Configuration& Get();

    /// Replaces the settings with those of `text`. Malformed text is one error line naming `source`, and leaves no
    /// settings.
    bool Load(std::string_view text, std::string_view source);
    /// Loads the content file; a missing file is one error line as well.
    bool LoadFile(std::string_view path = kFile);

    bool Has(std::string_view key) const;
    /// Typed reads: `fallback` when the key is missing, and also (with a warning) when it holds another type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    /// The value of `remoteSettings`, an empty object when there is none.
    const Json& RemoteSettings() const;

private:
    std::unique_ptr<Json> settings_;
    std::string source_;
};

}  // namespace mw
