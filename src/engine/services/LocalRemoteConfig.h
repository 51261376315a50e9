#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "engine/services/RemoteConfig.h"

// Stands in for a remote configuration service: a fetch completes on a later frame with the settings it was made
// with (the configuration's `remoteSettings`), reported as fetched. Nothing goes over the network.
namespace mw {

class LocalRemoteConfig : public RemoteConfig {
public:
    /// Runs an action on a later frame.
    using Later = std::function<void(std::function<void()>)>;

    /// `settings` should be an object; anything else serves no keys. Without `later`, the engine's next frame.
    explicit LocalRemoteConfig(const Json& settings, Later later = {});
    ~LocalRemoteConfig() override;

    void SetEnvironmentId(std::string_view id) override { environmentId_ = id; }
    void SetCustomUserId(std::string_view id) override { customUserId_ = id; }
    void OnFetchCompleted(FetchCompleted listener) override { listeners_.push_back(std::move(listener)); }
    void Fetch() override;

    bool HasKey(std::string_view key) const override;
    bool GetBool(std::string_view key, bool fallback = false) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    const std::string& environmentId() const { return environmentId_; }
    const std::string& customUserId() const { return customUserId_; }

private:
    void Complete();

    std::unique_ptr<Json> pending_;  // the settings a fetch will deliver
    std::unique_ptr<Json> served_;   // what reads see: nothing until the first fetch completes
    Later later_;
    std::vector<FetchCompleted> listeners_;
    std::string environmentId_, customUserId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mw
